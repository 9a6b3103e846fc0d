// The data parser: the data grammar reading the scanner's tokens into one
// design whose root holds an instance of every module read. Each module
// keeps its parameters, ports, port declarations, nets and variables, and
// its instances, which refer to a placeholder module carrying only the
// name of the module instantiated (names are not resolved here).
#ifndef TARN_TN_VERILOGDATAPARSER_H
#define TARN_TN_VERILOGDATAPARSER_H

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "options/tn_verilogoptions.h"
#include "util/tn_symbol.h"
#include "verilog/parse/Tn_VerilogDataGrammar.hpp"

class Tn_VerilogDesign;
class Tn_VerilogDirectiveState;
class Tn_VerilogLexer;
class Tn_VerilogTokenStreamFilter;
class Tn_VerilogConcurrentRegion;
class Tn_VerilogModuleInstance;

class Tn_VerilogDataParser : public Tn_VerilogDataGrammar {
public:
    Tn_VerilogDataParser(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives,
                         Tn_VerilogLexer& lexer);
    ~Tn_VerilogDataParser() override;
    Tn_VerilogDataParser(const Tn_VerilogDataParser&) = delete;
    Tn_VerilogDataParser& operator=(const Tn_VerilogDataParser&) = delete;

    // Scans the source files and reads them into design (whose root is
    // made). A syntax error is reported and drops the module it is in;
    // reading goes on at the next module (or source file), so one bad file
    // hides nothing of the others. A scanner error ends its file.
    void parse(const Tn_StringList& files, Tn_VerilogDesign& design);

    // The UDPs the last parse read past: name and place.
    struct Primitive {
        Tn_Symbol name;
        Tn_Location location;
    };
    const std::vector<Primitive>& primitives() const { return primitives_; }

    // The instances a module read here holds, in source order: its own and
    // those of its generate constructs, each a Tn_VerilogModuleInstance or,
    // with a range, the Tn_VerilogModuleArray repeating one.
    static std::vector<Tn_VerilogNode*> instancesOf(Tn_VerilogModule* m);
    // The instance itself of such an item (an array's element).
    static Tn_VerilogModuleInstance* instanceOf(Tn_VerilogNode* item);

    void reportError(const antlr::RecognitionException& ex) override;
    void reportError(const std::string& s) override;
    void reportWarning(const std::string& s) override;
    std::string getFilename() const override;

protected:
    void dataModuleBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id) override;
    void dataModuleEnd(const Tn_VerilogTok& end) override;
    void dataPrimitive(const Tn_VerilogTok& id) override;
    Tn_VerilogNode* dataInstance(Tn_VerilogInstSpec& s, const Tn_VerilogTok& id, Tn_VerilogRange* r,
                                 const Tn_VerilogTok& paren) override;
    void dataGenerateBegin(const Tn_VerilogTok& first) override;
    void dataGenerateEnd() override;
    [[noreturn]] void unexpectedEnd() override;

private:
    void fillLookahead(unsigned int i) override;
    void skipTo(const TokenSet& stop) override;
    // After a syntax error: skips to the next module keyword or the first
    // token of the next source file; false at the end of the sources.
    struct Restart {
        const void* file = nullptr;
        int line = 0;
        int column = 0;
    };
    bool resynchronise(unsigned source, const Restart& restart);
    void dropModule();

    Tn_VerilogLexer& lexer_;
    std::unique_ptr<Tn_VerilogTokenStreamFilter> filter_;
    Tn_VerilogDesign* design_ = nullptr;
    Tn_VerilogModule* module_ = nullptr;
    // Where instances go: the module, or the generate region being read.
    Tn_VerilogConcurrentRegion* region_ = nullptr;
    // One placeholder module per name instantiated, shared by its instances.
    std::unordered_map<Tn_Symbol, Tn_VerilogModule*> placeholders_;
    std::vector<Primitive> primitives_;
};

#endif
