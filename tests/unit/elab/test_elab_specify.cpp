// Specify blocks: module paths of every form, pulse controls, the twelve
// timing checks, and the checks of each with their exact messages.
#include <stdexcept>

#include "tests/support/elab.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

class Specify : public ElabTest {
protected:
    // A module with ports a, b (inputs), io (inout), y, z (outputs), the
    // given declarations and specify items.
    int compileCell(const std::string& declarations, const std::string& items) {
        // Returns compile's result unchanged; each test expects it to equal the number of error
        // messages it then lists, e.g. 4 for the four texts of
        // PathTermsMustBePortsOfTheirDirection.
        return compile("module c1(input a, b, inout io, output y, z);\n" + declarations + "  specify\n" + items +
                       "  endspecify\nendmodule\n");
    }
    // Throws rather than dereferencing a null design, so a test whose compile built nothing fails
    // with a message; otherwise it gives the module of the first instance under the design root.
    const Tn_VerilogModule* top() const {
        if (!design) throw std::runtime_error("no design");
        return design->root()->ModuleInstance[0]->Module;
    }
};

}  // namespace

// Everything here must pass with no errors and no warnings: empty $setuphold slots, specparams
// built from others (th = tsu / 2), inouts on either side of a path, state-dependent and ifnone
// paths, and an edge list with an &&& condition.
TEST_F(Specify, EveryFormOfPathPulseControlAndTimingCheckIsAccepted) {
    EXPECT_EQ(compileCell("  reg ntfr;\n  wire dref, ddat;\n  assign y = a; assign z = b;\n",
                          "    specparam tpd = 1.5, tsu = 2, th = tsu / 2;\n"
                          "    (a => y) = tpd;\n"
                          "    (a, b *> y, z) = (1, 2);\n"
                          "    (a + => y) = (1, 2, 3);\n"
                          "    (posedge a => (y +: b)) = (1:2:3, 2:3:4);\n"
                          "    (negedge b *> (y, z -: a)) = 1;\n"
                          "    (io => z) = 1;\n"
                          "    (a => io) = 1;\n"
                          "    if (a & ~b) (a => y) = 1;\n"
                          "    if (b == 1'b0) (posedge a => (z : b)) = 2;\n"
                          "    ifnone (a => y) = 3;\n"
                          "    pulsestyle_onevent y;\n"
                          "    pulsestyle_ondetect z;\n"
                          "    showcancelled y, z;\n"
                          "    noshowcancelled io;\n"
                          "    $setup(a, posedge b, tsu, ntfr);\n"
                          "    $hold(posedge b, a, th, ntfr);\n"
                          "    $setuphold(posedge b, a, tsu, th, ntfr, , , dref, ddat);\n"
                          "    $recovery(posedge a, posedge b, 1);\n"
                          "    $removal(posedge a, posedge b, 1, ntfr);\n"
                          "    $recrem(posedge a, posedge b, 1, 1, ntfr, a, b);\n"
                          "    $skew(posedge a, negedge b, 1);\n"
                          "    $timeskew(posedge a, negedge b, 1, ntfr, 1, 0);\n"
                          "    $fullskew(posedge a, negedge b, 1, 2, ntfr, 1'b1, 1'b0);\n"
                          "    $period(posedge a, 10, ntfr);\n"
                          "    $width(negedge a &&& b, 5, 1, ntfr);\n"
                          "    $nochange(posedge a, b, 0, 0, ntfr);\n"
                          "    $setup(a[0], edge [01, x1] b &&& (a == 1'b1), 1);\n"),
              0)
        << ::testing::PrintToString(errors());
    EXPECT_EQ(warnings(), Texts{});
    // One entry per path statement, not per terminal pair, so (a, b *> y, z) counts once among the
    // ten.
    EXPECT_EQ(top()->Path.size(), 10u);
    // Four statements give four entries, although showcancelled names two outputs.
    EXPECT_EQ(top()->PulseControl.size(), 4u);
    // Thirteen, because $setup appears twice and the other eleven check names once each.
    EXPECT_EQ(top()->Tchk.size(), 13u);
}

TEST_F(Specify, ParallelPathsTakeOneTermEachSide) {
    // Each statement gives one error; the one-terminal rule holds for => only, since the same
    // lists written with *> compile cleanly.
    EXPECT_EQ(compileCell("", "    (a, b => y) = 1;\n    (a => y, z) = 1;\n"), 2);
    EXPECT_EQ(errors(), (Texts{loc(3) + "Multiple input terminals are not allowed in parallel (=>) module paths",
                               loc(4) + "Multiple output terminals are not allowed in parallel (=>) module paths"}));
    // The same written as full paths.
    EXPECT_EQ(compileCell("", "    (a, b *> y) = 1;\n    (a *> y, z) = 1;\n"), 0);
}

TEST_F(Specify, PathTermsMustBePortsOfTheirDirection) {
    EXPECT_EQ(compileCell("  wire n;\n",
                          "    (a *> b) = 1;\n"
                          "    (y *> z) = 1;\n"
                          "    (n => y) = 1;\n"
                          "    (posedge a => (y +: n & 1'b0)) = 1;\n"
                          "    pulsestyle_onevent a;\n"),
              4);
    // Pulse controls are checked before the paths; the data source (line 7)
    // need not be a port.
    EXPECT_EQ(errors(), (Texts{loc(8) + "Reference to wire input 'a' is not a module output or inout",
                               loc(4) + "Reference to wire input 'b' is not a module output or inout",
                               loc(5) + "Reference to wire output 'y' is not a module input or inout",
                               loc(6) + "Reference to wire 'n' is not a module input or inout"}));
    // The data source of an edge-sensitive path is any legal expression.
    EXPECT_EQ(compileCell("", "    (posedge a => (y +: nosuch)) = 1;\n"), 2);
    // An unresolved path term gives two messages on one line: the resolution error, then the term
    // error.
    EXPECT_EQ(errors(), (Texts{loc(3) + "Name 'nosuch' could not be resolved",
                               loc(3) + "Illegal module path term expression"}));
    // A bit of a vector port is a port too.
    EXPECT_EQ(compile("module c2(input [1:0] a, output [1:0] y);\n  specify\n    (a[0] => y[1]) = 1;\n"
                      "    (a[1:0] *> y) = 1;\n  endspecify\nendmodule\n"),
              0);
}

TEST_F(Specify, PathConditionsTermsAndDelaysMustBeLegal) {
    // Four items give six errors: each unresolved name, in a condition or in a term, adds two
    // messages, and a delay naming the wire w or the port b adds one.
    EXPECT_EQ(compileCell("  wire w;\n",
                          "    if (nosuch) (a => y) = 1;\n"
                          "    (a => q) = 1;\n"
                          "    (a => y) = w;\n"
                          "    ifnone (a => z) = (1, b);\n"),
              6);
    EXPECT_EQ(errors(), (Texts{loc(4) + "Name 'nosuch' could not be resolved",
                               loc(4) + "Illegal module path condition expression",
                               loc(5) + "Name 'q' could not be resolved", loc(5) + "Illegal module path term expression",
                               loc(6) + "Illegal delay expression in module path",
                               loc(7) + "Illegal delay expression in module path"}));
}

TEST_F(Specify, TimingCheckLimitsAndNotifiers) {
    // Six items give five errors; the last $setup, whose notifier ok is a scalar reg, is accepted.
    // $nochange takes two offsets, so its w is a limit, while w in $period is a notifier. The
    // unresolved notifier nosuch gets only the notifier message.
    EXPECT_EQ(compileCell("  reg [1:0] vec;\n  wire w;\n  reg ok;\n",
                          "    $setup(a, posedge b, a);\n"
                          "    $nochange(posedge b, a, 0, w);\n"
                          "    $hold(posedge b, a, 1, vec);\n"
                          "    $period(posedge b, 10, w);\n"
                          "    $width(posedge b, 10, 0, nosuch);\n"
                          "    $setup(a, posedge b, 1, ok);\n"),
              5);
    EXPECT_EQ(errors(), (Texts{loc(6) + "Timing check limit(s) must be constant",
                               loc(7) + "Timing check limit(s) must be constant",
                               loc(8) + "Timing check notify variable 'vec' must be a scalar reg",
                               loc(9) + "Timing check notify variable 'w' must be a scalar reg",
                               loc(10) + "Timing check notify variable 'nosuch' must be a scalar reg"}));
}

TEST_F(Specify, TimingCheckEventsMustBeLegalPorts) {
    EXPECT_EQ(compileCell("  integer inner;\n  parameter P = 1;\n",
                          "    $setup(inner, posedge b, 1);\n"
                          "    $hold(posedge b, P, 1);\n"
                          "    $hold(posedge clock, a, 1);\n"
                          "    $setup(a, posedge b &&& nosuch, 1);\n"
                          "    $skew(posedge io, negedge y, 1);\n"),
              6);
    EXPECT_EQ(errors(), (Texts{loc(5) + "Specify  timing check variable must be a port",
                               loc(6) + "Specify  timing check variable must be a port",
                               loc(7) + "Name 'clock' could not be resolved",
                               loc(7) + "Illegal timing check event expression",
                               loc(8) + "Name 'nosuch' could not be resolved",
                               loc(8) + "Illegal timing check event condition expression"}));
    // Nets and regs of the module are checked as ports are (bus models
    // time their internal events).
    EXPECT_EQ(compileCell("  wire w;\n  reg r;\n", "    $setup(posedge w, negedge r &&& w, 1);\n"), 0);
}

TEST_F(Specify, FurtherArgumentsByCheckType) {
    // Six items give seven errors: one each, except two for nosuch. Slots are positional, so the
    // reg r is the delayed reference in the first $setuphold and the delayed data in the second.
    // The first test accepts constant flags and wire delayed signals.
    EXPECT_EQ(compileCell("  reg n, r;\n",
                          "    $width(posedge a, 5, b);\n"
                          "    $setuphold(posedge a, b, 1, 1, n, , , r, );\n"
                          "    $setuphold(posedge a, b, 1, 1, n, , , , r);\n"
                          "    $recrem(posedge a, posedge b, 1, 1, n, nosuch, );\n"
                          "    $fullskew(posedge a, negedge b, 1, 1, , a);\n"
                          "    $timeskew(posedge a, negedge b, 1, , 1, b);\n"),
              7);
    EXPECT_EQ(errors(), (Texts{loc(4) + "Illegal threshold expression",
                               loc(5) + "Delayed reference signal must be a net lvalue",
                               loc(6) + "Delayed data signal must be a net lvalue",
                               loc(7) + "Name 'nosuch' could not be resolved",
                               loc(7) + "Illegal optional timestamp condition expression",
                               loc(8) + "Illegal event based flag expression",
                               loc(9) + "Illegal remain active flag expression"}));
}

TEST_F(Specify, ConditionsBesideAnExplicitConditionAreWarnings) {
    // No errors. Here an &&& on the reference event warns against the timestamp slot, and an &&&
    // on the data event warns against the timecheck slot. The third item has no &&&, so both of
    // its conditions pass silently.
    EXPECT_EQ(compileCell("  reg n;\n",
                          "    $setuphold(posedge a &&& b, a, 1, 1, n, b, );\n"
                          "    $recrem(posedge a, posedge b &&& a, 1, 1, n, , b);\n"
                          "    $setuphold(posedge a, b, 1, 1, n, b, a);\n"),
              0);
    EXPECT_EQ(warnings(),
              (Texts{loc(4) + "Optional timestamp condition specified with explicit condition already in effect",
                     loc(5) + "Optional timecheck condition specified with explicit condition already in effect"}));
}

TEST_F(Specify, ItemsAreCheckedInEveryDefinitionUsed) {
    // A definition instantiated twice with the same parameters reports once.
    EXPECT_EQ(compile("module c1(input a, output y);\n  specify\n    (a => a) = 1;\n  endspecify\nendmodule\n"
                      "module top;\n  wire a, y;\n  c1 u1 (a, y);\n  c1 u2 (a, y);\nendmodule\n"),
              1);
    EXPECT_EQ(errors(), Texts{loc(3) + "Reference to wire input 'a' is not a module output or inout"});
}
