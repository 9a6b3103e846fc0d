// tarn tokens [-count] ARGS...: the sources of ARGS preprocessed and scanned
// as a compilation reads them, one token per line as a JSON array
// ["text",type,"file",line,column] (column of its first character), up to
// and including the end-of-file token. With -count only the number of
// tokens and of source bytes read is printed (the scanner's benchmark).
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/tarn_commands.h"
#include "tools/tarn_files.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/lex/tn_veriloglexer.h"

int tarnTokens(TarnRun& run) {
    TarnArgs verilogArgs;
    bool countOnly = false;
    for (const Port_String& a : run.args) {
        if (a == "-count")
            countOnly = true;
        else
            verilogArgs.push_back(a);
    }

    Tn_VerilogCompiler driver;
    if (!driver.scanSources(verilogArgs)) return 1;
    Tn_VerilogLexer& lexer = driver.lexer();
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    unsigned long long count = 0;
    int status = 0;
    try {
        if (countOnly) {
            // The parsers' own path: token types alone, no token objects.
            do ++count;
            while (lexer.nextType() != antlr::Token::EOF_TYPE);
        } else {
            for (;;) {
                antlr::RefToken t = lexer.nextToken();
                const std::string s = t->toString();
                std::fwrite(s.data(), 1, s.size(), stdout);
                std::fputc('\n', stdout);
                if (t->getType() == antlr::Token::EOF_TYPE) break;
            }
        }
    } catch (const antlr::TokenStreamRecognitionException& e) {
        std::fflush(stdout);
        Tn_VerilogLexer::report(e);
        status = 1;
    }
    if (countOnly && status == 0)
        std::printf("%llu tokens, %llu bytes\n", count, static_cast<unsigned long long>(lexer.state().bytesRead));
    std::fflush(stdout);
    run.filesRead = tarnFilesRead(driver);
    return status;
}
