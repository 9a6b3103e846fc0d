// Compiles Verilog the way `tarn compile` does (parse, then elaborate) with
// every message captured, and shows what was elaborated as `tarn tree` does.
#ifndef TARN_TESTS_ELAB_H
#define TARN_TESTS_ELAB_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "verilog/model/tn_verilogdesign.h"

class ElabTest : public ::testing::Test {
protected:
    typedef std::vector<std::string> Texts;

    // Writes source to t.v and compiles it with the further arguments; the
    // number of errors. The design is kept when there were none.
    int compile(const std::string& source, const std::vector<std::string>& args = {});
    // The hierarchy as tarn tree prints it; empty without a design.
    std::string tree() const;
    std::string counts() const;
    // compile, expecting no error and no warning; the tree.
    std::string clean(const std::string& source, const std::vector<std::string>& args = {});

    // Error and warning texts without the final newline.
    Texts errors() const;
    Texts warnings() const;
    // Message identifiers of errors and warnings, in order.
    Texts problems() const;
    // The location prefix of messages about a line of t.v.
    std::string loc(int line) const { return "\"" + (dir / "t.v") + "\" line " + std::to_string(line) + " "; }

    TempDir dir;
    CaptureSink sink;
    std::unique_ptr<Tn_VerilogDesign> design;
};

#endif
