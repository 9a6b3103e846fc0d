#include "fuzz/tn_fuzztargets.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>

#include <unistd.h>

#include "library/tn_libraryunit.h"
#include "library/tn_transientlibrary.h"
#include "tarn/port_msgmandata.h"
#include "tarn/tn_vci.h"
#include "tests/support/vpiwalk.h"
#include "util/tn_exception.h"
#include "verilog/bin/tn_bindeserializer.h"
#include "verilog/bin/tn_binexception.h"
#include "verilog/check/tn_verilogconstfuncinterpreter.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/driver/tn_verilogevaluator.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtokenstreamfilter.h"
#include "verilog/numeric/tn_verilogvector.h"
#include "verilog/parse/tn_verilogparser.h"

namespace TnFuzz {

namespace {

// The input goes to a file of a directory of this process's own, as sources,
// option files and libraries are files.
const std::string& inputPath() {
    static const std::string path = [] {
        char dir[] = "/tmp/tarn-fuzz-XXXXXX";
        if (!mkdtemp(dir)) std::abort();
        return std::string(dir) + "/input.v";
    }();
    return path;
}

const std::string& write(const uint8_t* data, size_t size) {
    const std::string& path = inputPath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
    return path;
}

Tn_StringList args(std::initializer_list<const char*> list) {
    Tn_StringList r{Port_String("tarn")};
    for (const char* a : list) r.push_back(Port_String(a));
    return r;
}

class Discard : public Port_MsgSink {
public:
    void receive(const Port_MsgRecord&) override {}
};

}  // namespace

void quiet() {
    static Discard discard;
    Port_MsgManData::setSink(&discard);
}

void smallBounds() {
    // Wide arithmetic: about a tenth of a second of work an input.
    Tn_VerilogVector::setWorkBound(uint64_t(1) << 26);
    // Constant functions: 10,000 statements a call, 100,000 an input.
    Tn_VerilogConstFuncInterpreter::setLimits(10000, 0, 100000);
    // Moves between the places deep recursions reach: 2^18 and 16 a scope.
    Tn_VerilogElaboration::setMoveBound(uint64_t(1) << 18, 0);
}

void defaultBounds() {
    Tn_VerilogVector::setWorkBound(0);
    Tn_VerilogConstFuncInterpreter::setLimits(0, 0, 0);
    Tn_VerilogElaboration::setMoveBound(0, 0);
}

int scan(const uint8_t* data, size_t size) {
    const std::string& file = write(data, size);
    Tn_VerilogCompiler driver;
    if (!driver.scanSources(args({file.c_str()}))) return 0;
    try {
        while (driver.lexer().nextToken()->getType() != antlr::Token::EOF_TYPE) {
        }
    } catch (const antlr::TokenStreamRecognitionException& e) {
        Tn_VerilogLexer::report(e);
    }
    return 0;
}

int parse(const uint8_t* data, size_t size) {
    const std::string& file = write(data, size);
    Tn_VerilogOptions options;
    if (options.parse(args({file.c_str()}))) return 0;
    Tn_VerilogDirectiveState directives;
    directives.reset(options.macroDefinitions());
    Tn_VerilogLexer lexer(options, directives);
    Tn_VerilogTokenStreamFilter filter(lexer);
    Tn_VerilogParser parser(options, directives, filter);
    Tn_TransientLibraryManager libraries;
    Tn_StringList compiled;
    parser.parse(options.sourceFiles(), *libraries.open(options.workLibrary()), &compiled);
    return 0;
}

int compile(const uint8_t* data, size_t size) {
    const std::string& file = write(data, size);
    // Small bounds keep one input to milliseconds; the bounds themselves
    // are tested at their defaults.
    Tn_VerilogCompiler().compile(args({"-instance_limit", "5000", "-iteration_limit", "256", "-recursion_limit",
                                       "200", file.c_str()}));
    return 0;
}

namespace {

// A stream that takes everything and keeps nothing: the dump is written
// for what writing it does, not for its text.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

int access(const uint8_t* data, size_t size) {
    const std::string& file = write(data, size);
    Tn_VpiPtr vpi = Tn_Vci::create_compiler()->compile(
        args({"-instance_limit", "5000", "-iteration_limit", "256", "-recursion_limit", "200", file.c_str()}));
    if (!vpi) return 0;
    // A design with errors is still walked: tools may look at what was built.
    // Objects reached through references may be reached again, so the walk
    // stops going down after a bound; each object is also asked its value in
    // every format.
    static const int32_t kFormats[] = {vpiBinStrVal, vpiOctStrVal, vpiDecStrVal, vpiHexStrVal, vpiScalarVal,
                                       vpiIntVal,    vpiRealVal,   vpiStringVal, vpiVectorVal, vpiStrengthVal,
                                       vpiTimeVal,   vpiObjTypeVal, vpiSuppressVal, 0, -1, 1000};
    size_t objects = 0;
    VpiWalk(*vpi, VpiWalk::Everything).run([&](const Tn_VpiHandlePtr& h, int32_t) {
        if (++objects > 20000) return false;
        for (int32_t format : kFormats) {
            s_vpi_value v;
            v.format = format;
            vpi->get_value(h, &v);
            v.format = format;
            vpi->get_sd_value(h, &v);
        }
        return true;
    });
    NullBuffer nothing;
    std::ostream out(&nothing);
    vpi->dump(out);
    return 0;
}

int eval(const uint8_t* data, size_t size) {
    Tn_VerilogOptions options;
    options.parse(args({"-2005"}));
    Tn_VerilogEvaluator(options).evaluate(Port_String(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}

int binunit(const uint8_t* data, size_t size) {
    const std::string& file = write(data, size);
    // The kind the registry would name: the one the unit says (the last
    // byte of its third, big-endian word), so that every kind's reader is reached.
    const int32_t kind = size > 11 ? data[11] & 3 : 0;
    try {
        Tn_BinDeserializer::read(Port_String(file), 0, kind, "work", "m", "", Tn_VerilogOptions());
    } catch (const Tn_BinException& e) {
        e.report();
    }
    return 0;
}

int options(const uint8_t* data, size_t size) {
    const std::string& file = write(data, size);
    Tn_VerilogOptions().parse(args({"-f", file.c_str()}));
    return 0;
}

const Target kTargets[] = {{"scan", scan, "parser/clean"},     {"parse", parse, "parser/clean"},
                           {"compile", compile, "parser/clean"}, {"access", access, "parser/clean"},
                           {"eval", eval, nullptr},
                           {"binunit", binunit, nullptr},        {"options", options, nullptr}};
const size_t kTargetCount = sizeof(kTargets) / sizeof(kTargets[0]);

}  // namespace TnFuzz
