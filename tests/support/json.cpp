#include "tests/support/json.h"

#include <cstdlib>
#include <stdexcept>

namespace {

class Reader {
public:
    // Keeps a reference to t, so the text must outlive the reader.
    explicit Reader(const std::string& t) : t_(t) {}

    JsonValue document() {
        JsonValue v = value();
        blanks();
        if (p_ != t_.size()) fail("text after the value");
        return v;
    }

private:
    // Every error throws, with the offset and the whole text in the message.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(p_) + " of: " + t_);
    }
    void blanks() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
    }
    // At the end of the text peek gives '\0', which matches nothing the reader looks for, so a
    // read past the end fails instead of running on.
    char peek() const { return p_ < t_.size() ? t_[p_] : '\0'; }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++p_;
    }
    bool word(const char* w) {
        const std::string s(w);
        // word moves p_ only on a match, so a failed try leaves the position for the next one.
        if (t_.compare(p_, s.size(), s) != 0) return false;
        p_ += s.size();
        return true;
    }

    JsonValue value() {
        blanks();
        JsonValue v;
        const char c = peek();
        if (c == '{') {
            v.kind = JsonValue::OBJECT;
            ++p_;
            blanks();
            // An empty object closes at once. Otherwise the loop needs a key after every comma, so
            // a trailing comma fails at the expected quote.
            if (peek() == '}') return ++p_, v;
            for (;;) {
                blanks();
                const std::string key = stringValue();
                blanks();
                expect(':');
                // emplace keeps the first value and returns false for a repeated key, which is
                // turned into an error.
                if (!v.object.emplace(key, value()).second) fail("duplicate key " + key);
                blanks();
                if (peek() == ',') {
                    ++p_;
                    continue;
                }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.kind = JsonValue::ARRAY;
            ++p_;
            blanks();
            // After a comma value() runs again, so [1,] reaches numberValue and fails as "a
            // value".
            if (peek() == ']') return ++p_, v;
            for (;;) {
                v.array.push_back(value());
                blanks();
                if (peek() == ',') {
                    ++p_;
                    continue;
                }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = JsonValue::STRING;
            v.string = stringValue();
            return v;
        }
        if (word("true") || word("false")) {
            v.kind = JsonValue::BOOL;
            // p_ is just past the matched word; its last two characters are u and e only for true,
            // since false ends in s and e.
            v.boolean = t_[p_ - 1] == 'e' && t_[p_ - 2] == 'u';
            return v;
        }
        // For null, the JsonValue is returned with nothing set.
        if (word("null")) return v;
        // Anything else must be a number, so an unknown word fails there as "a value".
        return numberValue();
    }

    JsonValue numberValue() {
        const size_t start = p_;
        if (peek() == '-') ++p_;
        // A leading zero takes no further digits; the rest is left to the caller, so 012 reads 0
        // and then fails on the 1.
        if (peek() == '0') {
            ++p_;
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9') ++p_;
        } else {
            fail("a value");
        }
        if (peek() == '.') {
            ++p_;
            // A fraction or an exponent needs at least one digit, so 1. and 1e fail.
            if (!(peek() >= '0' && peek() <= '9')) fail("digits");
            while (peek() >= '0' && peek() <= '9') ++p_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++p_;
            if (peek() == '+' || peek() == '-') ++p_;
            if (!(peek() >= '0' && peek() <= '9')) fail("digits");
            while (peek() >= '0' && peek() <= '9') ++p_;
        }
        JsonValue v;
        v.kind = JsonValue::NUMBER;
        // strtod converts only the span already checked above.
        v.number = std::strtod(t_.substr(start, p_ - start).c_str(), nullptr);
        return v;
    }

    // Encodes code as one to four UTF-8 bytes. For example, 0xE9 is below 0x800 and gives 0xC3
    // (0xC0 | 3) and 0xA9 (0x80 | 0x29).
    void utf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    unsigned hex4() {
        // All four characters must remain before any digit is read.
        if (p_ + 4 > t_.size()) fail("\\u escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = t_[p_++];
            // Each digit fills the next four bits, so 00e9 gives 0xE9.
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else fail("hex digit");
        }
        return v;
    }
    std::string stringValue() {
        expect('"');
        std::string s;
        for (;;) {
            if (p_ >= t_.size()) fail("unterminated string");
            // Read as unsigned, so bytes of 0x80 and above compare as large rather than negative.
            const unsigned char c = static_cast<unsigned char>(t_[p_++]);
            if (c == '"') return s;
            // Raw characters below 0x20 must appear as escapes.
            if (c < 0x20) fail("control character in a string");
            if (c >= 0x80) {
                // Only well-formed UTF-8 may stand unescaped.
                size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
                // p_ is already past the lead byte, so p_ - 1 is where the sequence starts.
                if (n == 0 || p_ - 1 + n > t_.size()) fail("bad UTF-8");
                for (size_t k = 1; k < n; ++k)
                    if ((static_cast<unsigned char>(t_[p_ - 1 + k]) & 0xC0) != 0x80) fail("bad UTF-8");
                s.append(t_, p_ - 1, n);
                // p_ has already passed the lead byte, so n - 1 more skips the rest of the
                // sequence.
                p_ += n - 1;
                continue;
            }
            if (c != '\\') {
                s += static_cast<char>(c);
                continue;
            }
            // The character after the backslash picks the escape; any other character fails.
            const char e = t_[p_++];
            switch (e) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': utf8(s, hex4()); break;
            default: fail("bad escape");
            }
        }
    }

    const std::string& t_;
    size_t p_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
    auto it = object.find(key);
    // Both a lookup on a value that is not an object and a missing key throw runtime_error.
    if (kind != OBJECT || it == object.end()) throw std::runtime_error("JSON: no member " + key);
    return it->second;
}

JsonValue parseJson(const std::string& text) { return Reader(text).document(); }

std::vector<JsonValue> parseJsonLines(const std::string& text) {
    std::vector<JsonValue> r;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        // Text without a final newline still ends its last line.
        if (nl == std::string::npos) nl = text.size();
        const std::string line = text.substr(start, nl - start);
        // Only lines with no characters at all are skipped; a line holding only spaces is still
        // parsed and fails.
        if (!line.empty()) r.push_back(parseJson(line));
        start = nl + 1;
    }
    return r;
}
