// Integer and string properties of design objects: object types of every
// class a small design reaches, the enumerated answers, sizes and bounds in
// both range directions, forwarding, the error record and the string ring.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>

#include "access/tn_vpinodehandle.h"
#include "access/tn_vpinodequery.h"
#include "tests/support/capturesink.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/vpi.h"
#include "tests/support/vpinodes.h"
#include "tests/support/vpiwalk.h"
#include "verilog/model/tn_verilognodes.h"

namespace V = Tn_Verilog;

namespace {

// One construct a line, so that tests find nodes by class and line.
const char* kDesign =
    "`timescale 1ns/10ps\n"                                                   // 1
    "primitive myudp(o, a, b);\n"                                             // 2
    "  output o; input a, b;\n"                                               // 3
    "  table\n"                                                               // 4
    "    0 ? : 0;\n"                                                          // 5
    "    1 ? : 1;\n"                                                          // 6
    "  endtable\n"                                                            // 7
    "endprimitive\n"                                                          // 8
    "module leaf(a, b); input [7:0] a; output b;\n"                           // 9
    "  assign b = ^a;\n"                                                      // 10
    "  specify\n"                                                             // 11
    "    specparam D = 2;\n"                                                  // 12
    "    (a *> b) = (1:2:3);\n"                                               // 13
    "    $setup(a, posedge b, 1);\n"                                          // 14
    "  endspecify\n"                                                          // 15
    "endmodule\n"                                                             // 16
    "module top;\n"                                                           // 17
    "  wire [7:0] wd;\n"                                                      // 18
    "  wire [0:7] wa;\n"                                                      // 19
    "  reg r; reg signed [3:0] rs;\n"                                         // 20
    "  integer i; time t; real re; event ev;\n"                               // 21
    "  tri1 t1; wand wn; trireg (large) tr; supply0 s0;\n"                    // 22
    "  reg [7:0] mem [0:3];\n"                                                // 23
    "  parameter P = 8'hA5; localparam L = 3.5; parameter S = \"hi\";\n"      // 24
    "  and g1(t1, r, r); nmos sw1(wn, r, r); myudp u1(s0, r, r);\n"           // 25
    "  leaf la(.a(wd), .b());\n"                                              // 26
    "  assign (strong0, weak1) t1 = wd[3];\n"                                 // 27
    "  function [3:0] f; input x; f = x; endfunction\n"                       // 28
    "  task tk; begin end endtask\n"                                          // 29
    "  initial begin : nb r = 1; #1 r <= 0; end\n"                            // 30
    "  always @(posedge r or negedge rs[0]) casez (r) 1: ; default: r = ~r; endcase\n"  // 31
    "  initial fork join\n"                                                   // 32
    "  initial if (r) r = 0; else r = 1;\n"                                   // 33
    "  initial i = wd + wa * 2;\n"                                            // 34
    "  initial i = f(r);\n"                                                   // 35
    "  genvar k;\n"                                                           // 36
    "  generate for (k = 0; k < 2; k = k + 1) begin : gl wire w; end endgenerate\n"  // 37
    "endmodule\n";                                                            // 38

// Each test gets a new fixture, so kDesign is compiled again for it, and no error record or string
// result carries over from another test. Tests that need other source build their own VpiDesign
// beside d.
class VpiProperties : public ::testing::Test {
protected:
    VpiProperties() : d(kDesign) {}
    Tn_Vpi& vpi() { return d.vpi(); }
    Tn_VpiHandlePtr of(int32_t type, int32_t line = 0) { return vpiHandleOf(d.vpi(), type, line); }
    // Yields vpiType of that node. A class with no object type answers -1, as the DriveStrength
    // case below shows.
    int32_t typeOf(int32_t nodeType, int32_t line = 0) { return d.get(vpiType, of(nodeType, line)); }
    // The error record after the last call: message, level, file, line.
    s_vpi_error_info info() {
        // chk_error fills e from the record of the last call, so info() must be read right after
        // the call under test; the next call replaces or clears that record.
        s_vpi_error_info e;
        vpi().chk_error(&e);
        return e;
    }
    // Holds kDesign's compiled design and the helpers get, str, at, error and file that every
    // fixture test goes through.
    VpiDesign d;
};

// The other fixture tests assume a clean compile. With errors here, their failures would say
// little.
TEST_F(VpiProperties, DesignCompiles) { ASSERT_EQ(vpi().error_count(), 0); }

TEST_F(VpiProperties, ObjectTypesOfDeclarations) {
    EXPECT_EQ(d.get(vpiType, d.at("top.r")), vpiReg);
    EXPECT_EQ(d.get(vpiType, d.at("top.i")), vpiIntegerVar);
    EXPECT_EQ(d.get(vpiType, d.at("top.t")), vpiTimeVar);
    EXPECT_EQ(d.get(vpiType, d.at("top.re")), vpiRealVar);
    EXPECT_EQ(d.get(vpiType, d.at("top.ev")), vpiNamedEvent);
    EXPECT_EQ(d.get(vpiType, d.at("top.wd")), vpiNet);
    EXPECT_EQ(d.get(vpiType, d.at("top.mem")), vpiRegArray);
    EXPECT_EQ(d.get(vpiType, d.at("top.P")), vpiParameter);
    EXPECT_EQ(d.get(vpiType, d.at("top.L")), vpiParameter);
    // A genvar has no standard object type and answers a type of the tnVpi range.
    EXPECT_EQ(d.get(vpiType, d.at("top.k")), tnVpiGenVar);
    EXPECT_EQ(d.get(vpiType, d.at("top.f")), vpiFunction);
    EXPECT_EQ(d.get(vpiType, d.at("top.tk")), vpiTask);
    EXPECT_EQ(d.get(vpiType, d.at("top.nb")), vpiNamedBegin);
    EXPECT_EQ(d.get(vpiType, d.at("top.la")), vpiModule);
    EXPECT_EQ(typeOf(V::IODeclaration, 9), vpiIODecl);
    EXPECT_EQ(typeOf(V::Port, 9), vpiPort);
    EXPECT_EQ(typeOf(V::SpecParam, 12), vpiSpecParam);
    EXPECT_EQ(typeOf(V::UdpDefn), vpiUdpDefn);
    EXPECT_EQ(typeOf(V::TableEntry, 5), vpiTableEntry);
}

TEST_F(VpiProperties, ObjectTypesOfPrimitivesProcessesAndStatements) {
    EXPECT_EQ(d.get(vpiType, d.at("top.g1")), vpiGate);
    EXPECT_EQ(d.get(vpiType, d.at("top.sw1")), vpiSwitch);
    EXPECT_EQ(d.get(vpiType, d.at("top.u1")), vpiUdp);
    EXPECT_EQ(typeOf(V::ContAssign, 27), vpiContAssign);
    EXPECT_EQ(typeOf(V::Initial, 30), vpiInitial);
    EXPECT_EQ(typeOf(V::Always, 31), vpiAlways);
    EXPECT_EQ(typeOf(V::BlockingAssign, 30), vpiAssignment);
    EXPECT_EQ(typeOf(V::NonBlockingAssign, 30), vpiAssignment);
    EXPECT_EQ(typeOf(V::DelayControl, 30), vpiDelayControl);
    EXPECT_EQ(typeOf(V::EventControl, 31), vpiEventControl);
    EXPECT_EQ(typeOf(V::Case, 31), vpiCase);
    EXPECT_EQ(typeOf(V::CaseItem, 31), vpiCaseItem);
    EXPECT_EQ(typeOf(V::NullStatement, 31), vpiNullStmt);
    EXPECT_EQ(typeOf(V::BlockStatement, 29), vpiBegin);
    EXPECT_EQ(typeOf(V::BlockStatement, 32), vpiFork);
    EXPECT_EQ(typeOf(V::If, 33), vpiIfElse);
    EXPECT_EQ(typeOf(V::Path, 13), vpiModPath);
    EXPECT_EQ(typeOf(V::Tchk, 14), vpiTchk);
    EXPECT_EQ(typeOf(V::TchkTerm, 14), vpiTchkTerm);
    EXPECT_EQ(typeOf(V::PathTerm, 13), vpiPathTerm);
    EXPECT_EQ(typeOf(V::Generate, 37), tnVpiGenerateScope);
    EXPECT_EQ(typeOf(V::GenerateFor, 37), tnVpiGenerateFor);
    EXPECT_EQ(typeOf(V::GenerateArray, 37), tnVpiGenerateScopeArray);
    EXPECT_EQ(typeOf(V::PortConnection, 26), tnVpiPortConnection);
    EXPECT_EQ(typeOf(V::TermConnection, 25), vpiPrimTerm);
    EXPECT_EQ(typeOf(V::DriveStrength, 27), -1);  // not an object of its own
}

TEST_F(VpiProperties, ObjectTypesOfExpressions) {
    EXPECT_EQ(typeOf(V::BinaryOp, 34), vpiOperation);
    EXPECT_EQ(typeOf(V::UnaryOp, 31), vpiOperation);
    EXPECT_EQ(typeOf(V::UnaryEventOp, 31), vpiOperation);
    EXPECT_EQ(typeOf(V::EventOrOp, 31), vpiOperation);
    EXPECT_EQ(typeOf(V::IntegerConst, 34), vpiConstant);
    EXPECT_EQ(typeOf(V::VectorConst, 24), vpiConstant);
    EXPECT_EQ(typeOf(V::UserFunctionCall, 35), vpiFuncCall);
    EXPECT_EQ(typeOf(V::BitSelect, 27), vpiBitSelect);
    // A name is what it names; a named block statement is its block.
    EXPECT_EQ(typeOf(V::SimpleName, 34), vpiIntegerVar);
    EXPECT_EQ(typeOf(V::NamedBlockStatement, 30), vpiNamedBegin);
    EXPECT_EQ(d.str(vpiFullName, of(V::NamedBlockStatement, 30)), "top.nb");
}

TEST_F(VpiProperties, EnumeratedAnswers) {
    EXPECT_EQ(d.get(vpiNetType, d.at("top.wd")), vpiWire);
    EXPECT_EQ(d.get(vpiNetType, d.at("top.t1")), vpiTri1);
    EXPECT_EQ(d.get(vpiNetType, d.at("top.wn")), vpiWand);
    EXPECT_EQ(d.get(vpiNetType, d.at("top.tr")), vpiTriReg);
    EXPECT_EQ(d.get(vpiNetType, d.at("top.s0")), vpiSupply0);
    EXPECT_EQ(d.get(vpiChargeStrength, d.at("top.tr")), vpiLargeCharge);
    // wd is a plain wire with no charge strength and answers 0. Asking a reg for a net type fails
    // with -1 and the get error message.
    EXPECT_EQ(d.get(vpiChargeStrength, d.at("top.wd")), 0);
    EXPECT_EQ(d.get(vpiNetType, d.at("top.r")), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get: No such property");

    EXPECT_EQ(d.get(vpiPrimType, d.at("top.g1")), vpiAndPrim);
    EXPECT_EQ(d.get(vpiPrimType, d.at("top.sw1")), vpiNmosPrim);
    // myudp's table rows have only inputs and an output, with no current-state column, so both the
    // instance and the definition answer vpiCombPrim.
    EXPECT_EQ(d.get(vpiPrimType, d.at("top.u1")), vpiCombPrim);
    EXPECT_EQ(d.get(vpiPrimType, of(V::UdpDefn)), vpiCombPrim);
    // g1 has three terminals (t1, r, r). The UDP definition answers 2 though it has three ports o,
    // a and b, so its size counts only the inputs.
    EXPECT_EQ(d.get(vpiSize, d.at("top.g1")), 3);
    EXPECT_EQ(d.get(vpiSize, of(V::UdpDefn)), 2);
    // g1 declares no strength and still answers strong drive for strength 0.
    EXPECT_EQ(d.get(vpiStrength0, d.at("top.g1")), vpiStrongDrive);

    Tn_VpiHandlePtr assign = of(V::ContAssign, 27);
    EXPECT_EQ(d.get(vpiStrength0, assign), vpiStrongDrive);
    EXPECT_EQ(d.get(vpiStrength1, assign), vpiWeakDrive);

    EXPECT_EQ(d.get(vpiOpType, of(V::BinaryOp, 34)), vpiAddOp);
    EXPECT_EQ(d.get(vpiOpType, of(V::UnaryOp, 10)), vpiUnaryXorOp);
    EXPECT_EQ(d.get(vpiOpType, of(V::UnaryOp, 31)), vpiBitNegOp);
    EXPECT_EQ(d.get(vpiOpType, of(V::UnaryEventOp, 31)), vpiPosedgeOp);
    EXPECT_EQ(d.get(vpiOpType, of(V::EventOrOp, 31)), vpiEventOrOp);
    EXPECT_EQ(d.get(vpiCaseType, of(V::Case, 31)), vpiCaseZ);
    EXPECT_EQ(d.get(vpiBlocking, of(V::BlockingAssign, 30)), 1);
    EXPECT_EQ(d.get(vpiBlocking, of(V::NonBlockingAssign, 30)), 0);
    EXPECT_EQ(d.get(vpiTchkType, of(V::Tchk, 14)), vpiSetup);
    EXPECT_EQ(d.get(vpiEdge, of(V::TchkTerm, 14)), vpiPosedge);  // the reference event
    EXPECT_EQ(d.get(vpiPathType, of(V::Path, 13)), vpiPathFull);
    // f is declared with the range [3:0], so its calls and the function itself are sized.
    EXPECT_EQ(d.get(vpiFuncType, of(V::UserFunctionCall, 35)), vpiSizedFunc);
    EXPECT_EQ(d.get(vpiFuncType, d.at("top.f")), vpiSizedFunc);
    // The timescale 1ns/10ps gives a unit of 10^-9 s, hence -9, and a precision of 10 ps = 10^-11
    // s, hence -11.
    EXPECT_EQ(d.get(vpiTimeUnit, d.at("top")), -9);
    EXPECT_EQ(d.get(vpiTimePrecision, d.at("top")), -11);
    // 0 because a timescale directive is in effect for top.
    EXPECT_EQ(d.get(tnVpiNoTimescale, d.at("top")), 0);
    // No unconnected_drive directive is given, and the module answers vpiHighZ.
    EXPECT_EQ(d.get(vpiUnconnDrive, d.at("top")), vpiHighZ);
    EXPECT_EQ(d.get(vpiDefLineNo, d.at("top")), 17);
    EXPECT_EQ(d.get(vpiDefLineNo, d.at("top.la")), 9);
    EXPECT_EQ(d.get(vpiCellInstance, d.at("top")), 0);
    EXPECT_EQ(d.get(vpiAutomatic, d.at("top.tk")), 0);
}

TEST_F(VpiProperties, EdgesOfTermsBothKinds) {
    VpiDesign e(
        "module m(input c, input dd, output q);\n"
        "  specify\n"
        "    $hold(negedge c, dd, 1);\n"
        "    $width(edge [01, x1] c, 2);\n"
        "    (posedge c => q) = 1;\n"
        "  endspecify\n"
        "endmodule\n");
    ASSERT_EQ(e.vpi().error_count(), 0);
    Tn_VerilogNode* hold = vpiTreeNode(e.vpi(), V::Tchk, 3);
    ASSERT_TRUE(hold);
    EXPECT_EQ(e.get(vpiTchkType, vpiHandleOn(e.vpi(), hold)), vpiHold);
    // Reference is the first term of the check and Data the second. The hold check's reference
    // `negedge c` answers vpiNegedge, and the data term dd, which has no edge, answers vpiNoEdge.
    EXPECT_EQ(e.get(vpiEdge, vpiHandleOn(e.vpi(), static_cast<Tn_VerilogTchk*>(hold)->Reference.get())), vpiNegedge);
    EXPECT_EQ(e.get(vpiEdge, vpiHandleOn(e.vpi(), static_cast<Tn_VerilogTchk*>(hold)->Data.get())), vpiNoEdge);
    Tn_VerilogNode* width = vpiTreeNode(e.vpi(), V::Tchk, 4);
    ASSERT_TRUE(width);
    EXPECT_EQ(e.get(vpiTchkType, vpiHandleOn(e.vpi(), width)), vpiWidth);
    // A list of edge transitions answers the bitwise OR of one bit per listed transition.
    EXPECT_EQ(e.get(vpiEdge, vpiHandleOn(e.vpi(), static_cast<Tn_VerilogTchk*>(width)->Reference.get())),
              vpiEdge01 | vpiEdgex1);
    Tn_VpiHandlePtr in = vpiHandleOf(e.vpi(), V::PathTerm, 5);
    EXPECT_EQ(e.get(vpiEdge, in), vpiPosedge);
    EXPECT_EQ(e.get(vpiPathType, vpiHandleOf(e.vpi(), V::Path, 5)), vpiPathParallel);
}

// Sizes and bounds read the declared range in either direction.
TEST_F(VpiProperties, RangesInBothDirections) {
    // wd is declared [7:0] (descending) and wa [0:7] (ascending). Both have size |left − right| +
    // 1 = 8, and the bounds keep the declared order.
    Tn_VpiHandlePtr down = d.at("top.wd"), up = d.at("top.wa");
    EXPECT_EQ(d.get(vpiSize, down), 8);
    EXPECT_EQ(d.get(vpiSize, up), 8);
    EXPECT_EQ(d.get(tnVpiLeftBound, down), 7);
    EXPECT_EQ(d.get(tnVpiRightBound, down), 0);
    EXPECT_EQ(d.get(tnVpiLeftBound, up), 0);
    EXPECT_EQ(d.get(tnVpiRightBound, up), 7);
    EXPECT_EQ(d.get(tnVpiIsAscending, down), 0);
    EXPECT_EQ(d.get(tnVpiIsAscending, up), 1);
    EXPECT_EQ(d.get(tnVpiIsRanged, down), 1);
    EXPECT_EQ(d.get(vpiVector, down), 1);
    EXPECT_EQ(d.get(vpiScalar, up), 0);
    EXPECT_EQ(d.get(vpiScalar, d.at("top.r")), 1);
    EXPECT_EQ(d.get(vpiVector, d.at("top.r")), 0);
    // An unranged reg answers bound 0 and IsRanged 0 with no error. A real has no bounds at all
    // and answers -1 with the get error.
    EXPECT_EQ(d.get(tnVpiLeftBound, d.at("top.r")), 0);
    EXPECT_EQ(d.get(tnVpiIsRanged, d.at("top.r")), 0);
    EXPECT_EQ(d.get(vpiSigned, d.at("top.rs")), 1);
    EXPECT_EQ(d.get(vpiSigned, d.at("top.r")), 0);
    // An integer is 32 signed bits and a time 64 bits. Neither counts as scalar or vector.
    EXPECT_EQ(d.get(vpiSize, d.at("top.i")), 32);
    EXPECT_EQ(d.get(vpiSigned, d.at("top.i")), 1);
    EXPECT_EQ(d.get(vpiScalar, d.at("top.i")), 0);
    EXPECT_EQ(d.get(vpiVector, d.at("top.i")), 0);
    EXPECT_EQ(d.get(vpiSize, d.at("top.t")), 64);
    EXPECT_EQ(d.get(tnVpiLeftBound, d.at("top.re")), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get: No such property");

    // Ranges of the nets: their bit counts, whichever way they run.
    EXPECT_EQ(d.get(vpiSize, of(V::Range, 18)), 8);
    EXPECT_EQ(d.get(vpiSize, of(V::Range, 19)), 8);

    // Selects and operations take their widths from their operands.
    Tn_VpiHandlePtr sum = of(V::BinaryOp, 34);
    // In wd + wa * 2 the unsized literal 2 is 32 bits, wider than the 8-bit nets, so the sum is 32
    // bits with left bound 31 = 32 − 1.
    EXPECT_EQ(d.get(vpiSize, sum), 32);
    EXPECT_EQ(d.get(tnVpiLeftBound, sum), 31);
    Tn_VpiHandlePtr bit = of(V::BitSelect, 27);
    // wd[3] selects a single bit of a net, so it is a net of size 1 and not a variable.
    EXPECT_EQ(d.get(vpiSize, bit), 1);
    EXPECT_EQ(d.get(tnVpiIsNet, bit), 1);
    EXPECT_EQ(d.get(tnVpiIsVariable, bit), 0);
}

TEST_F(VpiProperties, TypeInformationOfDeclarationsAndArrays) {
    // mem is `reg [7:0] mem [0:3]`: size is the word width 8, with one array dimension holding 4
    // words. A plain reg answers 0 words.
    Tn_VpiHandlePtr mem = d.at("top.mem");
    EXPECT_EQ(d.get(vpiArray, mem), 1);
    EXPECT_EQ(d.get(vpiArray, d.at("top.r")), 0);
    EXPECT_EQ(d.get(vpiSize, mem), 8);
    EXPECT_EQ(d.get(tnVpiArrayDimensions, mem), 1);
    EXPECT_EQ(d.get(tnVpiArrayWords, mem), 4);
    EXPECT_EQ(d.get(tnVpiArrayWords, d.at("top.r")), 0);
    EXPECT_EQ(d.get(tnVpiValueType, d.at("top.r")), tnVpiLogicValue);
    EXPECT_EQ(d.get(tnVpiValueType, d.at("top.i")), tnVpiIntegerValue);
    EXPECT_EQ(d.get(tnVpiValueType, d.at("top.t")), tnVpiTimeValue);
    EXPECT_EQ(d.get(tnVpiValueType, d.at("top.re")), tnVpiRealValue);
    EXPECT_EQ(d.get(tnVpiValueType, d.at("top.ev")), tnVpiEventValue);
    // L's value 3.5 makes the parameter real-valued.
    EXPECT_EQ(d.get(tnVpiValueType, d.at("top.L")), tnVpiRealValue);
    EXPECT_EQ(d.get(tnVpiIsNet, d.at("top.wd")), 1);
    EXPECT_EQ(d.get(tnVpiIsNet, d.at("top.r")), 0);
    EXPECT_EQ(d.get(tnVpiIsVariable, d.at("top.r")), 1);
    EXPECT_EQ(d.get(tnVpiIsVariable, d.at("top.wd")), 0);
    // A function is its result variable.
    EXPECT_EQ(d.get(vpiSize, d.at("top.f")), 4);
    EXPECT_EQ(d.get(tnVpiLeftBound, d.at("top.f")), 3);
    // Ports and their declarations.
    Tn_VpiHandlePtr port = of(V::Port, 9);
    EXPECT_EQ(d.str(vpiName, port), "a");
    EXPECT_EQ(d.get(vpiSize, port), 8);
    EXPECT_EQ(d.get(vpiVector, port), 1);
    EXPECT_EQ(d.get(vpiDirection, port), vpiInput);
    EXPECT_EQ(d.get(vpiPortIndex, port), 0);
    EXPECT_EQ(d.get(vpiConnByName, port), 1);  // la connects it by name
    EXPECT_EQ(d.get(vpiDirection, of(V::Output, 9)), vpiOutput);
    // top.la.a is the port declaration reached through instance la. It answers the same direction
    // as the definition's port.
    EXPECT_EQ(d.get(vpiDirection, d.at("top.la.a")), vpiInput);
    EXPECT_EQ(d.get(vpiDirection, d.at("top.r")), vpiNoDirection);
    EXPECT_EQ(d.get(vpiConnByName, of(V::PortConnection, 26)), 1);
    EXPECT_EQ(d.get(vpiTermIndex, of(V::TermConnection, 25)), 0);
    EXPECT_EQ(d.get(vpiDirection, of(V::TermConnection, 25)), vpiOutput);
}

TEST_F(VpiProperties, ParametersAndConstants) {
    // The constant type follows each parameter's value: P = 8'hA5 is hex, L = 3.5 real, S = "hi"
    // string. Genvar k answers decimal.
    EXPECT_EQ(d.get(vpiConstType, d.at("top.P")), vpiHexConst);
    EXPECT_EQ(d.get(vpiConstType, d.at("top.L")), vpiRealConst);
    EXPECT_EQ(d.get(vpiConstType, d.at("top.S")), vpiStringConst);
    EXPECT_EQ(d.get(vpiConstType, d.at("top.k")), vpiDecConst);
    EXPECT_EQ(d.get(vpiLocalParam, d.at("top.P")), 0);
    EXPECT_EQ(d.get(vpiLocalParam, d.at("top.L")), 1);
    EXPECT_EQ(d.get(tnVpiOverridden, d.at("top.P")), 0);
    // P's size 8 comes from the width of the literal 8'hA5.
    EXPECT_EQ(d.get(vpiSize, d.at("top.P")), 8);
    EXPECT_EQ(d.get(vpiConstType, of(V::IntegerConst, 34)), vpiDecConst);
    EXPECT_EQ(d.get(vpiConstType, of(V::VectorConst, 24)), vpiHexConst);
    EXPECT_EQ(d.get(vpiConstType, of(V::RealConst, 24)), vpiRealConst);
    // Not a constant expression: no constant type.
    EXPECT_EQ(d.get(vpiConstType, of(V::BinaryOp, 34)), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get: No such property");
}

TEST_F(VpiProperties, OverriddenParameter) {
    // Instance u overrides W by name and leaves V at its default. Only W answers tnVpiOverridden =
    // 1.
    VpiDesign e(
        "module c #(parameter W = 4, parameter V = 1) (); endmodule\n"
        "module t; c #(.W(8)) u(); endmodule\n");
    ASSERT_EQ(e.vpi().error_count(), 0);
    EXPECT_EQ(e.get(tnVpiOverridden, e.at("t.u.W")), 1);
    EXPECT_EQ(e.get(tnVpiOverridden, e.at("t.u.V")), 0);
    // The only parameter assignment in the design is `.W(8)`, made by name and named after the
    // parameter it sets.
    EXPECT_EQ(e.get(vpiConnByName, vpiHandleOf(e.vpi(), V::ParamAssignment)), 1);
    EXPECT_EQ(e.str(vpiName, vpiHandleOf(e.vpi(), V::ParamAssignment)), "W");
}

TEST_F(VpiProperties, StringProperties) {
    // vpiName is the local name, vpiFullName the dotted path, and vpiDefName the definition an
    // instance refers to.
    EXPECT_EQ(d.str(vpiName, d.at("top.la")), "la");
    EXPECT_EQ(d.str(vpiFullName, d.at("top.la.b")), "top.la.b");
    EXPECT_EQ(d.str(vpiDefName, d.at("top.la")), "leaf");
    EXPECT_EQ(d.str(vpiDefFile, d.at("top.la")), d.file());
    EXPECT_EQ(d.str(vpiFile, d.at("top.r")), d.file());
    // Top has no secondary definition name and answers an empty string.
    EXPECT_EQ(d.str(tnVpiDefSecondaryName, d.at("top")), "");
    EXPECT_EQ(d.str(vpiDefName, d.at("top.g1")), "and");
    EXPECT_EQ(d.str(vpiDefName, d.at("top.sw1")), "nmos");
    EXPECT_EQ(d.str(vpiDefName, d.at("top.u1")), "myudp");
    EXPECT_EQ(d.str(vpiDefFile, d.at("top.u1")), d.file());
    // A built-in gate has no definition file. It answers an empty string and records the get_str
    // error.
    EXPECT_EQ(d.str(vpiDefFile, d.at("top.g1")), "");
    EXPECT_EQ(d.error(), "Tn_Vpi::get_str: No such property");
    EXPECT_EQ(d.str(vpiDefName, of(V::UdpDefn)), "myudp");
    // A port connection is named after the formal port `a`, not after the connected net wd.
    EXPECT_EQ(d.str(vpiName, of(V::PortConnection, 26)), "a");
    Tn_VpiHandlePtr call = of(V::UserFunctionCall, 35);
    EXPECT_EQ(d.str(vpiName, call), "f");
    // A user function call takes its name and full name from the function. The call is written by
    // plain name, so it is not hierarchical.
    EXPECT_EQ(d.str(vpiFullName, call), "top.f");
    EXPECT_EQ(d.get(tnVpiIsHierarchical, call), 0);
    Tn_VpiHandlePtr name = of(V::SimpleName, 34);
    EXPECT_EQ(d.str(vpiName, name), "i");
    EXPECT_EQ(d.str(vpiFullName, name), "top.i");
    EXPECT_EQ(d.get(tnVpiIsHierarchical, name), 0);
    // A timing check has no name: an empty string, with the get_str error.
    EXPECT_EQ(d.str(vpiName, of(V::Tchk, 14)), "");
    EXPECT_EQ(d.error(), "Tn_Vpi::get_str: No such property");
}

TEST_F(VpiProperties, SystemCallsAndAttributes) {
    VpiDesign e(
        "module m;\n"
        "  (* keep = 2'b10, mark *) reg r;\n"
        "  initial $display(\"%d\", $time);\n"
        "endmodule\n");
    ASSERT_EQ(e.vpi().error_count(), 0);
    Tn_VpiHandlePtr task = vpiHandleOf(e.vpi(), V::SystemTaskCall, 3);
    EXPECT_EQ(e.get(vpiType, task), vpiSysTaskCall);
    EXPECT_EQ(e.str(vpiName, task), "$display");
    Tn_VpiHandlePtr fn = vpiHandleOf(e.vpi(), V::SystemFunctionCall, 3);
    EXPECT_EQ(e.get(vpiType, fn), vpiSysFuncCall);
    EXPECT_EQ(e.str(vpiName, fn), "$time");
    EXPECT_EQ(e.get(vpiFuncType, fn), vpiTimeFunc);
    Tn_VerilogNode* keep = vpiTreeNode(e.vpi(), V::Attribute, 2);
    ASSERT_TRUE(keep);
    Tn_VpiHandlePtr a = vpiHandleOn(e.vpi(), keep);
    EXPECT_EQ(e.get(vpiType, a), vpiAttribute);
    EXPECT_EQ(e.str(vpiName, a), "keep");
    // keep's value 2'b10 gives the attribute size 2 and a binary constant type.
    EXPECT_EQ(e.get(vpiSize, a), 2);
    EXPECT_EQ(e.get(vpiConstType, a), vpiBinaryConst);
    EXPECT_EQ(e.get(vpiDefAttribute, a), 0);
    std::vector<Tn_VerilogNode*> attrs;
    // Attributes are collected in tree order, where mark comes second. The size assert makes
    // attrs[1] valid.
    for (Tn_VerilogNode* n : vpiTreeNodes(e.vpi()))
        if (n->isA(V::Attribute)) attrs.push_back(n);
    ASSERT_EQ(attrs.size(), 2u);
    Tn_VpiHandlePtr mark = vpiHandleOn(e.vpi(), attrs[1]);
    EXPECT_EQ(e.str(vpiName, mark), "mark");
    // mark has no written value and still answers a decimal constant type.
    EXPECT_EQ(e.get(vpiConstType, mark), vpiDecConst);
}

TEST_F(VpiProperties, NoSuchPropertyRecordsTheNodesPlace) {
    EXPECT_EQ(d.get(vpiSize, d.at("top")), -1);
    s_vpi_error_info e = info();
    EXPECT_EQ(e.level, vpiError);
    EXPECT_STREQ(e.message, "Tn_Vpi::get: No such property");
    EXPECT_EQ(std::string(e.file), d.file());
    EXPECT_EQ(e.line, 17);
    EXPECT_STREQ(e.product, "Tarn Verilog Compiler");
    EXPECT_EQ(d.get(vpiTchkType, d.at("top.r")), -1);
    e = info();
    EXPECT_STREQ(e.message, "Tn_Vpi::get: No such property");
    EXPECT_EQ(e.line, 20);
    // A failed get_str records its own entry point's name in the message.
    EXPECT_EQ(d.str(vpiDefName, d.at("top.r")), "");
    EXPECT_EQ(d.error(), "Tn_Vpi::get_str: No such property");
    // A success clears the record.
    EXPECT_EQ(d.get(vpiLineNo, d.at("top.r")), 20);
    // chk_error returns the level of the record. 0 shows that the successful vpiLineNo call
    // cleared it.
    EXPECT_EQ(vpi().chk_error(nullptr), 0);
}

TEST_F(VpiProperties, NullHandlesFailWithTheirMessages) {
    s_vpi_value v;
    // A value format is set so that get_value and get_sd_value receive a well-formed request and
    // can fail only on the null handle.
    v.format = vpiIntVal;
    // Each entry point puts its own name in the message, so the error string shows which call met
    // the null handle.
    EXPECT_EQ(vpi().get_int(vpiType, Tn_VpiHandlePtr()), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_int: refHandle must not be null");
    EXPECT_STREQ(vpi().get_str(vpiName, Tn_VpiHandlePtr()), "");
    EXPECT_EQ(d.error(), "Tn_Vpi::get_str: refHandle must not be null");
    vpi().get_value(Tn_VpiHandlePtr(), &v);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: refHandle must not be null");
    vpi().get_sd_value(Tn_VpiHandlePtr(), &v);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_sd_value: refHandle must not be null");
    EXPECT_FALSE(vpi().put_data(Tn_VpiHandlePtr(), nullptr));
    EXPECT_EQ(d.error(), "Tn_Vpi::put_data: refHandle must not be null");
    EXPECT_EQ(vpi().get_data(Tn_VpiHandlePtr()), nullptr);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_data: refHandle must not be null");
    s_vpi_error_info e = info();
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.level, 3);
    EXPECT_STREQ(e.file, "");
    EXPECT_EQ(e.line, 0);
}

// Forwarding: an instance is its module, but for its drive strengths; a
// min:typ:max expression is the one the delay selection picks.
TEST_F(VpiProperties, Forwarding) {
    // la's instance node forwards type and definition name to its module, answers drive strength
    // itself, and has no size on either side, so that query fails.
    Tn_VerilogNode* inst = vpiTreeNode(vpi(), V::ModuleInstance, 26);
    ASSERT_TRUE(inst);
    Tn_VpiHandlePtr h = vpiHandleOn(vpi(), inst);
    EXPECT_EQ(d.get(vpiType, h), vpiModule);
    EXPECT_EQ(d.str(vpiDefName, h), "leaf");
    EXPECT_EQ(d.get(vpiStrength0, h), vpiStrongDrive);
    EXPECT_EQ(d.get(vpiSize, h), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get: No such property");

    Tn_VpiHandlePtr mtm = of(V::MinTypMaxOp, 13);
    EXPECT_EQ(d.get(vpiType, mtm), vpiConstant);
    s_vpi_value v;
    v.format = vpiIntVal;
    vpi().get_value(mtm, &v);
    EXPECT_EQ(v.value.integer, 2);
    // Each option compiles kDesign again: +mindelays picks the minimum 1 and +maxdelays the
    // maximum 3.
    for (const char* sel : {"+mindelays", "+maxdelays"}) {
        VpiDesign e(kDesign, {sel});
        ASSERT_EQ(e.vpi().error_count(), 0);
        e.vpi().get_value(vpiHandleOf(e.vpi(), V::MinTypMaxOp, 13), &v);
        EXPECT_EQ(v.value.integer, std::string(sel) == "+mindelays" ? 1 : 3) << sel;
    }
}

// Every node of the design answers every property its class's rows name,
// without an internal fault; every class but the parts of other objects has
// an object type.
TEST_F(VpiProperties, EveryNodeAnswersWhatItsRowsName) {
    size_t asked = 0;
    std::set<std::string> typeless;
    // Messages issued while the sink lives are collected and turned into failures at the end.
    CaptureSink sink;
    // Every node is asked each int and string property that its class's table rows list, then its
    // value in vpiObjTypeVal format. chk_error after each call shows whether that call hit an
    // internal fault.
    for (Tn_VerilogNode* n : vpiTreeNodes(vpi())) {
        Tn_VpiHandlePtr h = vpiHandleOn(vpi(), n);
        // Classes that answer no object type are collected by name and compared with the expected
        // three below.
        if (d.get(vpiType, h) < 0) typeless.insert(n->typeName());
        for (int32_t p : tnVpiGetTable().numbers(n->nodeType())) {
            d.get(p, h);
            ++asked;
            EXPECT_NE(vpi().chk_error(nullptr), vpiInternal) << n->typeName() << " property " << p;
        }
        for (int32_t p : tnVpiGetStrTable().numbers(n->nodeType())) {
            d.str(p, h);
            ++asked;
            EXPECT_NE(vpi().chk_error(nullptr), vpiInternal) << n->typeName() << " string property " << p;
        }
        s_vpi_value v;
        v.format = vpiObjTypeVal;
        vpi().get_value(h, &v);
        EXPECT_NE(vpi().chk_error(nullptr), vpiInternal) << n->typeName() << " value";
    }
    // More than 1000 questions shows that the tables and the walk are not nearly empty.
    EXPECT_GT(asked, 1000u);
    // The root is not presented; a drive strength is a part of its owner;
    // the genvar named in a generate loop's header is resolved in each
    // element, not in the loop itself.
    EXPECT_EQ(typeless, (std::set<std::string>{"Tn_VerilogDriveStrength", "Tn_VerilogRoot", "Tn_VerilogSimpleName"}));
    // Asking never issues a message (a call's value is computed quietly).
    for (const CaptureSink::Message& m : sink.messages) ADD_FAILURE() << m.text;
}

// The walk by object types (the design-access benchmark's) asks each object
// only what its type answers, and so finds every object and every answer
// that asking everything of every object finds.
TEST_F(VpiProperties, WalkByObjectTypesAnswersAllThatAskingEverythingDoes) {
    VpiWalkAnswers answers;
    // The Everything walk asks every question of every object and records each answer it gets.
    // beyondTyped lists the answers that fall outside the per-type rows, and that list must be
    // empty.
    const VpiWalkStats all = VpiWalk(vpi(), VpiWalk::Everything).run(VpiWalk::Seen(), &answers);
    EXPECT_EQ(VpiWalk::beyondTyped(answers), std::vector<std::string>{});
    const VpiWalkStats typed = VpiWalk(vpi(), VpiWalk::Typed).run();
    EXPECT_GT(all.objects, 100u);
    // The typed walk reaches the same objects and gets the same property answers with fewer than a
    // third as many queries.
    EXPECT_EQ(typed.objects, all.objects);
    EXPECT_EQ(typed.perType, all.perType);
    EXPECT_EQ(typed.properties, all.properties);
    EXPECT_LT(typed.queries * 3, all.queries);
    // A structure walk reaches the same objects and asks no property.
    const VpiWalkStats structure = VpiWalk(vpi(), VpiWalk::Structure).run();
    EXPECT_EQ(structure.perType, all.perType);
    EXPECT_EQ(structure.properties, 0u);

    // An answer its type's row lacks is named.
    VpiWalkAnswers extra;
    // Answers are added that vpiAlways's row lacks: vpiSize, a vpiNet relation and a value.
    // vpiConstant's value lies within its row, so only the three vpiAlways entries are named.
    extra.ints[vpiAlways] = {vpiSize};
    extra.many[vpiAlways] = {vpiNet};
    extra.values = {vpiAlways, vpiConstant};
    EXPECT_EQ(VpiWalk::beyondTyped(extra), (std::vector<std::string>{"type 1: property 4",
                                                                      "type 1: one-to-many relation 36",
                                                                      "type 1: value"}));
}

// Per object type, the properties that the rows of the classes presenting
// it name (a class that answers as another node names what that node's
// class does): what a walk by object types must ask, whatever the object.
VpiWalkAnswers namedByRows(Tn_Vpi& root) {
    VpiWalkAnswers named;
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> byClass;
    for (Tn_VerilogNode* n : vpiTreeNodes(root)) {
        // Rows are grouped by object type rather than by class, because several classes present
        // the same type. Typeless nodes are left out.
        const int32_t type = root.get_int(vpiType, vpiHandleOn(root, n));
        if (type < 0) continue;
        // A forwarding node answers as another node, the same three that Forwarding and
        // ObjectTypesOfExpressions show: an instance as its module, a named block statement as its
        // block, and a min:typ:max as its typical operand.
        const Tn_VerilogNode* as = n;
        if (const auto* i = Tn_VerilogNode::cast<Tn_VerilogModuleInstance>(n)) as = i->Module.get();
        if (const auto* b = Tn_VerilogNode::cast<Tn_VerilogNamedBlockStatement>(n)) as = b->Block.get();
        if (const auto* m = Tn_VerilogNode::cast<Tn_VerilogMinTypMaxOp>(n)) as = m->TypOperand.get();
        // A forwarder with no target has no rows to contribute and is skipped.
        if (!as) continue;
        std::pair<std::vector<int32_t>, std::vector<int32_t>>& rows = byClass[as->nodeType()];
        // An empty int row marks a class whose rows have not been read yet, so each class's table
        // lookups are normally done once.
        if (rows.first.empty()) {
            rows.first = tnVpiGetTable().numbers(as->nodeType());
            rows.second = tnVpiGetStrTable().numbers(as->nodeType());
        }
        // Only properties that the Everything walk itself asks are kept, so the result can be
        // checked with beyondTyped.
        const VpiTypeQueries& all = VpiWalk::everything();
        for (int32_t p : rows.first)
            if (std::find(all.ints.begin(), all.ints.end(), p) != all.ints.end()) named.ints[type].insert(p);
        for (int32_t p : rows.second)
            if (std::find(all.strs.begin(), all.strs.end(), p) != all.strs.end()) named.strs[type].insert(p);
    }
    return named;
}

TEST_F(VpiProperties, WalkByObjectTypesAsksWhatTheRowsName) {
    // Every property a class's rows name must be asked by the typed walk for the object type that
    // class presents.
    EXPECT_EQ(VpiWalk::beyondTyped(namedByRows(vpi())), std::vector<std::string>{});
}

// Every open design of the corpus: each node (up to 2000 of a class) answers
// every property its class's rows name, quietly and without an internal fault.
TEST(VpiPropertiesCorpus, EveryNodeOfEveryDesignAnswersQuietly) {
    std::vector<SharedDesign> designs;
    // The corpus is optional. Without it the test skips rather than fails.
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    size_t nodes = 0, asked = 0;
    double seconds = 0;
    for (const SharedDesign& sd : designs) {
        if (skippedUnderSanitizers(sd)) continue;
        // The argument list is built like a command line: the program name, the design's own
        // arguments, then a `-top` pair for each top module.
        Tn_Vci::ArgList args{Port_String("tarn")};
        for (const std::string& a : sd.args) args.push_back(Port_String(a.c_str()));
        for (const std::string& t : sd.tops) {
            args.push_back(Port_String("-top"));
            args.push_back(Port_String(t.c_str()));
        }
        // compiling receives messages issued during compilation, which are not checked. asking is
        // made after the compile, and its messages are turned into failures below.
        CaptureSink compiling;
        Tn_VpiPtr root = Tn_Vci::create_compiler()->compile(args);
        ASSERT_TRUE(root) << sd.name;
        EXPECT_EQ(root->error_count(), 0) << sd.name;
        CaptureSink asking;
        // Only the questioning is timed, not the compile.
        const auto start = std::chrono::steady_clock::now();
        // Up to 2000 nodes of each class a design: every class is asked,
        // and the test stays short under the sanitizers.
        std::map<int32_t, size_t> perClass;
        for (Tn_VerilogNode* n : vpiTreeNodes(*root)) {
            // The count increments after the comparison, so a class's first 2000 nodes are asked
            // and the 2001st and later ones are skipped.
            if (perClass[n->nodeType()]++ >= 2000) continue;
            ++nodes;
            Tn_VpiHandlePtr h = vpiHandleOn(*root, n);
            for (int32_t p : tnVpiGetTable().numbers(n->nodeType())) {
                root->get_int(p, h);
                ++asked;
                // ASSERT ends the test at the first internal fault, so one broken property does
                // not flood the output.
                ASSERT_NE(root->chk_error(nullptr), vpiInternal) << sd.name << " " << n->typeName() << " " << p;
            }
            for (int32_t p : tnVpiGetStrTable().numbers(n->nodeType())) {
                root->get_str(p, h);
                ++asked;
                ASSERT_NE(root->chk_error(nullptr), vpiInternal) << sd.name << " " << n->typeName() << " " << p;
            }
            s_vpi_value v;
            v.format = vpiObjTypeVal;
            root->get_value(h, &v);
            ASSERT_NE(root->chk_error(nullptr), vpiInternal) << sd.name << " " << n->typeName();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const CaptureSink::Message& m : asking.messages) ADD_FAILURE() << sd.name << ": " << m.text;
        // The check of rows against the typed walk runs on each corpus design too, not only on
        // kDesign.
        EXPECT_EQ(VpiWalk::beyondTyped(namedByRows(*root)), std::vector<std::string>{}) << sd.name;
    }
    RecordProperty("nodes", static_cast<int>(nodes));
    RecordProperty("questions", static_cast<int>(asked));
    // The printed totals and time give a rough cost of answering per node across the corpus.
    std::printf("%zu nodes, %zu questions in %.3f s\n", nodes, asked, seconds);
}

// Each returned string stays valid through 16 further string results.
TEST_F(VpiProperties, StringRingKeepsSixteen) {
    // The first result's pointer is kept, and a copy is made to compare against after later calls.
    const char* first = vpi().get_str(vpiName, d.at("top.wd"));
    const std::string copy = first;
    // Fifteen more string results make sixteen in all, counting the first.
    for (int i = 0; i < 15; ++i) vpi().get_str(vpiName, d.at("top.rs"));
    EXPECT_EQ(std::string(first), copy);  // 16 strings kept: still valid
    // The 17th result retires the first (its storage is reused).
    const char* last = vpi().get_str(vpiName, d.at("top.rs"));
    EXPECT_STREQ(last, "rs");
    std::vector<std::string> kept;
    // Each result is copied into a std::string at once, so the copies stay correct after the ring
    // wraps.
    for (int i = 0; i < 16; ++i) kept.push_back(vpi().get_str(vpiFullName, d.at("top.wa")));
    for (const std::string& s : kept) EXPECT_EQ(s, "top.wa");
}

}  // namespace

namespace {

// A node the design never holds, made with an enumeration value the model
// does not know, on a handle of its own.
template <class Make>
Tn_VpiHandlePtr faulty(Make make) {
    // make receives a Tn_VerilogNodeFactory and returns the node it built, as each lambda below
    // does.
    return Tn_VpiHandlePtr(new Tn_VpiOwnedNodeHandle(nullptr, make));
}

// Every faulty node is placed at faulty.v:42, the place expectInternal expects in the error
// record.
const Tn_Location kAt(Tn_Symbol(Port_String("faulty.v")), 42);

// An internal fault must answer -1 and leave a record at vpiInternal level that carries the given
// message and the node's own place.
void expectInternal(VpiDesign& d, int32_t property, const Tn_VpiHandlePtr& h, const char* message) {
    EXPECT_EQ(d.get(property, h), -1) << message;
    s_vpi_error_info e;
    EXPECT_EQ(d.vpi().chk_error(&e), vpiInternal) << message;
    EXPECT_STREQ(e.message, message);
    EXPECT_STREQ(e.file, "faulty.v");
    EXPECT_EQ(e.line, 42);
}

// Each lambda writes a value outside the enumeration straight into a field through raw() or
// setBase. The property that decodes that field must report the fault at the node instead of
// answering.
TEST(VpiInternalFaults, UnknownEnumerationsAreInternalErrorsAtTheNode) {
    VpiDesign d("module m; endmodule\n");
    expectInternal(d, vpiNetType, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogNet* n = f.createNet(kAt);
                       n->NetType.raw() = 99;
                       return n;
                   }),
                   "Tn_Vpi::get: unknown net type");
    expectInternal(d, vpiChargeStrength, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogNet* n = f.createNet(kAt);
                       n->ChargeStrength.raw() = 7;
                       return n;
                   }),
                   "Tn_Vpi::get: unknown charge strength type");
    expectInternal(d, vpiStrength1, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogDriveStrength* n = f.createDriveStrength(kAt);
                       n->DriveStrength1.raw() = 9;
                       return n;
                   }),
                   "Tn_Vpi::get: unknown drive strength type");
    expectInternal(d, vpiOpType, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogBinaryOp* n = f.createBinaryOp(kAt);
                       n->OpType.raw() = 77;
                       return n;
                   }),
                   "Tn_Vpi::get: unknown op type");
    expectInternal(d, vpiConstType, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogVectorConst* n = f.createVectorConst(kAt);
                       n->Value.setBase(static_cast<Tn_Verilog::BaseType>(9));
                       return n;
                   }),
                   "Tn_Vpi::get: unknown constant type");
    expectInternal(d, vpiType, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogBlock* n = f.createBlock(kAt);
                       n->BlockType.raw() = 5;
                       return n;
                   }),
                   "Tn_Vpi::get: unknown block type");
    expectInternal(d, vpiType, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogBlockStatement* n = f.createBlockStatement(kAt);
                       n->BlockType.raw() = -3;
                       return n;
                   }),
                   "Tn_Vpi::get: unknown block statement type");
    // One bad primitive type breaks three questions: vpiType, vpiPrimType, and the definition name
    // read through get_str.
    Tn_VpiHandlePtr prim = faulty([](Tn_VerilogNodeFactory& f) {
        Tn_VerilogPrimitive* n = f.createPrimitive(kAt);
        n->PrimitiveType.raw() = 40;
        return n;
    });
    expectInternal(d, vpiType, prim, "Tn_Vpi::get: unknown primitive type");
    expectInternal(d, vpiPrimType, prim, "Tn_Vpi::get: unknown primitive type");
    // The definition name fails with its own message, read directly from the record because
    // expectInternal checks only integer answers.
    EXPECT_EQ(d.str(vpiDefName, prim), "");
    s_vpi_error_info e;
    EXPECT_EQ(d.vpi().chk_error(&e), vpiInternal);
    EXPECT_STREQ(e.message, "Tn_Vpi::get: unknown primitive name");
    // An unknown case type is reported with the generic message "unknown type".
    expectInternal(d, vpiCaseType, faulty([](Tn_VerilogNodeFactory& f) {
                       Tn_VerilogCase* n = f.createCase(kAt);
                       n->CaseType.raw() = 12;
                       return n;
                   }),
                   "Tn_Vpi::get: unknown type");
}

}  // namespace
