// JSON text: strings quoted and escaped, so that any text (file names and
// token texts included) reads back exactly.
#ifndef TARN_TN_JSON_H
#define TARN_TN_JSON_H

#include <string>

class Tn_Json {
public:
    // "text" with quotes, backslashes and control characters escaped; bytes
    // that are not UTF-8 are escaped as the characters of their value
    // (Latin-1), so the result is always valid UTF-8.
    static std::string quote(const std::string& text);
};

#endif
