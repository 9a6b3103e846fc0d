// Argument tokens of one call, with the contents of -f option files spliced in
// where they are named, to any depth. Each token knows where it was read.
#ifndef TARN_TN_OPTIONSTREAM_H
#define TARN_TN_OPTIONSTREAM_H

#include <deque>
#include <string>
#include <vector>

#include "tarn/port_stringbase.h"
#include "util/tn_message.h"

class Tn_OptionStream {
public:
    struct Token {
        Port_String text;
        // The -f file it was read from (empty: the argument list), line and column.
        Port_String file;
        int line = 0;
        int column = 0;
        // The directory relative paths in it are taken from (-F files); empty
        // for the current directory.
        Port_String base;
        // It named an unset environment variable (already reported).
        bool broken = false;
        Tn_Msg::Place place() const { return Tn_Msg::Place(file.c_str(), line, column); }
        // A path it gives, relative to base.
        Port_String path() const;
    };

    explicit Tn_OptionStream(const std::vector<Port_String>& args);

    bool moreTokens() const;
    // The next token; the empty string (and an empty token) when there are none.
    Port_String nextToken();
    Token next();
    // The token after an option, when the same argument list or -f file goes
    // on with it: an option's value never comes from another file. Null when
    // there is none.
    const Token* peekValue() const { return current_.empty() ? nullptr : &current_.front(); }
    // Reads the option file name (from: the token that named it; relative:
    // -F, paths in it are relative to its directory); its tokens come before
    // the remaining ones.
    void pushOptionFile(const Port_String& name, const Token* from = nullptr, bool relative = false);
    // Every option file opened, in order.
    const std::vector<Port_String>& filesRead() const { return filesRead_; }

    // The tokens of one option-file line (comments, quoting, blanks).
    static void tokenizeLine(const std::string& line, std::deque<Port_String>& out);

private:
    // Appends the tokens of an option file's text.
    void readText(const std::string& text, const Port_String& name, const Port_String& base);

    std::deque<Token> current_;
    std::vector<std::deque<Token>> saved_;
    std::vector<Port_String> files_;
    std::vector<Port_String> filesRead_;
};

#endif
