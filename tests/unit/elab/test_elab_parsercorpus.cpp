// Every clean compilation of the parser corpus elaborates, with every check
// of elaboration on, without a message.
#include <gtest/gtest.h>

#include "tests/support/capturesink.h"
#include "tests/support/parsercorpus.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/model/tn_verilogdesign.h"

// Each corpus case is compiled from its own argument list, and the test requires exit code 0, no
// error or warning and a design taken from the compiler. Any failure message names the case's
// compilation.
TEST_F(ParserCorpusTest, CleanCompilationsElaborateWithoutMessages) {
    int compilations = 0;
    for (const CorpusCase& c : readParserCompilations()) {
        ++compilations;
        // A new sink for each case keeps one compilation's messages out of the next one's check.
        CaptureSink sink;
        // A fixed first entry comes before the arguments the case builds from its files.
        Tn_StringList list{Port_String("tarn")};
        for (const std::string& a : c.args(c.files)) list.push_back(Port_String(a.c_str()));
        Tn_VerilogCompiler compiler;
        EXPECT_EQ(compiler.compile(list), 0) << c.compilation();
        std::vector<std::string> texts;
        // Only errors and warnings count. Comparing the collected texts with an empty vector
        // prints every offending message when the check fails.
        for (const CaptureSink::Message& m : sink.messages)
            if (m.level == PORT_MSG_ERROR || m.level == PORT_MSG_WARNING) texts.push_back(m.text);
        EXPECT_EQ(texts, std::vector<std::string>{}) << c.compilation();
        EXPECT_TRUE(compiler.takeResult() != nullptr) << c.compilation();
    }
    // Fewer than 30 cases means the corpus was read short, so a nearly empty loop cannot pass.
    EXPECT_GE(compilations, 30);
}
