// The data compiler's driver: preprocesses and reads the sources with the
// light grammar (modules, ports, parameters, instances) into one design.
// There is no elaboration, no library and no top-level search; the design
// is kept even when errors were issued.
#ifndef TARN_TN_VERILOGDATACOMPILER_H
#define TARN_TN_VERILOGDATACOMPILER_H

#include <memory>
#include <vector>

#include "options/tn_verilogoptions.h"
#include "verilog/lex/tn_verilogfilelist.h"

class Tn_VerilogDesign;
class Tn_VerilogDirectiveState;
class Tn_VerilogLexer;
class Tn_VerilogDataParser;

class Tn_VerilogDataCompiler {
public:
    Tn_VerilogDataCompiler();
    ~Tn_VerilogDataCompiler();
    Tn_VerilogDataCompiler(const Tn_VerilogDataCompiler&) = delete;
    Tn_VerilogDataCompiler& operator=(const Tn_VerilogDataCompiler&) = delete;

    // Returns the number of errors issued; the design is kept even then.
    int compile(const Tn_StringList& args);
    std::unique_ptr<Tn_VerilogDesign> takeResult();
    // The design read (null before compile or after takeResult).
    Tn_VerilogDesign* result() const { return result_.get(); }
    // Every file the scanner read (sources and includes), in reading order.
    const Tn_VerilogFileList& sourceFiles() const { return files_; }
    const Tn_VerilogOptions& options() const { return options_; }
    // The UDPs read (past) by compile and readMore: names and places.
    struct Primitive {
        Port_String name;
        Port_String file;
        int line;
    };
    const std::vector<Primitive>& primitives() const { return primitives_; }

    // Reads more files (library files, say) into a design of their own, with
    // the directive state the sources left; their files join sourceFiles().
    // Returns the errors issued.
    int readMore(const Tn_StringList& files, Tn_VerilogDesign& design);

private:
    Tn_VerilogOptions options_;
    Tn_VerilogFileList files_;
    std::unique_ptr<Tn_VerilogDirectiveState> directives_;
    std::unique_ptr<Tn_VerilogLexer> lexer_;
    std::unique_ptr<Tn_VerilogDataParser> parser_;
    std::unique_ptr<Tn_VerilogDesign> result_;
    std::vector<Primitive> primitives_;
    void keepPrimitives();
};

#endif
