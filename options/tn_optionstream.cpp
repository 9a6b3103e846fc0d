#include "options/tn_optionstream.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <cctype>
#include <cstdlib>

#include "port/port_file.h"
#include "util/tn_message.h"

namespace {

// One token of a line, where it starts, and whether it was quoted in single
// quotes (nothing in it is expanded).
struct Piece {
    std::string text;
    size_t column;
    bool literal;
};

// The tokens of a line from offset on. A "/*" at a token start opens a
// comment: true is returned with offset just past it, and the caller looks
// for its end (on this or a later line).
bool piecesOf(const std::string& line, size_t& offset, std::vector<Piece>& out) {
    static const boost::regex re("(//.*)|(#.*)|(/\\*)|'([^']*)'|\"([^\"]*)\"|([^ \\t\\n]+)|([ \\t\\n]*)", boost::regex::perl);
    std::string::const_iterator it = line.begin() + static_cast<std::ptrdiff_t>(offset);
    const std::string::const_iterator end = line.end();
    boost::smatch m;
    while (it != end && boost::regex_search(it, end, m, re, boost::match_continuous)) {
        if (m[1].matched || m[2].matched) break;  // comment: rest of the line
        if (m[3].matched) {
            offset = static_cast<size_t>(m[0].second - line.begin());
            return true;
        }
        // Column is 1-based at the match start, so quoted text points at its quote: for -f 'a b'
        // "$X" the pieces are "-f" at 1, literal "a b" at 4 and "$X" at 10.
        for (int g = 4; g <= 6; ++g)
            if (m[g].matched) out.push_back(Piece{m[g].str(), static_cast<size_t>(m[0].first - line.begin()) + 1, g == 4});
        // Guards against looping on an empty match.
        if (m.length(0) == 0) break;  // nothing more can match here
        it = m[0].second;
    }
    // Reaching here means the line ended with no open comment.
    offset = line.size();
    return false;
}

// Digits count, so "$5" names a variable "5".
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// $VAR, ${VAR} and $(VAR) replaced by the environment's values; false (after
// naming it in unset) when a variable is not set. A '$' that begins no
// reference stays.
bool expand(const std::string& text, std::string& out, std::string& unset) {
    // With HOME set to "/h", "$HOME/x" gives "/h/x". A trailing "$", "${A" without its '}' and
    // "$-" copy the '$' and go on. An unset name stops at once, leaving out only partly built.
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char open = text[i + 1];
        size_t begin, end, next;
        if (open == '{' || open == '(') {
            const char close = open == '{' ? '}' : ')';
            end = text.find(close, i + 2);
            if (end == std::string::npos) {
                out += text[i];
                continue;
            }
            begin = i + 2;
            next = end + 1;
        } else {
            begin = end = i + 1;
            while (end < text.size() && isNameChar(text[end])) ++end;
            next = end;
        }
        if (end == begin) {
            out += text[i];
            continue;
        }
        const std::string name = text.substr(begin, end - begin);
        const char* value = std::getenv(name.c_str());
        if (!value) {
            unset = name;
            return false;
        }
        out += value;
        // next - 1 because the loop's ++i moves to the character after the reference.
        i = next - 1;
    }
    return true;
}

// "/a/b/c.f" gives "/a/b", "/c.f" gives "/", and "c.f" gives an empty directory, meaning the
// current one.
Port_String directoryOf(const Port_String& file) {
    const size_t slash = file.str().find_last_of('/');
    if (slash == std::string::npos) return Port_String();
    return Port_String(file.str().substr(0, slash == 0 ? 1 : slash));
}

}  // namespace

Port_String Tn_OptionStream::Token::path() const {
    // An absolute text, an empty text or a token without a base is returned unchanged.
    if (base.IsEmpty() || text.IsEmpty() || text[0] == '/') return text;
    return base + "/" + text;
}

Tn_OptionStream::Tn_OptionStream(const std::vector<Port_String>& args) {
    for (const Port_String& a : args) {
        Token t;
        t.text = a;
        current_.push_back(t);
    }
}

// Parked deques count too, since next() returns to them.
bool Tn_OptionStream::moreTokens() const {
    if (!current_.empty()) return true;
    for (const auto& q : saved_)
        if (!q.empty()) return true;
    return false;
}

Port_String Tn_OptionStream::nextToken() { return next().text; }

// Each deque left behind pops its file name too, so a file that has been fully read may be named
// again later without counting as recursion.
Tn_OptionStream::Token Tn_OptionStream::next() {
    while (current_.empty() && !saved_.empty()) {
        current_ = std::move(saved_.back());
        saved_.pop_back();
        files_.pop_back();
    }
    if (current_.empty()) return Token();
    Token t = std::move(current_.front());
    current_.pop_front();
    return t;
}

void Tn_OptionStream::tokenizeLine(const std::string& line, std::deque<Port_String>& out) {
    std::vector<Piece> pieces;
    size_t offset = 0;
    while (offset < line.size()) {
        if (!piecesOf(line, offset, pieces)) break;
        const size_t close = line.find("*/", offset);
        if (close == std::string::npos) break;
        offset = close + 2;
    }
    for (const Piece& p : pieces) out.push_back(Port_String(p.text));
}

void Tn_OptionStream::readText(const std::string& text, const Port_String& name, const Port_String& base) {
    int lineNumber = 0;
    bool inComment = false;
    int commentLine = 0;
    size_t commentColumn = 0;
    // A final line without a newline is still read; a text ending in a newline adds no empty line
    // after it.
    for (size_t pos = 0; pos < text.size();) {
        size_t nl = text.find('\n', pos);
        size_t stop = nl == std::string::npos ? text.size() : nl;
        // Text-mode reading: a carriage return before the newline ends the line.
        size_t len = stop - pos;
        if (len && text[stop - 1] == '\r') --len;
        const std::string line = text.substr(pos, len);
        pos = stop + 1;
        ++lineNumber;

        std::vector<Piece> pieces;
        size_t offset = 0;
        // Outside a comment piecesOf runs even on an empty line and breaks out when the line is
        // done; inside one, reaching the line's end breaks with inComment still set, carrying the
        // comment to the next line.
        while (offset < line.size() || !inComment) {
            if (inComment) {
                const size_t close = line.find("*/", offset);
                if (close == std::string::npos) break;
                inComment = false;
                offset = close + 2;
                continue;
            }
            if (!piecesOf(line, offset, pieces)) break;
            inComment = true;
            commentLine = lineNumber;
            commentColumn = offset - 1;
        }
        for (Piece& p : pieces) {
            Token t;
            t.file = name;
            t.line = lineNumber;
            t.column = static_cast<int>(p.column);
            t.base = base;
            std::string unset, expanded;
            // A token naming an unset variable keeps its raw text and is marked broken, so the
            // parser skips it without a second message.
            if (p.literal || expand(p.text, expanded, unset)) {
                t.text = p.literal ? Port_String(p.text) : Port_String(expanded);
            } else {
                TN_ISSUE_LOC(OptionFileVariableUnset, t.place(), unset.c_str());
                t.text = Port_String(p.text);
                t.broken = true;
            }
            current_.push_back(std::move(t));
        }
    }
    if (inComment)
        TN_ISSUE_LOC(OptionFileCommentUnterminated,
                     Tn_Msg::Place(name.c_str(), commentLine, static_cast<int>(commentColumn)));
}

void Tn_OptionStream::pushOptionFile(const Port_String& name, const Token* from, bool relative) {
    const Tn_Msg::Place where = from ? from->place() : Tn_Msg::Place();
    // Only files currently being read are checked, so the same file may be read twice one after
    // the other.
    if (std::find(files_.begin(), files_.end(), name) != files_.end()) {
        TN_ISSUE_PLACED(OptionFileRecursive, where, name.c_str());
        return;
    }
    // The rest of the calling list is parked even when the file cannot be opened; next() simply
    // returns to it.
    saved_.push_back(std::move(current_));
    current_.clear();
    files_.push_back(name);

    Port::Stream* s = Port::File::open(name.c_str(), Port::File::READ, Port::File::TEXT);
    if (!s) {
        TN_ISSUE_PLACED(OptionFileUnreadable, where, name.c_str());
        return;
    }
    filesRead_.push_back(name);
    std::string text;
    char buf[8192];
    for (size_t n; (n = s->read(buf, sizeof buf)) > 0;) text.append(buf, n);
    Port::File::close(s);
    // Without the relative flag the base is empty, so paths in the file stay relative to the
    // current directory.
    readText(text, name, relative ? directoryOf(name) : Port_String());
}
