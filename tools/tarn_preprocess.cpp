// tarn preprocess ARGS... (tarn compile -E): the sources as the parser reads
// them, written back as Verilog text with `line directives (see
// Tn_VerilogSourceWriter), on standard output.
#include <cstdio>

#include "tools/tarn_commands.h"
#include "tools/tarn_files.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogsourcewriter.h"

int tarnPreprocess(TarnRun& run) {
    Tn_VerilogCompiler driver;
    if (!driver.scanSources(run.args)) return 1;
    Tn_VerilogLexer& lexer = driver.lexer();
    Tn_VerilogSourceWriter writer;
    auto flush = [&writer] {
        std::string& text = writer.text();
        std::fwrite(text.data(), 1, text.size(), stdout);
        text.clear();
    };
    int status = 0;
    try {
        for (;;) {
            const int type = lexer.nextType();
            if (type == antlr::Token::EOF_TYPE) break;
            writer.token(type, lexer.state());
            if (writer.text().size() > (1u << 16)) flush();
        }
    } catch (const antlr::TokenStreamRecognitionException& e) {
        writer.finish();
        flush();
        std::fflush(stdout);
        Tn_VerilogLexer::report(e);
        status = 1;
    }
    writer.finish();
    flush();
    std::fflush(stdout);
    run.filesRead = tarnFilesRead(driver);
    return status;
}
