// A strict reader of JSON text (RFC 8259), for tests that parse back what
// Tarn writes as JSON: any deviation throws std::runtime_error.
#ifndef TARN_TESTS_JSON_H
#define TARN_TESTS_JSON_H

#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonValue {
    enum Kind { NUL, BOOL, NUMBER, STRING, ARRAY, OBJECT } kind = NUL;
    bool boolean = false;
    double number = 0;
    std::string string;  // UTF-8
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    // The member of an object (throws when it has none of that name).
    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](size_t i) const { return array.at(i); }
    bool isNull() const { return kind == NUL; }
};

// One JSON text, and nothing after it but blanks.
JsonValue parseJson(const std::string& text);
// Each non-empty line of text as one JSON text.
std::vector<JsonValue> parseJsonLines(const std::string& text);

#endif
