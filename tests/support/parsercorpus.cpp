/*
 * Reads the manifests of the two corpora the tests use and lays the parser corpus out on disk.
 * Parser manifest rows become CorpusCase values, and args turns a case into a command line. Faulty
 * variants are stored as unified diffs against clean sources: materializeParserCorpus symlinks the
 * clean and include trees into a temporary directory and rebuilds each variant with
 * applyUnifiedDiff into faulty/. ParserCorpusTest changes into that directory in SetUp and back in
 * TearDown, so the relative names in the manifest resolve. readSharedDesigns turns each row of the
 * shared corpus manifest into a command line rooted at that design's directory.
 */
#include "tests/support/parsercorpus.h"

#include <cstdlib>
#include <iostream>

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Whitespace-separated tokens; empty or all-blank text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> r;
    std::istringstream in(text);
    for (std::string w; in >> w;) r.push_back(w);
    return r;
}

// Splits on the whole separator, keeping empty pieces; empty text gives no pieces rather than one
// empty piece. Example: "a || b" with " || " gives {"a", "b"}, while "a || " gives {"a", ""}.
std::vector<std::string> listSeparated(const std::string& text, const std::string& sep) {
    std::vector<std::string> r;
    if (text.empty()) return r;
    for (size_t at = 0;;) {
        const size_t next = text.find(sep, at);
        r.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) return r;
        at = next + sep.size();
    }
}

}  // namespace

std::string parserCorpusDir() { return std::string(TARN_TEST_DATA) + "/parser"; }

std::string sharedCorpusDir(const std::string& corpus) { return std::string(TARN_SHARED_DIR) + "/corpus/" + corpus; }

// Only builds with __SANITIZE_ADDRESS__ defined ever skip; elsewhere d goes unused, hence the void
// cast.
bool skippedUnderSanitizers(const SharedDesign& d) {
#if defined(__SANITIZE_ADDRESS__)
    if (d.lines > 50000) {
        std::cout << "[ skipped  ] " << d.name << " (" << d.lines << " lines) under the sanitizers\n";
        return true;
    }
#endif
    (void)d;
    return false;
}

// Returns false only when the manifest cannot be opened; the first line is skipped, and any later
// line with fewer than 8 tab-separated columns throws. Column 0 is the name, 4 the tops, 5 the
// files, 6 the include dirs, 7 the macros, and 9, when present and not empty, the line count;
// otherwise lines stays 0. Files and include dirs are prefixed with the design's own directory,
// while macros are passed as written.
bool readSharedDesigns(std::vector<SharedDesign>& designs, const std::string& corpus) {
    std::ifstream manifest(sharedCorpusDir(corpus) + "/MANIFEST.tsv");
    if (!manifest) return false;
    std::string line;
    std::getline(manifest, line);  // column names
    while (std::getline(manifest, line)) {
        const std::vector<std::string> col = split(line, '\t');
        if (col.size() < 8) throw std::runtime_error("malformed shared corpus manifest line: " + line);
        SharedDesign d;
        d.name = col[0];
        const std::string base = sharedCorpusDir(corpus) + "/" + col[0] + "/";
        for (const std::string& f : words(col[5])) d.args.push_back(base + f);
        for (const std::string& i : words(col[6])) d.args.push_back("+incdir+" + base + i);
        for (const std::string& m : words(col[7])) d.args.push_back("+define+" + m);
        d.tops = words(col[4]);
        if (col.size() > 9 && !col[9].empty()) d.lines = std::atol(col[9].c_str());
        designs.push_back(d);
    }
    return true;
}

// Empty lines are skipped, and each row is resized to 11 columns so missing trailing columns read
// as empty strings; column 9 is not read. Levels and messages are both split on " || ", so the Nth
// level goes with the Nth message.
std::vector<CorpusCase> readParserCorpus() {
    std::vector<CorpusCase> cases;
    std::istringstream in(readFile(parserCorpusDir() + "/MANIFEST.tsv"));
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> c = split(line, '\t');
        c.resize(11);
        CorpusCase k;
        k.name = c[0];
        k.files = words(c[1]);
        k.includeDirs = words(c[2]);
        k.defines = words(c[3]);
        k.mode = c[4];
        k.tops = words(c[5]);
        k.faultFiles = words(c[6]);
        k.faultLevels = listSeparated(c[7], " || ");
        k.faultMessages = listSeparated(c[8], " || ");
        k.notes = c[10];
        cases.push_back(k);
    }
    return cases;
}

// Keeps a row only when its compilation differs from the last kept row's, so rows of one
// compilation must be adjacent; a compilation that comes back after another would be kept twice.
std::vector<CorpusCase> readParserCompilations() {
    std::vector<CorpusCase> first;
    for (const CorpusCase& c : readParserCorpus())
        if (first.empty() || first.back().compilation() != c.compilation()) first.push_back(c);
    return first;
}

std::vector<std::string> CorpusCase::args(const std::vector<std::string>& fileList, const std::string& dir) const {
    const std::string prefix = dir.empty() ? "" : dir + "/";
    std::vector<std::string> r;
    for (const std::string& f : fileList) r.push_back(prefix + f);
    for (const std::string& d : includeDirs) r.push_back("+incdir+" + prefix + d);
    for (const std::string& d : defines) r.push_back("+define+" + d);
    if (mode == "1995") r.push_back("-1995");
    return r;
}

// Copies the untouched lines of original between hunks, checks each context and removed line
// against the original, and inserts added lines. Only each hunk's old start number is read; its
// line counts and the file header lines are ignored.
std::string applyUnifiedDiff(const std::string& original, const std::string& diff) {
    const std::vector<std::string> in = split(original, '\n');
    std::vector<std::string> out;
    size_t next = 0;  // first line of in not yet copied
    std::istringstream d(diff);
    std::string l;
    bool inHunk = false;
    bool finalNewline = !original.empty() && original.back() == '\n';
    // First character of the previous hunk line, which a following "\" marker applies to.
    char last = 0;
    while (std::getline(d, l)) {
        if (l.compare(0, 3, "---") == 0 || l.compare(0, 3, "+++") == 0) continue;
        if (l.compare(0, 2, "@@") == 0) {
            // substr(4) skips "@@ -", and stoul reads digits up to the comma; a start of 0, as
            // when a hunk inserts at the top, maps to index 0 like a start of 1.
            const size_t start = std::stoul(l.substr(4));  // "@@ -start,count ..."
            const size_t from = start ? start - 1 : 0;
            // Hunks must move forward: one starting before lines already consumed, or past the end
            // of the original, throws.
            if (from < next || from > in.size()) throw std::runtime_error("hunk out of order: " + l);
            out.insert(out.end(), in.begin() + static_cast<long>(next), in.begin() + static_cast<long>(from));
            next = from;
            inHunk = true;
            continue;
        }
        // Lines before the first hunk header and empty lines are ignored.
        if (!inHunk || l.empty()) continue;
        if (l[0] == '\\') {  // "\ No newline at end of file" for the line before
            // The marker speaks of the line before it. After a removed line, the old text lacked a
            // final newline, so the result ends with one. After a context or added line, the
            // result ends without one.
            finalNewline = last == '-';
            continue;
        }
        last = l[0];
        const std::string body = l.substr(1);
        if (l[0] == '+') {
            out.push_back(body);
        } else if (next < in.size() && in[next] == body) {
            if (l[0] == ' ') out.push_back(body);
            ++next;
        } else {
            throw std::runtime_error("hunk does not match at line " + std::to_string(next + 1) + ": " + l);
        }
    }
    // Whatever follows the last hunk is copied unchanged.
    out.insert(out.end(), in.begin() + static_cast<long>(next), in.end());
    std::string r;
    // Rejoins the lines with newlines, ending with one only when finalNewline is set.
    for (size_t i = 0; i < out.size(); ++i) r += out[i] + (i + 1 < out.size() || finalNewline ? "\n" : "");
    return r;
}

// clean and include are symlinked, not copied. Each faulty/<base>.diff applies to the clean source
// named by base up to its last '-'. Example: alu-noend.diff is applied to clean/alu.v and written
// as faulty/alu-noend.v; a '-' in the fault part would split the name elsewhere.
void materializeParserCorpus(const TempDir& dir) {
    const std::string src = parserCorpusDir();
    for (const char* sub : {"clean", "include"})
        if (symlink((src + "/" + sub).c_str(), (dir / sub).c_str()) != 0) throw std::runtime_error("symlink failed");
    dir.mkdir("faulty");
    DIR* d = opendir((src + "/faulty").c_str());
    if (!d) throw std::runtime_error("no faulty directory");
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        // A length of at least 6 demands at least one character before ".diff".
        if (name.size() < 6 || name.substr(name.size() - 5) != ".diff") continue;
        const std::string base = name.substr(0, name.size() - 5);
        const std::string clean = base.substr(0, base.rfind('-'));
        dir.write("faulty/" + base + ".v",
                  applyUnifiedDiff(readFile(src + "/clean/" + clean + ".v"), readFile(src + "/faulty/" + name)));
    }
    closedir(d);
}

// The working directory is saved before changing into the corpus so TearDown can go back; an
// ASSERT failure ends SetUp at that step.
void ParserCorpusTest::SetUp() {
    materializeParserCorpus(dir);
    char buf[4096];
    ASSERT_TRUE(getcwd(buf, sizeof buf));
    previous = buf;
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
}

void ParserCorpusTest::TearDown() { EXPECT_EQ(chdir(previous.c_str()), 0); }
