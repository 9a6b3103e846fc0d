#include "verilog/lex/tn_verilogflexlexer.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "port/port_file.h"
#include "util/tn_message.h"
#include "util/tn_symbol.h"
#include "util/tn_texthash.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_verilogflexexception.h"

namespace {

// Bytes asked of a file at a time, and the scanner buffer over it.
const int kFileBufferSize = 64 * 1024;

// Keyword and timing-check tables, made from the token list: one lookup per
// identifier, so an open-addressing table with a cheap hash.
class KeywordTable {
public:
    enum Kind { KEYWORD, KEYWORD_2001, KEYWORD_CONFIG, KEYWORD_2005, TIMING_CHECK, FIXED, LITERAL };
    struct Entry {
        std::string_view text;
        int type;
        // The smallest keyword set that reserves the word.
        Tn_VerilogFlexLexer::KeywordSet since;
    };

    KeywordTable() {
        struct Row {
            const char* text;
            int type;
            Kind kind;
        };
        static const Row rows[] = {
#define TN_TOKEN(name, text, kind) {text, Tn_VerilogTokenTypes::name, kind},
#include "verilog/lex/tn_verilogtokens.def"
#undef TN_TOKEN
        };
        typedef Tn_VerilogFlexLexer L;
        for (const Row& r : rows) switch (r.kind) {
            case KEYWORD:
            case TIMING_CHECK: insert(Entry{r.text, r.type, L::KEYWORDS_1995}); break;
            case KEYWORD_2001: insert(Entry{r.text, r.type, L::KEYWORDS_2001_NOCONFIG}); break;
            case KEYWORD_CONFIG: insert(Entry{r.text, r.type, L::KEYWORDS_2001}); break;
            case KEYWORD_2005: insert(Entry{r.text, r.type, L::KEYWORDS_2005}); break;
            default: break;
            }
    }
    // The keyword (or, for "$..." texts, the timing check) of that text,
    // whose hash (Tn_Symbol::hashOf, which a name needs anyway) is given.
    const Entry* find(std::string_view text, uint64_t hash) const {
        for (size_t i = hash & kMask;; i = (i + 1) & kMask) {
            const Entry& e = slots_[i];
            if (e.text.empty()) return nullptr;
            if (e.text.size() == text.size() && Tn_TextHash::same(e.text.data(), text.data(), text.size())) return &e;
        }
    }

private:
    static constexpr size_t kSlots = 512;  // a power of two, well above the 137 entries
    static constexpr size_t kMask = kSlots - 1;
    void insert(const Entry& e) {
        size_t i = Tn_Symbol::hashOf(e.text.data(), e.text.size()) & kMask;
        while (!slots_[i].text.empty()) i = (i + 1) & kMask;
        slots_[i] = e;
    }
    Entry slots_[kSlots] = {};
};

const KeywordTable& keywords() {
    static const KeywordTable table;
    return table;
}

// The keyword entry of a name (or, for "$..." names, the timing check),
// hashing the name once: the hash goes on with the token for interning.
const KeywordTable::Entry* keywordOf(std::string_view name, uint64_t& hash) {
    hash = Tn_Symbol::hashOf(name.data(), name.size());
    return keywords().find(name, hash);
}

// Small files get a buffer of their size.
int fileBufferSize(const Tn_VerilogScannerState::Input& in) {
    const Port::Stream::FileId* id = in.fileId();
    if (id && id->regular && id->size + 2 < kFileBufferSize) return static_cast<int>(id->size) + 2;
    return kFileBufferSize;
}

bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The name at the end of a directive lexeme ("`ifdef  NAME" gives NAME).
Port_String trailingWord(const char* text, int length) {
    int start = length;
    while (start > 0 && isIdentChar(text[start - 1])) --start;
    return Port_String(text + start, length - start);
}

// A number's text without its underscores.
void assignWithoutUnderscores(std::string& s, std::string_view text) {
    s.clear();
    for (char c : text)
        if (c != '_') s += c;
}

// A directive's text with each comment made a blank (outside strings):
// comments may stand between its parts.
std::string withoutComments(const char* text, size_t length) {
    std::string r;
    r.reserve(length);
    bool inString = false;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\' && i + 1 < length) {
                r += c;
                r += text[++i];
                continue;
            }
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' && i + 1 < length && text[i + 1] == '/') {
            // To the end of the line; the newline itself stays.
            while (i + 1 < length && text[i + 1] != '\n') ++i;
            r += ' ';
            continue;
        } else if (c == '/' && i + 1 < length && text[i + 1] == '*') {
            const char* end = static_cast<const char*>(std::memchr(text + i + 2, '*', length - i - 2));
            while (end && !(end + 1 < text + length && end[1] == '/'))
                end = static_cast<const char*>(std::memchr(end + 1, '*', static_cast<size_t>(text + length - end - 1)));
            i = end ? static_cast<size_t>(end + 1 - text) : length;
            r += ' ';
            continue;
        }
        r += c;
    }
    return r;
}
std::string withoutComments(const std::string& s) { return withoutComments(s.data(), s.size()); }

std::string withoutWhiteSpace(const std::string& s) {
    std::string r;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) r += c;
    return r;
}

// A character as an invalid-character token shows it.
std::string printable(unsigned char c) {
    switch (c) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: break;
    }
    if (c < 0x20 || c >= 0x7f) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\%03o", c);
        return buf;
    }
    return std::string(1, static_cast<char>(c));
}

// A set of blanks and controls (all below 64) as a mask, made when compiled:
// trimming tests a character with a shift, where find_first_not_of looks it
// up through a library call, and every actual of every macro reference is
// trimmed.
class CharSet {
public:
    constexpr CharSet(const char* chars) {
        for (; *chars; ++chars) {
            const unsigned char c = static_cast<unsigned char>(*chars);
            if (c >= 64) throw std::logic_error("CharSet holds characters below 64 only");
            mask_ |= uint64_t(1) << c;
        }
    }
    bool has(char c) const { return static_cast<unsigned char>(c) < 64 && (mask_ >> static_cast<unsigned char>(c) & 1); }

private:
    uint64_t mask_ = 0;
};
constexpr CharSet kSpaceTab(" \t"), kBlanks(" \t\r\n"), kLineBlanks(" \t\f\r"), kAllBlanks(" \t\f\r\n");

std::string_view trimmedView(std::string_view s, const CharSet& chars) {
    size_t b = 0, e = s.size();
    while (b < e && chars.has(s[b])) ++b;
    while (e > b && chars.has(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string trimmed(std::string_view s, const CharSet& chars) { return std::string(trimmedView(s, chars)); }

// The actual arguments of a parameterised macro reference: the text inside
// the parentheses, split at commas outside nested brackets and strings.
// Each actual is a slice of the reference's text, appended to actuals:
// expansions of heavily macro-driven code run through here for every
// reference.
void splitActuals(std::string_view inner, std::vector<std::string_view>& actuals) {
    size_t start = 0;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        if (inString) {
            if (c == '\\' && i + 1 < inner.size())
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == ',' && depth == 0) {
            actuals.push_back(trimmedView(inner.substr(start, i - start), kBlanks));
            start = i + 1;
        }
    }
    actuals.push_back(trimmedView(inner.substr(start), kBlanks));
}

// A prepared body with its formal markers replaced by the actuals; the text
// between markers is copied a run at a time.
std::string substitute(std::string_view body, const std::vector<std::string_view>& actuals) {
    const char marker = Tn_VerilogDirectiveState::kFormalMarker;
    // Room for the body with each formal used once.
    size_t size = body.size();
    for (std::string_view a : actuals) size += a.size();
    std::string out;
    out.reserve(size);
    size_t i = 0;
    while (i < body.size()) {
        size_t m = body.find(marker, i);
        if (m == std::string_view::npos || m + 1 >= body.size()) {
            out.append(body.data() + i, body.size() - i);
            break;
        }
        out.append(body.data() + i, m - i);
        if (body[m + 1] == marker) {
            out += marker;
            i = m + 2;
            continue;
        }
        size_t j = m + 1, index = 0;
        while (j < body.size() && std::isdigit(static_cast<unsigned char>(body[j])) && index < actuals.size())
            index = index * 10 + static_cast<size_t>(body[j++] - '0');
        if (j > m + 1 && index < actuals.size()) out.append(actuals[index].data(), actuals[index].size());
        i = j;
    }
    return out;
}

}  // namespace

Tn_VerilogFlexLexer::Tn_VerilogFlexLexer(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives)
    : state_(options, directives) {}

Tn_VerilogFlexLexer::~Tn_VerilogFlexLexer() { resetInput(); }

// ---------------------------------------------------------------- starting

void Tn_VerilogFlexLexer::start() {
    resetInput();
    const Tn_VerilogOptions& o = state_.options();
    verilog2001_ = o.verilog2001() != 0;
    verilog2005_ = o.verilog2005();
    keywords_ = verilog2005_ ? KEYWORDS_2005 : verilog2001_ ? KEYWORDS_2001 : KEYWORDS_1995;
    keywordStack_.clear();
    strict_ = o.strictPreprocessing();
    pragmas_ = o.hasPlusArg("pls_client");
    debug_ = o.hasPlusArg("tarn+lexer+debug");
    set_debug(debug_ ? 1 : 0);
    state_.fileList.clear();
    state_.pragmaComments.clear();
    state_.sourceFiles.clear();
    state_.nextSource = 0;
    state_.bytesRead = 0;
    state_.expandedBytes = 0;
    state_.useExpansionBytes = 0;
    state_.includesOpened = 0;
    state_.ownText.clear();
    state_.lexeme = std::string_view();
    state_.file = Tn_RCStringPtr();
    state_.line = 0;
    state_.column = 1;
    // Frames left open by an earlier, failed scan mean nothing here.
    state_.directives().clearConditionals();
    finished_ = false;
}

void Tn_VerilogFlexLexer::startFiles(const Tn_StringList& files) {
    start();
    Tn_Msg::forgetIncludes();
    // The first file is opened by the first scan, so that failing to open it
    // is a scanner error like any other.
    state_.sourceFiles = files;
}

void Tn_VerilogFlexLexer::startString(const Port_String& text) {
    start();
    state_.line = 1;
    pushInput(new Tn_VerilogScannerState::Input(Tn_VerilogScannerState::Input::TEXT, Port_String(), text.str()),
              text.GetLength() + 2);
}

void Tn_VerilogFlexLexer::resetInput() {
    while (yy_buffer_stack && yy_buffer_stack[yy_buffer_stack_top]) yypop_buffer_state();
    state_.inputs.clear();
    state_.openExpansions = 0;
    state_.openExpansionBytes = 0;
    state_.pendingLines = 0;
    yy_start_stack_ptr = 0;
    yy_start = 1 + 2 * C_INITIAL;
    finished_ = true;
}

bool Tn_VerilogFlexLexer::resumeWithNextFile() {
    if (state_.nextSource >= state_.sourceFiles.size()) return false;
    resetInput();
    state_.directives().clearConditionals();
    finished_ = false;
    return true;
}

void Tn_VerilogFlexLexer::resetConditions() {
    yy_start_stack_ptr = 0;
    begin(C_INITIAL);
}

int Tn_VerilogFlexLexer::scan() {
    // Only the rules that return a lexeme set it, just before they return.
    state_.lexeme = std::string_view();
    state_.nameHash = 0;
    if (finished_) {
        state_.ownText = "EOF";
        return EOF_;
    }
    if (state_.inputs.empty() && state_.nextSource < state_.sourceFiles.size())
        openSourceFile(state_.sourceFiles[state_.nextSource++]);
    if (state_.inputs.empty()) {
        // Nothing to read at all (an empty list of files).
        finished_ = true;
        state_.ownText = "EOF";
        return EOF_;
    }
    return yylex();
}

// ---------------------------------------------------------------- messages

void Tn_VerilogFlexLexer::raise(Tn_Msg::Id id, const char* checkedFormat, ...) {
    va_list ap;
    va_start(ap, checkedFormat);
    Port_String text;
    text.FormatV(Tn_Msg::kMessages[id].text, ap);
    va_end(ap);
    Tn_VerilogFlexException e(id, text.str(), state_.fileName(), state_.line, state_.startColumn());
    e.note = std::move(errorNote_);
    errorNote_ = nullptr;
    throw e;
}

void Tn_VerilogFlexLexer::raiseAt(int line, Tn_Msg::Id id, const char* checkedFormat, ...) {
    va_list ap;
    va_start(ap, checkedFormat);
    Port_String text;
    text.FormatV(Tn_Msg::kMessages[id].text, ap);
    va_end(ap);
    // Another line than the scanner's: the column there is not known.
    Tn_VerilogFlexException e(id, text.str(), state_.fileName(), line, line == state_.line ? state_.startColumn() : 0);
    e.note = std::move(errorNote_);
    errorNote_ = nullptr;
    throw e;
}

// ---------------------------------------------------------------- position

void Tn_VerilogFlexLexer::newLine() {
    state_.line = Tn_VerilogScannerState::linesAfter(state_.line, 1);
    state_.column = 1;
}

void Tn_VerilogFlexLexer::countLines(const char* text, int length) {
    for (int i = 0; i < length; ++i)
        if (text[i] == '\n') {
            state_.line = Tn_VerilogScannerState::linesAfter(state_.line, 1);
            state_.column = length - i;
        }
}

void Tn_VerilogFlexLexer::pushState(int condition) { yy_push_state(condition); }

// Conditionals and the conditions they interleave with (edge lists, tables)
// can be closed in any order in faulty text; popping an empty stack goes back
// to the text instead of ending the process.
void Tn_VerilogFlexLexer::popState() {
    if (yy_start_stack_ptr > 0)
        yy_pop_state();
    else
        yy_start = 1 + 2 * C_INITIAL;
}

int Tn_VerilogFlexLexer::topState() { return yy_start_stack_ptr > 0 ? yy_top_state() : int(C_INITIAL); }

// ---------------------------------------------------------------- inputs

int Tn_VerilogFlexLexer::LexerInput(char* buf, int max_size) {
    if (state_.inputs.empty() || max_size <= 0) return 0;
    Tn_VerilogScannerState::Input& in = state_.input();
    const size_t n = in.read(buf, static_cast<size_t>(max_size));
    if (in.isFile()) state_.bytesRead += n;
    return static_cast<int>(n);
}

void Tn_VerilogFlexLexer::pushInput(Tn_VerilogScannerState::Input* input, int bufferSize) {
    state_.inputs.emplace_back(input);
    yypush_buffer_state(yy_create_buffer(yyin, bufferSize < 16 ? 16 : bufferSize));
}

void Tn_VerilogFlexLexer::popInput() {
    yypop_buffer_state();
    std::unique_ptr<Tn_VerilogScannerState::Input> in = std::move(state_.inputs.back());
    state_.inputs.pop_back();
    if (in->kind() == Tn_VerilogScannerState::Input::MACRO) {
        --state_.openExpansions;
        state_.openExpansionBytes -= in->textLength();
    }
    if (in->kind() == Tn_VerilogScannerState::Input::MACRO || in->kind() == Tn_VerilogScannerState::Input::INCLUDE_FILE) {
        state_.file = in->returnFile;
        state_.line = in->returnLine;
        state_.column = in->returnColumn;
    }
}

void Tn_VerilogFlexLexer::openSourceFile(const Port_String& path) {
    Port::Stream* s = Port::File::open(path.c_str(), Port::File::READ);
    if (!s) TN_SCAN_ERROR(CannotOpenFile, path.c_str());
    state_.fileList.addSource(path);
    if (state_.announceLibrary)
        TN_ISSUE(CompilingFileInLibrary, path.c_str(), state_.options().workLibrary().c_str());
    else
        TN_ISSUE(CompilingFile, path.c_str());
    Tn_VerilogScannerState::Input* in = new Tn_VerilogScannerState::Input(Tn_VerilogScannerState::Input::SOURCE_FILE, path, s);
    pushInput(in, fileBufferSize(*in));
    state_.setFile(path);
    state_.line = 1;
    state_.column = 1;
}

int Tn_VerilogFlexLexer::endOfInput() {
    // What ends here is placed at the end of the input.
    state_.tokenColumn = state_.column;
    switch (condition()) {
    case C_LINE_COMMENT: {
        const int type = endComment();
        if (type) return type;
        break;
    }
    case C_BLOCK_COMMENT: TN_SCAN_ERROR(UnterminatedComment);
    case C_DEFINE_BLOCK_COMMENT:
        state_.tokenColumn = defineCommentColumn_;
        TN_SCAN_ERROR(UnterminatedComment);
    case C_STRING: TN_SCAN_ERROR(UnterminatedString);
    case C_ESCAPED_ID: popState(); return invalidCharacter('\\');
    case C_DEFINE_LINE_COMMENT:
    case C_DEFINE_BODY:
        if (condition() == C_DEFINE_LINE_COMMENT) popState();
        popState();
        finishDefine();
        break;
    case C_MACRO_ARGS: {
        const std::string& b = state_.macroBuffer;
        const std::string name = b.substr(1, b.find('(') - 1);
        TN_SCAN_ERROR_AT(state_.macroLine, UnterminatedMacroArguments, name.c_str());
    }
    default: break;
    }
    const Tn_VerilogScannerState::Input::Kind kind = state_.input().kind();
    popInput();
    if (kind == Tn_VerilogScannerState::Input::MACRO || kind == Tn_VerilogScannerState::Input::INCLUDE_FILE) return -1;
    if (state_.nextSource < state_.sourceFiles.size()) {
        openSourceFile(state_.sourceFiles[state_.nextSource++]);
        return -1;
    }
    // End of the last source.
    if (condition() == C_TRANSLATE_OFF)
        TN_ISSUE_LOC(TranslateOffAtEnd, state_.place());
    if (!state_.directives().conditionals().empty()) {
        // The error is where the source ended; the note says which conditional is open.
        const Tn_VerilogDirectiveState::Frame& f = state_.directives().conditionals().back();
        errorNote_ = [f] {
            TN_ISSUE_LOC(IfdefNotClosed, Tn_Msg::Place(f.file.c_str(), f.line, f.column), f.negated ? "ifndef" : "ifdef");
        };
        TN_SCAN_ERROR(UnclosedIfdef);
    }
    finished_ = true;
    state_.ownText = "EOF";
    return EOF_;
}

// ---------------------------------------------------------------- comments

void Tn_VerilogFlexLexer::beginComment(int cond) {
    // Comments in skipped text are no pragmas.
    collectComment_ = pragmas_ && condition() != C_SKIP_IFDEF;
    state_.commentBuffer.clear();
    pushState(cond);
}

int Tn_VerilogFlexLexer::endComment() {
    const bool lineComment = condition() == C_LINE_COMMENT;
    popState();
    if (!collectComment_) return 0;
    collectComment_ = false;
    // The carriage return of a CRLF line is no part of a line comment.
    if (lineComment && !state_.commentBuffer.empty() && state_.commentBuffer.back() == '\r')
        state_.commentBuffer.pop_back();
    static const boost::regex pragma("\\s*(synthesis|synopsys|pls|exemplar)\\s+.*");
    static const boost::regex translateOn("\\s*(synthesis|synopsys|exemplar)\\s+translate_on.*");
    static const boost::regex translateOff("\\s*(synthesis|synopsys|exemplar)\\s+translate_off.*");
    static const boost::regex attribute("\\s*(synthesis|synopsys|pls|exemplar)\\s+attribute.*");
    const std::string& text = state_.commentBuffer;
    if (!boost::regex_match(text, pragma)) return 0;
    if (condition() == C_TRANSLATE_OFF) {
        if (boost::regex_match(text, translateOn)) popState();
        return 0;
    }
    if (boost::regex_match(text, translateOff)) {
        pushState(C_TRANSLATE_OFF);
        return 0;
    }
    if (strict_ && !boost::regex_match(text, attribute)) {
        state_.ownText = text;
        return METACOMMENT;
    }
    state_.pragmaComments.push_back(Port_String(text));
    return 0;
}

// ---------------------------------------------------------------- directives

void Tn_VerilogFlexLexer::beginDefine() {
    state_.defineBuffer = withoutComments(yytext, static_cast<size_t>(yyleng));
    state_.defineLine = state_.line;
    state_.defineColumn = state_.tokenColumn;
    pushState(C_DEFINE_BODY);
}

// A block comment of a body stays in it, on the body's one line.
void Tn_VerilogFlexLexer::appendDefineComment() {
    countLines(yytext, yyleng);
    const size_t from = state_.defineBuffer.size();
    state_.defineBuffer.append(yytext, static_cast<size_t>(yyleng));
    std::replace(state_.defineBuffer.begin() + static_cast<long>(from), state_.defineBuffer.end(), '\n', ' ');
}

void Tn_VerilogFlexLexer::finishDefine() {
    static const boost::regex form("`define\\s+([A-Za-z_][\\w$]*)(\\([^\\)]*\\))?\\s*(.*)");
    boost::smatch m;
    if (!boost::regex_match(state_.defineBuffer, m, form)) return;
    const Port_String name(m.str(1));
    const std::string params = trimmed(m[2].matched ? m.str(2).substr(1, m.length(2) - 2) : std::string(), kSpaceTab);
    std::string body = m.str(3);
    body.erase(body.find_last_not_of(" \t\f\r\n") + 1);

    Tn_VerilogDirectiveState& d = state_.directives();
    const Tn_Msg::Place loc(state_.fileName().c_str(), state_.defineLine, state_.defineColumn);
    if (Tn_VerilogDirectiveState::isDirectiveName(name, language()))
        TN_SCAN_ERROR_AT(state_.defineLine, DirectiveRedefined, name.c_str());
    if (!verilog2001_ && Tn_VerilogDirectiveState::is2001DirectiveName(name))
        TN_ISSUE_LOC(DirectiveMacroName, loc, name.c_str());
    if (d.isCommandLineMacro(name)) {
        TN_ISSUE_LOC(CommandLineMacroRedefined, loc, name.c_str());
        return;
    }
    if (params.empty()) {
        if (d.isDefined(name)) {
            const Port_String* old = d.plainMacro(name);
            if ((old ? old->str() : std::string()) != body)
                TN_ISSUE_LOC(MacroRedefined, loc, name.c_str());
        }
        d.definePlain(name, Port_String(body));
    } else {
        const Tn_VerilogDirectiveState::ParamMacro macro = Tn_VerilogDirectiveState::prepare(params, body);
        if (d.isDefined(name)) {
            const Tn_VerilogDirectiveState::ParamMacro* old = d.paramMacro(name);
            if (!old || *old != macro) TN_ISSUE_LOC(MacroRedefined, loc, name.c_str());
        }
        d.defineParam(name, macro);
    }
}

void Tn_VerilogFlexLexer::undef() {
    const Port_String name = trailingWord(yytext, yyleng);
    Tn_VerilogDirectiveState& d = state_.directives();
    if (d.isCommandLineMacro(name))
        TN_ISSUE_LOC(CommandLineMacroUndefined, state_.place(), name.c_str());
    else
        d.undefine(name);
}

void Tn_VerilogFlexLexer::ifdef(bool negate) {
    Tn_VerilogDirectiveState& d = state_.directives();
    Tn_VerilogDirectiveState::Frame& frame = d.openConditional(d.isDefined(trailingWord(yytext, yyleng)) != negate);
    frame.negated = negate;
    frame.file = state_.fileName();
    frame.line = state_.line;
    frame.column = state_.startColumn();
    // The matching `endif pops back to the condition in force here.
    pushState(d.conditionalsActive() ? condition() : int(C_SKIP_IFDEF));
}

void Tn_VerilogFlexLexer::elsif() {
    Tn_VerilogDirectiveState& d = state_.directives();
    if (!d.elsifBranch(d.isDefined(trailingWord(yytext, yyleng)))) TN_SCAN_ERROR(IllegalElsif);
    begin(d.conditionalsActive() ? topState() : int(C_SKIP_IFDEF));
}

void Tn_VerilogFlexLexer::elseDirective() {
    Tn_VerilogDirectiveState& d = state_.directives();
    if (!d.elseBranch()) TN_SCAN_ERROR(IllegalElse);
    begin(d.conditionalsActive() ? topState() : int(C_SKIP_IFDEF));
}

void Tn_VerilogFlexLexer::endif() {
    if (!state_.directives().closeConditional()) TN_SCAN_ERROR(IllegalEndif);
    popState();
}

void Tn_VerilogFlexLexer::include() {
    const std::string text = withoutComments(yytext, static_cast<size_t>(yyleng));
    const size_t open = text.find('"');
    includeFile(text.substr(open + 1, text.size() - 1 - (open + 1)));
}

// `include `NAME: the macro (or the macro it names in turn) must expand to
// one quoted file name.
void Tn_VerilogFlexLexer::includeMacro() {
    std::string text = withoutComments(yytext, static_cast<size_t>(yyleng));
    text = trimmed(text.substr(std::strlen("`include")), kLineBlanks);
    for (int depth = 0;; ++depth) {
        const bool oneReference = text.size() > 1 && text[0] == '`' &&
                                  trailingWord(text.c_str(), static_cast<int>(text.size())).GetLength() ==
                                      static_cast<int>(text.size()) - 1;
        if (!oneReference || depth >= kMaxExpansionDepth) break;
        text = trimmed(withoutComments(expansion(Port_String(text.substr(1)), std::string_view(), false)), kAllBlanks);
    }
    static const boost::regex quoted("\"((?:[^\"\\\\\n]|\\\\.)*)\"");
    boost::smatch m;
    if (!boost::regex_match(text, m, quoted)) TN_SCAN_ERROR(IllegalDirectiveUse, "include");
    includeFile(m.str(1));
}

void Tn_VerilogFlexLexer::includeFile(std::string name) {
    for (size_t i = 0; (i = name.find("\\\"", i)) != std::string::npos;) name.replace(i, 2, "\"");

    // The name as given (relative to the current directory), then in each
    // include directory; the first that exists and opens wins. Whatever is
    // not a regular file (a directory, a FIFO, a device) is refused without
    // being opened: reading a FIFO or a terminal would wait for a writer.
    Port_String path(name);
    Port::Stream* s = nullptr;
    for (size_t next = 0;; ++next) {
        const Port::File::Kind kind = Port::File::kind(path.c_str());
        if (kind != Port::File::NONE && kind != Port::File::REGULAR)
            TN_SCAN_ERROR(IncludeNotRegularFile, path.c_str(), Port::File::kindText(kind));
        if (kind == Port::File::REGULAR) s = Port::File::open(path.c_str(), Port::File::READ);
        if (s || next >= state_.options().includeDirectories().size()) break;
        path = state_.options().includeDirectories()[next] + "/" + name.c_str();
    }
    if (!s) {
        // Then say where it was looked for.
        std::string dirs;
        for (const Port_String& dir : state_.options().includeDirectories())
            dirs += (dirs.empty() ? "" : ", ") + dir.str();
        const std::string file = state_.fileName();
        const int line = state_.line, column = state_.startColumn();
        auto searched = [file, line, column, name, dirs] {
            const Tn_Msg::Place at(file.c_str(), line, column);
            if (dirs.empty())
                TN_ISSUE_LOC(IncludeSearchedHere, at, name.c_str());
            else
                TN_ISSUE_LOC(IncludeSearched, at, name.c_str(), dirs.c_str());
        };
        if (strict_) {
            errorNote_ = searched;
            TN_SCAN_ERROR(IncludeFileMissing, name.c_str());
        }
        TN_ISSUE_LOC(IncludeFileNotFound, state_.place(), name.c_str());
        searched();
        return;
    }
    std::unique_ptr<Tn_VerilogScannerState::Input> in(
        new Tn_VerilogScannerState::Input(Tn_VerilogScannerState::Input::INCLUDE_FILE, path, s));
    int depth = 0;
    for (const auto& open : state_.inputs) {
        if (!open->isFile()) continue;
        ++depth;
        if (in->fileId() && open->sameFile(*in->fileId()))
            TN_SCAN_ERROR(RecursiveInclude, path.c_str());
    }
    if (depth > kMaxIncludeDepth)
        TN_SCAN_ERROR(IncludeTooDeep, kMaxIncludeDepth, path.c_str());
    if (++state_.includesOpened > state_.includeLimit)
        TN_SCAN_ERROR(TooManyIncludes, state_.includeLimit, path.c_str());

    state_.fileList.addInclude(path, state_.currentFilePath());
    Tn_Msg::recordInclude(path.c_str(), state_.place());
    TN_ISSUE(CompilingIncludeFile, path.c_str());
    in->returnFile = state_.file;
    in->returnLine = state_.line;
    in->returnColumn = state_.column;
    const int size = fileBufferSize(*in);
    pushInput(in.release(), size);
    state_.setFile(path);
    state_.line = 1;
    state_.column = 1;
}

// The argument of `timescale or `uselib: the rest of the line, or the
// expansion of the one macro reference that stands there instead.
Port_String Tn_VerilogFlexLexer::directiveArgument(const char* directive) {
    const size_t skip = 1 + std::strlen(directive);
    const std::string rest = withoutComments(yytext + skip, static_cast<size_t>(yyleng) - skip);
    const std::string word = trimmed(rest, kLineBlanks);
    if (word.size() > 1 && word[0] == '`' && trailingWord(word.c_str(), static_cast<int>(word.size())).GetLength() ==
                                                 static_cast<int>(word.size()) - 1) {
        const Port_String name(word.substr(1));
        return Port_String(" " + withoutComments(expansion(name, std::string_view(), false)));
    }
    return Port_String(rest);
}

void Tn_VerilogFlexLexer::timescale() {
    const std::string arg = directiveArgument("timescale").str();
    const size_t slash = arg.find('/');
    int32_t unit = 0, precision = 0;
    if (slash == std::string::npos ||
        !Tn_VerilogDirectiveState::timeLiteral(Port_String(withoutWhiteSpace(arg.substr(0, slash))), unit) ||
        !Tn_VerilogDirectiveState::timeLiteral(Port_String(withoutWhiteSpace(arg.substr(slash + 1))), precision) ||
        unit < precision)
        TN_SCAN_ERROR(InvalidTimescale);
    state_.directives().setTimescale(unit, precision);
}

void Tn_VerilogFlexLexer::defaultNettype() {
    const Port_String name = trailingWord(yytext, yyleng);
    if (!Tn_VerilogDirectiveState::isNetType(name, language())) TN_SCAN_ERROR(InvalidDefaultNettype);
    state_.directives().setDefaultNetType(name);
}

void Tn_VerilogFlexLexer::unconnectedDrive() {
    const Port_String name = trailingWord(yytext, yyleng);
    if (name != "pull0" && name != "pull1") TN_SCAN_ERROR(InvalidUnconnectedDrive);
    state_.directives().setUnconnectedDrive(name);
}

void Tn_VerilogFlexLexer::uselib() {
    static const boost::regex forms[] = {boost::regex("\\s+(lib=\\S+)(.*)"), boost::regex("\\s+(libext=\\S+)(.*)"),
                                         boost::regex("\\s+(file=\\S+)(.*)"), boost::regex("\\s+(dir=\\S+)(.*)")};
    Tn_StringList& list = state_.directives().uselib();
    list.clear();
    // Trailing blanks (and the carriage return of a CRLF line) are no argument.
    std::string arg = directiveArgument("uselib").str();
    arg.erase(arg.find_last_not_of(" \t\f\r\n") + 1);
    while (arg.size() >= 2) {
        boost::smatch m;
        bool matched = false;
        for (const boost::regex& form : forms)
            if (boost::regex_match(arg, m, form)) {
                list.push_back(Port_String(m.str(1)));
                arg = m.str(2);
                matched = true;
                break;
            }
        if (matched) continue;
        TN_ISSUE_LOC_AT(strict_ ? PORT_MSG_ERROR : PORT_MSG_WARNING, UselibArgument, state_.place());
        break;
    }
}

void Tn_VerilogFlexLexer::lineDirective() {
    static const boost::regex form("`line\\s+(\\d+)\\s*\"(.*)\"\\s*(\\d+)\\s*");
    const std::string text = withoutComments(yytext, yyleng);
    boost::smatch m;
    if (!boost::regex_match(text, m, form)) TN_SCAN_ERROR(InvalidLineDirective);
    // The next line is numbered N: N must be a line number the counter can
    // hold (up to 2^31-1), however many digits it is written with.
    long long n = 0;
    for (const char c : std::string(m[1].first, m[1].second)) {
        n = n * 10 + (c - '0');
        if (n > INT_MAX) TN_SCAN_ERROR(InvalidLineDirective);
    }
    state_.setFile(Port_String(m.str(2)));
    state_.line = static_cast<int>(n) - 1;
}

// `begin_keywords "version": the reserved words until the matching
// `end_keywords, across file boundaries.
void Tn_VerilogFlexLexer::beginKeywords() {
    static const struct {
        const char* version;
        KeywordSet set;
    } versions[] = {{"1364-1995", KEYWORDS_1995},
                    {"1364-2001", KEYWORDS_2001},
                    {"1364-2001-noconfig", KEYWORDS_2001_NOCONFIG},
                    {"1364-2005", KEYWORDS_2005}};
    const std::string text = withoutComments(yytext, yyleng);
    const size_t open = text.find('"');
    const std::string quoted = open == std::string::npos ? std::string() : text.substr(open);
    const std::string version = quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : std::string();
    for (const auto& v : versions)
        if (version == v.version) {
            if (keywordStack_.size() >= kMaxKeywordNesting) TN_SCAN_ERROR(KeywordsNestedTooDeep, kMaxKeywordNesting);
            keywordStack_.push_back(keywords_);
            keywords_ = v.set;
            return;
        }
    TN_SCAN_ERROR(InvalidBeginKeywords, quoted.empty() ? "(none)" : quoted.c_str());
}

void Tn_VerilogFlexLexer::endKeywords() {
    if (keywordStack_.empty()) TN_SCAN_ERROR(EndKeywordsWithoutBegin);
    keywords_ = keywordStack_.back();
    keywordStack_.pop_back();
}

// `pragma name [expressions]: no pragma changes what Tarn builds, so a
// well-formed one is read past, as the language asks of unknown pragmas.
void Tn_VerilogFlexLexer::pragmaDirective() {
    static const boost::regex form("`pragma\\s+[A-Za-z_][\\w$]*(\\W.*)?");
    const std::string text = withoutComments(yytext, yyleng);
    if (!boost::regex_match(text, form)) TN_SCAN_ERROR(InvalidPragma);
}

void Tn_VerilogFlexLexer::unsupportedDirective(const char* name) {
    // The odd spacing of `unsigned is part of the message text.
    const bool isUnsigned = std::strcmp(name, "unsigned") == 0;
    TN_ISSUE_LOC(XlDirectiveUnsupported, state_.place(), name, isUnsigned ? " " : "");
}

// ---------------------------------------------------------------- macros

void Tn_VerilogFlexLexer::beginMacroArgs() {
    state_.macroBuffer.assign(yytext, static_cast<size_t>(yyleng));
    state_.macroDepth = 1;
    state_.macroInString = false;
    state_.macroLine = state_.line;
    state_.macroColumn = state_.tokenColumn;
    state_.pendingLines = 0;
    pushState(C_MACRO_ARGS);
}

void Tn_VerilogFlexLexer::endMacroArgs() {
    popState();
    const std::string& b = state_.macroBuffer;
    const size_t paren = b.find('(');
    // The reference is placed where it began, not at its closing parenthesis.
    state_.tokenColumn = state_.macroColumn;
    macroReference(Port_String(b.substr(1, paren - 1)), std::string_view(b).substr(paren), true);
}

std::string Tn_VerilogFlexLexer::expansion(const Port_String& name, std::string_view args, bool hasArgs) {
    Tn_VerilogDirectiveState& d = state_.directives();
    if (Tn_VerilogDirectiveState::isDirectiveName(name, language()))
        TN_SCAN_ERROR(IllegalDirectiveUse, name.c_str());
    if (const Tn_VerilogDirectiveState::ParamMacro* macro = d.paramMacro(name)) {
        actuals_.clear();
        const std::string_view text = trimmedView(args, kSpaceTab);
        const std::string_view inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
        if (!trimmedView(inner, kBlanks).empty()) splitActuals(inner, actuals_);
        if (static_cast<int>(actuals_.size()) != macro->formals)
            TN_SCAN_ERROR(MacroArgumentCount, name.c_str());
        return substitute(macro->body.str(), actuals_);
    }
    if (const Port_String* body = d.plainMacro(name))
        return hasArgs ? std::string(body->str()).append(args) : body->str();
    if (strict_) TN_SCAN_ERROR(MacroNotDefined, name.c_str());
    TN_ISSUE_LOC(MacroUndefined, state_.place(), name.c_str());
    return std::string();
}

void Tn_VerilogFlexLexer::macroReference(const Port_String& name, std::string_view args, bool hasArgs) {
    std::string text = expansion(name, args, hasArgs);
    // Lines of the argument text count once the expansion is done.
    const int lines = state_.pendingLines;
    state_.pendingLines = 0;
    if (debug_) {
        std::printf("Macro substitution expanded to:\n  %s\n", text.c_str());
        std::fflush(stdout);
    }
    if (text.empty()) {
        state_.line = Tn_VerilogScannerState::linesAfter(state_.line, lines);
        return;
    }
    // A reference in file text starts a use; references in its expansions
    // belong to it.
    if (state_.input().isFile()) state_.useExpansionBytes = 0;
    state_.useExpansionBytes += text.size();
    state_.expandedBytes += text.size();
    // Bounds: the depth of nested expansions and the text they hold; one
    // use may not expand to more than a bound far above real code (a macro
    // doubling at each of 22 levels asks for millions of tokens from a few
    // hundred bytes), nor all uses to more than a multiple of the source.
    const bool tooDeep = state_.openExpansions >= kMaxExpansionDepth;
    const bool tooLarge = state_.openExpansionBytes + text.size() > kMaxExpansionBytes ||
                          state_.useExpansionBytes > kMaxUseExpansionBytes;
    const bool tooMuch = state_.expandedBytes > std::max(kMinTotalExpansionBytes, kExpansionRatio * state_.bytesRead);
    if (tooDeep || tooLarge || tooMuch) {
        // A macro reached again while it expands is recursion; anything
        // else only went deeper or grew larger than the bounds allow.
        const Port_String repeated = repeatedMacro(name);
        if (!repeated.IsEmpty()) TN_SCAN_ERROR(RecursiveMacro, repeated.c_str());
        if (tooDeep) TN_SCAN_ERROR(MacroNestingTooDeep, kMaxExpansionDepth, name.c_str());
        if (tooLarge) TN_SCAN_ERROR(MacroExpansionLimit, name.c_str(), state_.useExpansionBytes, state_.bytesRead);
        TN_SCAN_ERROR(MacroExpansionLimit, name.c_str(), state_.expandedBytes, state_.bytesRead);
    }
    const int size = static_cast<int>(text.size()) + 2;
    Tn_VerilogScannerState::Input* in =
        new Tn_VerilogScannerState::Input(Tn_VerilogScannerState::Input::MACRO, name, std::move(text));
    in->returnFile = state_.file;
    in->returnLine = Tn_VerilogScannerState::linesAfter(state_.line, lines);
    in->returnColumn = state_.column;
    if (state_.openExpansions == 0) state_.expansionColumn = state_.tokenColumn;
    ++state_.openExpansions;
    state_.openExpansionBytes += in->textLength();
    pushInput(in, size);
}

// The name of a macro whose expansion is open more than once (name itself
// first), or empty.
Port_String Tn_VerilogFlexLexer::repeatedMacro(const Port_String& name) const {
    std::unordered_set<std::string> open;
    const Port_String* repeated = nullptr;
    for (const auto& in : state_.inputs) {
        if (in->kind() != Tn_VerilogScannerState::Input::MACRO) continue;
        if (in->name() == name) return name;
        if (!open.insert(in->name().str()).second && !repeated) repeated = &in->name();
    }
    return repeated ? *repeated : Port_String();
}

// ---------------------------------------------------------------- tokens

int Tn_VerilogFlexLexer::token(int type) {
    keepLexeme();
    return type;
}

int Tn_VerilogFlexLexer::identifier() {
    state_.escapedIdentifier = false;
    const KeywordTable::Entry* k = keywordOf(keepLexeme(), state_.nameHash);
    if (!k) return IDENTIFIER;
    if (k->since > keywords_) {
        // Only the -95 mode warns: a set chosen by `begin_keywords is meant.
        if (!verilog2001_ && k->since <= KEYWORDS_2001) TN_ISSUE_LOC(ReservedWord2001, state_.place(), yytext);
        return IDENTIFIER;
    }
    if (k->type == K_EDGE) pushState(C_EDGE_LIST);
    if (k->type == K_TABLE) pushState(C_UDP_TABLE);
    return k->type;
}

int Tn_VerilogFlexLexer::systemIdentifier() {
    const KeywordTable::Entry* k = keywordOf(keepLexeme(), state_.nameHash);
    return k ? k->type : int(SYSTEM_IDENTIFIER);
}

int Tn_VerilogFlexLexer::number(int type) {
    const std::string_view text = keepLexeme();
    // Numbers are short: a plain search, no library call.
    if (std::find(text.begin(), text.end(), '_') != text.end()) {
        state_.lexeme = std::string_view();
        assignWithoutUnderscores(state_.ownText, text);
    }
    return type;
}

int Tn_VerilogFlexLexer::base(int type, int digits) {
    keepLexeme();
    pushState(digits);
    return type;
}

int Tn_VerilogFlexLexer::basedDigits(int type) {
    popState();
    return number(type);
}

int Tn_VerilogFlexLexer::illegalDigits(int type, const char* baseName) {
    popState();
    TN_ISSUE_LOC(IllegalDigits, state_.place(), baseName, yytext);
    state_.ownText = "0";
    return type;
}

int Tn_VerilogFlexLexer::invalidCharacter(unsigned char c) {
    state_.ownText = printable(c);
    return 0;
}

void Tn_VerilogFlexLexer::beginString() {
    skipBlanks();
    state_.stringBuffer.clear();
    state_.stringColumn = state_.tokenColumn;
    pushState(C_STRING);
}

int Tn_VerilogFlexLexer::endString() {
    state_.ownText = state_.stringBuffer;
    state_.tokenColumn = state_.stringColumn;
    return STRING;
}
