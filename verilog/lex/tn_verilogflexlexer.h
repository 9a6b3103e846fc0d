// The Verilog scanner: the rules of verilog/lex/tn_verilogflexlexer.l with the
// compiler directives, include files and macros handled as the text is read.
// scan() returns the next token type and leaves its text in the state.
#ifndef TARN_TN_VERILOGFLEXLEXER_H
#define TARN_TN_VERILOGFLEXLEXER_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "util/tn_message.h"
#include "verilog/lex/tn_verilogbaseflexlexer.h"
#include "verilog/lex/tn_verilogscannerstate.h"
#include "verilog/lex/tn_verilogtokentypes.h"

class Tn_VerilogFlexLexer : public Tn_VerilogBaseFlexLexer, public Tn_VerilogTokenTypes {
public:
    // Start conditions, in the order the rules file declares them.
    enum Condition {
        C_INITIAL,
        C_LINE_COMMENT,
        C_BLOCK_COMMENT,
        C_STRING,
        C_ESCAPED_ID,
        C_SKIP_IFDEF,
        C_TRANSLATE_OFF,
        C_DEFINE_BODY,
        C_DEC_DIGITS,
        C_BIN_DIGITS,
        C_OCT_DIGITS,
        C_HEX_DIGITS,
        C_EDGE_LIST,
        C_UDP_TABLE,
        C_MACRO_ARGS,
        C_DEFINE_LINE_COMMENT,
        C_DEFINE_BLOCK_COMMENT
    };
    // Bounds that turn runaway input into a scanner error instead of a hang:
    // nested macro expansions (a macro that expands to itself), the text they
    // hold, all expansion text of a compilation (macros that double at each
    // level: 40 lines can ask for 2^40 tokens), and nested include files.
    static constexpr int kMaxExpansionDepth = 1000;
    static constexpr size_t kMaxExpansionBytes = size_t(16) << 20;
    // All expansion text of one use of a macro in the source, nested
    // references included (the largest in the corpora is far below).
    static constexpr size_t kMaxUseExpansionBytes = size_t(4) << 20;
    static constexpr size_t kMinTotalExpansionBytes = size_t(32) << 20;
    static constexpr size_t kExpansionRatio = 16;  // times the bytes read from files
    static constexpr int kMaxIncludeDepth = 200;

    Tn_VerilogFlexLexer(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives);
    ~Tn_VerilogFlexLexer() override;

    // Starts on the source files (the first is opened at once) or on a text
    // scanned as if it were a file. Either resets the scanner.
    void startFiles(const Tn_StringList& files);
    void startString(const Port_String& text);
    // After a scanner error: closes every input; scan() then returns end of input.
    void resetInput();

    // After a scanner error: the next source file is read next (conditionals
    // left open by the abandoned one are dropped); false when none is left.
    bool resumeWithNextFile();
    // Back to the initial start condition with an empty stack.
    void resetConditions();

    // The next token type (EOF_ at the end of the last file); the text is state().tokenText().
    int scan();

    Tn_VerilogScannerState& state() { return state_; }
    const Tn_VerilogScannerState& state() const { return state_; }

    int yylex() override;

    // Reserved-word sets, each holding the ones before it: the mode's own, or
    // what `begin_keywords chose (Verilog-2005 mode).
    enum KeywordSet : uint8_t { KEYWORDS_1995, KEYWORDS_2001_NOCONFIG, KEYWORDS_2001, KEYWORDS_2005 };
    // How deep `begin_keywords directives may nest.
    static constexpr unsigned kMaxKeywordNesting = 256;

protected:
    int LexerInput(char* buf, int max_size) override;

private:
    void start();
    bool verilog2001() const { return verilog2001_; }
    bool verilog2005() const { return verilog2005_; }
    // The language year: 1995, 2001 or 2005.
    int language() const { return verilog2005_ ? 2005 : verilog2001_ ? 2001 : 1995; }
    // Scanner errors end the scan: TN_SCAN_ERROR(Identifier, args...) at the
    // current line, raiseAt for another line.
    [[noreturn]] void raise(Tn_Msg::Id id, const char* checkedFormat, ...) __attribute__((format(printf, 3, 4)));
    [[noreturn]] void raiseAt(int line, Tn_Msg::Id id, const char* checkedFormat, ...)
        __attribute__((format(printf, 4, 5)));
#define TN_SCAN_ERROR(Name, ...) raise(Tn_Msg::Name, Tn_Msg::kMessages[Tn_Msg::Name].text, ##__VA_ARGS__)
#define TN_SCAN_ERROR_AT(line, Name, ...) \
    raiseAt(line, Tn_Msg::Name, Tn_Msg::kMessages[Tn_Msg::Name].text, ##__VA_ARGS__)

    int condition() const { return (yy_start - 1) / 2; }
    void begin(int c) { yy_start = 1 + 2 * c; }

    // Position bookkeeping. Every lexeme has already advanced the column.
    void newLine();
    void countLines(const char* text, int length);
    void pushState(int condition);
    void popState();
    int topState();

    // Inputs.
    void openSourceFile(const Port_String& path);
    void pushInput(Tn_VerilogScannerState::Input* input, int bufferSize);
    void popInput();
    int endOfInput();

    // Comments and pragma comments.
    void beginComment(int condition);
    int endComment();

    // Directives (each given the matched lexeme in yytext).
    void beginDefine();
    void appendDefineComment();
    void finishDefine();
    void undef();
    void ifdef(bool negate);
    void elsif();
    void elseDirective();
    void endif();
    void include();
    void includeMacro();
    void includeFile(std::string name);
    void timescale();
    void defaultNettype();
    void unconnectedDrive();
    void uselib();
    void lineDirective();
    void beginKeywords();
    void endKeywords();
    void pragmaDirective();
    void unsupportedDirective(const char* name);

    // Macro references.
    void beginMacroArgs();
    void endMacroArgs();
    void macroReference(const Port_String& name, std::string_view args, bool hasArgs);
    // The text a reference expands to (after its checks and messages).
    std::string expansion(const Port_String& name, std::string_view args, bool hasArgs);
    Port_String repeatedMacro(const Port_String& name) const;
    Port_String directiveArgument(const char* directive);

    // Tokens.
    // Token rules match the blanks before the token as well; this drops them
    // from the lexeme and places it after them.
    void skipBlanks() {
        if (!isBlank(*yytext)) return;
        int n = 1;
        while (isBlank(yytext[n])) ++n;
        yytext += n;
        yyleng -= n;
        state_.tokenColumn += n;
    }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\r'; }
    // The token's text, the match without the blanks before it: left in
    // the scanner's buffer (state_.lexeme), not copied.
    std::string_view keepLexeme() {
        skipBlanks();
        return state_.lexeme = std::string_view(yytext, static_cast<size_t>(yyleng));
    }
    int token(int type);
    int identifier();
    int systemIdentifier();
    int number(int type);
    int base(int type, int condition);
    int basedDigits(int type);
    int illegalDigits(int type, const char* base);
    int invalidCharacter(unsigned char c);
    void beginString();
    int endString();

    Tn_VerilogScannerState state_;
    bool verilog2001_ = true;
    bool verilog2005_ = false;
    KeywordSet keywords_ = KEYWORDS_2001;
    // The sets that enclosing `begin_keywords directives replaced.
    std::vector<KeywordSet> keywordStack_;
    bool strict_ = true;
    bool pragmas_ = false;
    bool debug_ = false;
    bool finished_ = true;
    // The comment being scanned is kept for the pragma checks.
    bool collectComment_ = false;
    // Where a block comment in a macro body began: an unterminated one is
    // reported at the line the input ends on and this column.
    int defineCommentColumn_ = 0;
    // What the next scanner error adds after itself (see Tn_VerilogFlexException::note).
    std::function<void()> errorNote_;
    // The actual arguments of the reference being expanded, as slices of its
    // text; kept between references so that expanding allocates no list.
    std::vector<std::string_view> actuals_;
};

#endif
