// `tarn eval -2005` computes $clog2 as Icarus Verilog does
// (tests/data/eval/clog2.tsv, written by clog2.py there: zero, one, powers of
// two and their neighbours up to 2**100, random wide values).
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/testfiles.h"

TEST(TarnEval2005, Clog2AgreesWithIcarusVerilog) {
    std::ifstream in(TARN_TEST_DATA "/eval/clog2.tsv");
    ASSERT_TRUE(in);
    std::vector<std::vector<std::string>> rows;
    std::string line, command = "-q eval -2005";
    while (std::getline(in, line)) {
        rows.push_back(split(line, '\t'));
        ASSERT_EQ(rows.back().size(), 2u) << line;
        std::string arg = "$clog2(" + rows.back()[0] + ")", quoted = "'";
        for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " " + quoted + "'";
    }
    ASSERT_GE(rows.size(), 100u);
    CommandResult r = runTarn(command);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = split(r.out, '\n');
    ASSERT_EQ(out.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The decimal value is the last field of each line.
        const std::string decimal = out[i].substr(out[i].rfind(' ') + 1);
        EXPECT_EQ(decimal, rows[i][1]) << "$clog2(" << rows[i][0] << "): " << out[i];
    }
    // Without -2005 the function is unknown.
    r = runTarn("eval '$clog2(4)'");
    EXPECT_EQ(r.out, "null\n");
    EXPECT_NE(r.err.find("Illegal call to unknown system function '$clog2'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("note: accepted with -2005"), std::string::npos) << r.err;
}
