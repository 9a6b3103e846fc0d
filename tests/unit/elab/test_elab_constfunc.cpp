// Constant functions: their values against Icarus Verilog, the rules they
// keep, and the bounds of one evaluation.
#include <pthread.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <type_traits>

#include "tests/support/elab.h"
#include "verilog/check/tn_verilogconstfuncinterpreter.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

class ConstFunc : public ElabTest {
protected:
    // Puts all three interpreter limits back to zero after each test. The limits are set through
    // static calls on the interpreter class, not on the fixture, so a bound lowered by one test
    // would otherwise still hold in the tests that run after it.
    void TearDown() override { Tn_VerilogConstFuncInterpreter::setLimits(0, 0, 0); }

    // The parameter at a dotted path below the top instance named top.
    const Tn_VerilogParameter* parameter(const std::string& path) const {
        // Gives null when there is no design or no root, as after a compilation that failed, so
        // the callers can report a missing parameter instead of crashing.
        if (!design || !design->root()) return nullptr;
        // Finds the root's instance named "top". The loop does not stop at a match, so if several
        // instances have that name, the last one wins.
        const Tn_VerilogModule* m = nullptr;
        for (const Tn_VerilogModuleInstance* i : design->root()->ModuleInstance)
            if (i && i->Name.str().str() == "top") m = i->Module;
        // Every part of the path but the last names an instance, and each step moves into that
        // instance's module. For "a.b.P" the walk is top, then a, then b, and P is looked up in
        // b's module; for a bare "P" there is no step and the lookup is in top's module. An
        // instance name not found makes m null, which ends the walk.
        std::vector<std::string> parts = split(path, '.');
        for (size_t k = 0; m && k + 1 < parts.size(); ++k) {
            const Tn_VerilogModule* next = nullptr;
            for (const Tn_VerilogModuleInstance* i : m->ModuleInstance)
                if (i && i->Name.str().str() == parts[k]) next = i->Module;
            m = next;
        }
        if (!m) return nullptr;
        // Returns the first parameter of the reached module whose name is the path's last part.
        for (const Tn_VerilogParameter* p : m->Parameter)
            if (p && p->Name.str().str() == parts.back()) return p;
        return nullptr;
    }

    // The bits of a parameter, or what is wrong.
    std::string bits(const std::string& path) const {
        const Tn_VerilogParameter* p = parameter(path);
        if (!p) return "<no parameter " + path + ">";
        // The value's text must split on spaces into exactly four fields, and the third one is
        // returned. Any other shape is returned whole in angle brackets, so a failed comparison
        // shows what was actually printed.
        const std::vector<std::string> f = split(Tn_VerilogValue::evalText(p->value()).str(), ' ');
        return f.size() == 4 ? f[2] : "<" + Tn_VerilogValue::evalText(p->value()).str() + ">";
    }
};

const char* const kLoopForever =
    "module top;\n"
    "  function integer spin;\n"
    "    input integer n;\n"
    "    begin\n"
    "      spin = 0;\n"
    "      while (n > 0) spin = spin + 1;\n"
    "    end\n"
    "  endfunction\n"
    "  parameter P = spin(1);\n"
    "endmodule\n";

}  // namespace

TEST_F(ConstFunc, CrossCheckWithIcarusVerilog) {
    std::ifstream in(TARN_TEST_DATA "/constfunc/expected.tsv");
    ASSERT_TRUE(in) << "missing tests/data/constfunc/expected.tsv";
    std::string line, current;
    int values = 0, differ = 0;
    std::set<std::string> cases;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = split(line, '\t');
        // Each line has either three or five tab-separated fields. The first is the case file, the
        // second the parameter path, and the third the value Icarus Verilog gives. A five-field
        // line puts the value expected here in the fourth field.
        ASSERT_TRUE(f.size() == 3 || f.size() == 5) << line;
        // A case is compiled only when the first field changes. Its lines must therefore be
        // consecutive, and every value on them is checked against that one compilation.
        if (f[0] != current) {
            current = f[0];
            cases.insert(current);
            const std::string source = readFile(TARN_TEST_DATA "/constfunc/cases/" + current);
            std::vector<std::string> args{"-top", "top"};
            const std::string marker = "// args: ";
            // A first source line that begins with "// args: " adds its words after "-top top".
            // Empty words left by repeated spaces are dropped.
            if (source.compare(0, marker.size(), marker) == 0)
                for (const std::string& a : split(source.substr(marker.size(), source.find('\n') - marker.size()), ' '))
                    if (!a.empty()) args.push_back(a);
            EXPECT_EQ(compile(source, args), 0) << current;
            EXPECT_EQ(errors(), Texts{}) << current;
        }
        ++values;
        // A five-field line marks a value where Icarus Verilog differs. The test then expects the
        // fourth field, and the failure message still shows Icarus's value from the third.
        if (f.size() == 5) ++differ;
        EXPECT_EQ(bits(f[1]), f.size() == 5 ? f[3] : f[2]) << current << " " << f[1] << "\n  iverilog: " << f[2];
    }
    EXPECT_GE(cases.size(), 30u);
    // Prints the number of cases, values and differing values next to gtest's own output, in its
    // bracket style.
    std::cout << "[          ] " << cases.size() << " cases, " << values << " values, " << differ
              << " where Icarus Verilog is wrong\n";
}

TEST_F(ConstFunc, ValuesFollowOverrides) {
    const std::string source =
        "module top;\n"
        "  parameter N = 4;\n"
        "  function integer fact;\n"
        "    input integer n;\n"
        "    for (fact = 1; n > 1; n = n - 1) fact = fact * n;\n"
        "  endfunction\n"
        "  localparam F = fact(N);\n"
        "endmodule\n";
    // The local parameter is computed again for each copy from that copy's own N. Factorial 4 is
    // 24, and -GN=6 gives 720. In w, #(.N(5)) gives 120, and the defparam N = 3 gives 6.
    EXPECT_EQ(clean(source, {"-top", "top"}), "top (top) N=4 F=24\n");
    EXPECT_EQ(clean(source, {"-top", "top", "-GN=6"}), "top (top) N=6 F=720\n");
    EXPECT_EQ(clean(source + "module w; top #(.N(5)) a(); top b(); defparam b.N = 3; endmodule\n", {"-top", "w"}),
              "w (w)\n  a (top) N=5 F=120\n  b (top) N=3 F=6\n");
}

TEST_F(ConstFunc, EndlessLoopStopsAtTheStatementBound) {
    // Sets only the bound for one call. The endless loop then stops with one error at its while
    // statement, which names the bound of 10000.
    Tn_VerilogConstFuncInterpreter::setLimits(10000, 0);
    EXPECT_EQ(compile(kLoopForever, {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(6) + "Constant function 'spin' did not finish within 10000 statements"});
}

TEST_F(ConstFunc, DefaultStatementBound) {
    EXPECT_EQ(compile(kLoopForever, {"-top", "top"}), 1);
    // Sets no limit, so the built-in bound applies. Only the problem identifier is checked, so the
    // test does not depend on that bound's number.
    EXPECT_EQ(problems(), Texts{"ConstantFunctionTooLong"});
}

// Many calls, each far inside the bound of one call, add up to the bound of
// the compilation: the call that reaches it stops with one error, and later
// calls are refused without more messages.
TEST_F(ConstFunc, CallsOfACompilationShareOneStatementBound) {
    // sum(n) adds 0 through n-1, which is n(n-1)/2. The eight generate elements call sum(20)
    // through sum(27), giving 190 to 351, and T = sum(30) = 435. That makes nine calls in one
    // compilation.
    const std::string source =
        "module top;\n"
        "  function integer sum;\n"
        "    input integer n;\n"
        "    integer k;\n"
        "    begin\n"
        "      sum = 0;\n"
        "      for (k = 0; k < n; k = k + 1) sum = sum + k;\n"
        "    end\n"
        "  endfunction\n"
        "  genvar i;\n"
        "  generate for (i = 0; i < 8; i = i + 1) begin : g\n"
        "    localparam S = sum(20 + i);\n"
        "  end endgenerate\n"
        "  parameter T = sum(30);\n"
        "endmodule\n";
    const std::string tree =
        "top (top) T=435\n  g[0] S=190\n  g[1] S=210\n  g[2] S=231\n  g[3] S=253\n"
        "  g[4] S=276\n  g[5] S=300\n  g[6] S=325\n  g[7] S=351\n";
    // Each call fits within 200 statements, and the third limit is zero. The compilation then
    // runs, and its total is counted.
    Tn_VerilogConstFuncInterpreter::setLimits(200, 0, 0);
    EXPECT_EQ(clean(source, {"-top", "top"}), tree);
    const uint64_t total = Tn_VerilogConstFuncInterpreter::compilationStatements();
    // The nine calls together run more than four times the bound for one call. This shows that the
    // shared bound at the next step is far above what any single call may use.
    ASSERT_GT(total, 4 * 200u);

    // A compilation bound of exactly the total still passes, and the counter ends on that total,
    // so reaching the bound is allowed.
    Tn_VerilogConstFuncInterpreter::setLimits(200, 0, total);
    EXPECT_EQ(clean(source, {"-top", "top"}), tree);
    EXPECT_EQ(Tn_VerilogConstFuncInterpreter::compilationStatements(), total);

    Tn_VerilogConstFuncInterpreter::setLimits(200, 0, total - 1);
    EXPECT_EQ(compile(source, {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(5) + "Constant function 'sum' exceeds the " + std::to_string(total - 1) +
                              " statements that constant functions may execute in one compilation"});
    // The next compilation counts afresh.
    Tn_VerilogConstFuncInterpreter::setLimits(200, 0, total);
    EXPECT_EQ(clean(source, {"-top", "top"}), tree);
}

TEST_F(ConstFunc, UnboundedRecursionStopsAtTheDepthBound) {
    const std::string source =
        "module top;\n"
        "  function automatic integer down;\n"
        "    input integer n;\n"
        "    down = down(n + 1);\n"
        "  endfunction\n"
        "  parameter P = down(0);\n"
        "endmodule\n";
    EXPECT_EQ(compile(source, {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Constant function 'down' calls nest deeper than 1000 levels"});
    // Just within the bound it runs.
    EXPECT_EQ(clean("module top;\n"
                    "  function automatic integer depth;\n"
                    "    input integer n;\n"
                    "    depth = n == 0 ? 0 : 1 + depth(n - 1);\n"
                    "  endfunction\n"
                    "  parameter P = depth(999);\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top) P=999\n");
}

// A caller's thread with little stack: the recursion stops before the stack
// runs out, with the depth it reached.
TEST_F(ConstFunc, UnboundedRecursionOnASmallStackStopsBeforeItRunsOut) {
    const std::string source =
        "module top;\n"
        "  function automatic integer down;\n"
        "    input integer n;\n"
        "    down = down(n + 1);\n"
        "  endfunction\n"
        "  parameter P = down(0);\n"
        "endmodule\n";
    // A pthread entry point takes one void pointer. Call therefore carries the fixture, the source
    // and the result. errors starts at -1, so if the thread never ran the compilation, the check
    // for 1 fails.
    typedef std::remove_pointer_t<decltype(this)> Self;
    struct Call {
        Self* test;
        const std::string* source;
        int errors;
    } call{this, &source, -1};
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    // The thread gets 512 << 10 bytes, which is 512 KiB of stack.
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 512 << 10), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attr,
                  [](void* p) -> void* {
                      Call& c = *static_cast<Call*>(p);
                      c.errors = c.test->compile(*c.source, {"-top", "top"});
                      return nullptr;
                  },
                  &call),
              0);
    // The join comes before call and source are read, and before they go out of scope. The thread
    // writes call.errors and reads source through pointers.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_EQ(call.errors, 1);
    ASSERT_EQ(errors().size(), 1u);
    const std::string prefix = loc(4) + "Constant function 'down' calls nest deeper than ";
    EXPECT_EQ(errors()[0].compare(0, prefix.size(), prefix), 0) << errors()[0];
    // The number right after the fixed prefix is the depth the recursion reached. It must lie
    // strictly between 10 and 1000: below the fixed depth bound, yet not at once.
    const int depth = std::atoi(errors()[0].c_str() + prefix.size());
    EXPECT_GT(depth, 10);
    EXPECT_LT(depth, 1000);
}

TEST_F(ConstFunc, DeepStatementNestingAtTheParserBound) {
    // Statements nested as deep as the parser takes them run without deep
    // C++ recursion.
    const int depth = 990;
    std::string body;
    // Builds 990 nested if statements around one assignment. With n = 41 every condition holds, so
    // deep becomes 42.
    for (int i = 0; i < depth; ++i) body += "if (n > 0) ";
    body += "deep = n + 1;\n";
    std::string source = "module top;\n  function integer deep;\n    input integer n;\n    begin deep = 0;\n" + body +
                         "    end\n  endfunction\n  parameter P = deep(41);\nendmodule\n";
    EXPECT_EQ(clean(source, {"-top", "top"}), "top (top) P=42\n");
}

TEST_F(ConstFunc, RulesOfConstantFunctions) {
    // Of the five functions, three break the rules, and compile's result is compared with 3.
    // reads_reg reads the module's reg r, calls_random calls $random, and hier uses the
    // hierarchical name top.r. Reading the parameter K and calling plain for a wire's value are
    // allowed.
    EXPECT_EQ(compile("module top;\n"
                      "  reg r;\n"
                      "  parameter K = 3;\n"
                      "  function integer reads_reg;\n"
                      "    input integer n;\n"
                      "    reads_reg = n + r;\n"
                      "  endfunction\n"
                      "  function integer reads_param;\n"
                      "    input integer n;\n"
                      "    reads_param = n + K;\n"
                      "  endfunction\n"
                      "  function integer calls_random;\n"
                      "    input integer n;\n"
                      "    calls_random = $random + n;\n"
                      "  endfunction\n"
                      "  function integer plain;\n"
                      "    input integer n;\n"
                      "    plain = n;\n"
                      "  endfunction\n"
                      "  function integer hier;\n"
                      "    input integer n;\n"
                      "    hier = top.r;\n"
                      "  endfunction\n"
                      "  localparam A = reads_reg(1);\n"
                      "  localparam B = reads_param(1);\n"
                      "  localparam C = calls_random(1);\n"
                      "  localparam D = hier(1);\n"
                      "  wire [7:0] w = plain(1);\n"
                      "endmodule\n",
                      {"-top", "top"}),
              3);
    // The errors of the rules stop elaboration before any parameter is evaluated.
    EXPECT_EQ(errors(),
              (Texts{loc(6) + "Non-local identifier 'r' may not be used in a constant function (Verilog 1364-2001 LRM 10.3.5).",
                     loc(14) + "System function  may not be used in a constant functions.",
                     loc(22) + "Non-local identifier 'top.r' may not be used in a constant functions."}));
}

TEST_F(ConstFunc, CallsOnlyConstantFunctions) {
    // A constant function may call another constant function, and the same function may also be
    // called directly. Both local parameters compile with no error.
    EXPECT_EQ(compile("module top;\n"
                      "  function integer helper;\n"
                      "    input integer n;\n"
                      "    helper = n;\n"
                      "  endfunction\n"
                      "  function integer outer;\n"
                      "    input integer n;\n"
                      "    outer = helper(n) + 1;\n"
                      "  endfunction\n"
                      "  localparam A = outer(1);\n"
                      "  localparam B = helper(2);\n"
                      "endmodule\n",
                      {"-top", "top"}),
              0);
}

TEST_F(ConstFunc, NotInGenerateScopes) {
    EXPECT_EQ(compile("module top;\n"
                      "  generate\n"
                      "    if (1) begin : g\n"
                      "      function integer f;\n"
                      "        input integer n;\n"
                      "        f = n;\n"
                      "      endfunction\n"
                      "      localparam A = f(1);\n"
                      "    end\n"
                      "  endgenerate\n"
                      "endmodule\n",
                      {"-top", "top"}),
              1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Constant function declarations in generate scope are illegal (Verilog 1364-2001 LRM 10.3.5)."});
    // A name no function of the module or its generate regions declares.
    EXPECT_EQ(compile("module top;\n  parameter P = nosuch(1);\nendmodule\n", {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(1) + "External function may not be used in a constant expression."});
}

TEST_F(ConstFunc, LocalMemories) {
    // m[k] = 5k for k from 0 to 3, so m[1] + m[3] = 5 + 15 = 20. m[2] is 10, not x, and adds
    // nothing. After the loop k = 4: writing m[9] outside 0:3 changes nothing, and reading m[7]
    // gives x, which adds 1000. The total is 1020.
    EXPECT_EQ(clean("module top;\n"
                    "  function integer f;\n"
                    "    input integer n;\n"
                    "    reg [7:0] m [0:3];\n"
                    "    integer k;\n"
                    "    begin\n"
                    "      for (k = 0; k < 4; k = k + 1) m[k] = n * k;\n"
                    "      m[k + 5] = 8'hff;\n"
                    "      f = m[1] + m[3] + (m[2] === 8'bx ? 100 : 0) + (m[k + 3] === 8'bx ? 1000 : 0);\n"
                    "    end\n"
                    "  endfunction\n"
                    "  parameter P = f(5);\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top) P=1020\n");
}

// Bits of memory words as targets, in both range directions; an index
// outside the word writes nothing (Icarus computes 1329 at run time).
TEST_F(ConstFunc, BitsOfLocalMemoryWords) {
    // m[0] gets bit 3 (8) and bits 7:6 (192), which is 200. r counts from 0:7, so bit 0 is its top
    // bit (128), and r[1][6 +: 2] = 2'b01 puts the 1 in bit 7, the lowest (1), which is 129.
    // m[1][9] lies outside the word, so m[1] stays x and adds 1000. The total is 1329.
    EXPECT_EQ(clean("module top;\n"
                    "  function integer f;\n"
                    "    input integer n;\n"
                    "    reg [7:0] m [0:1];\n"
                    "    reg [0:7] r [0:1];\n"
                    "    begin\n"
                    "      m[0] = 0; r[1] = 0;\n"
                    "      m[0][3] = 1'b1;\n"
                    "      m[0][7:6] = 2'b11;\n"
                    "      r[1][0] = 1'b1;\n"
                    "      r[1][6 +: 2] = 2'b01;\n"
                    "      m[1][n] = 1'b1;\n"
                    "      f = m[0] + r[1] + (m[1] === 8'bx ? 1000 : 0);\n"
                    "    end\n"
                    "  endfunction\n"
                    "  parameter P = f(9);\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top) P=1329\n");
}

TEST_F(ConstFunc, WhatCannotRunIsReportedOnce) {
    // A fork is beyond the interpreter: the parameter gets no value, and
    // says so once, where the function stopped.
    EXPECT_EQ(compile("module top;\n"
                      "  function integer f;\n"
                      "    input integer n;\n"
                      "    begin\n"
                      "      f = 0;\n"
                      "      fork f = n; join\n"
                      "    end\n"
                      "  endfunction\n"
                      "  parameter P = f(4);\n"
                      "  parameter Q = f(5);\n"
                      "endmodule\n",
                      {"-top", "top"}),
              1);
    EXPECT_EQ(errors(), Texts{loc(6) + " Unable to evaluate constant function 'f'"});
}

TEST_F(ConstFunc, TheStatementBoundItselfIsAllowed) {
    // A block is one step for each statement it starts and one to end; each
    // assignment is one: a block of k assignments takes 2k + 1 steps.
    auto source = [](int k) {
        // f starts at n and gains 1 for each of the k - 1 following lines. With n = 4 the result
        // is 3 + k.
        std::string body = "      f = n;\n";
        for (int i = 1; i < k; ++i) body += "      f = f + 1;\n";
        return "module top;\n"
               "  function integer f;\n"
               "    input integer n;\n"
               "    begin\n" +
               body +
               "    end\n"
               "  endfunction\n"
               "  parameter P = f(4);\n"
               "endmodule\n";
    };
    for (int k : {3, 5}) {
        // k = 3 takes 7 steps and gives P = 6; k = 5 takes 11 steps and gives P = 8. In both cases
        // a bound of exactly that many steps passes and one less fails. This pins the step count,
        // not just an upper bound.
        const uint64_t steps = 2 * static_cast<uint64_t>(k) + 1;
        Tn_VerilogConstFuncInterpreter::setLimits(steps, 0);
        EXPECT_EQ(clean(source(k), {"-top", "top"}), "top (top) P=" + std::to_string(3 + k) + "\n") << k;
        Tn_VerilogConstFuncInterpreter::setLimits(steps - 1, 0);
        EXPECT_EQ(compile(source(k), {"-top", "top"}), 1) << k;
        EXPECT_EQ(problems(), Texts{"ConstantFunctionTooLong"}) << k;
    }
}
