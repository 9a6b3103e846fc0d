// Navigation of the design: variables by kind, ranges, memories and words,
// arrays of instances, primitives and generate scopes, unnamed and
// flattened generate scopes, named and indexed lookup, UDP definitions and
// source files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/testfiles.h"
#include "tests/support/vpi.h"

namespace {

typedef std::vector<std::string> Names;

// Reads a handle's value as an integer through get_value. The field is preset to -12345, so a call
// that writes nothing returns that number, which matches no expected value in these tests.
int32_t intValue(VpiDesign& d, const Tn_VpiHandlePtr& h) {
    s_vpi_value v;
    v.format = vpiIntVal;
    v.value.integer = -12345;
    d.vpi().get_value(h, &v);
    return v.value.integer;
}

// Reads a value as a binary string, through get_sd_value when sd is set and get_value otherwise.
// str is preset to null so that a failed read returns an empty string rather than following a
// stale pointer. MemoryTooWideToEvaluate depends on this when it expects "".
std::string binValue(VpiDesign& d, const Tn_VpiHandlePtr& h, bool sd = false) {
    s_vpi_value v;
    v.format = vpiBinStrVal;
    v.value.str = nullptr;
    if (sd)
        d.vpi().get_sd_value(h, &v);
    else
        d.vpi().get_value(h, &v);
    return v.value.str ? v.value.str : "";
}

// Collects the vpiFullName of each handle that d.all yields for the type under ref, keeping the
// order of iteration, since the tests compare whole vectors.
Names fullNames(VpiDesign& d, int32_t type, const Tn_VpiHandlePtr& ref) {
    Names out;
    for (const Tn_VpiHandlePtr& h : d.all(type, ref)) out.push_back(d.str(vpiFullName, h));
    return out;
}

// For each handle that d.all yields, follows its vpiIndex relation and reads it with intValue. For
// example, the module array u [3:0] gives {3, 2, 1, 0}.
std::vector<int32_t> indices(VpiDesign& d, int32_t type, const Tn_VpiHandlePtr& ref) {
    std::vector<int32_t> out;
    for (const Tn_VpiHandlePtr& h : d.all(type, ref)) out.push_back(intValue(d, d.vpi().handle(vpiIndex, h)));
    return out;
}

// The design shared by the first four tests. It has scalar and vector nets, net arrays, regs, reg
// arrays of one and two dimensions in both range directions, integer, time, real and event
// variables, and parameters with ascending and descending ranges.
const char* kVariables =
    "module top;\n"
    "  wire a; wire [3:0] b; wire c [0:3]; wire [7:0] d [3:0];\n"
    "  reg r; reg [7:0] mem [0:3]; reg [1:0] m2 [0:1][2:0]; reg [0:3] down [3:0];\n"
    "  integer i; integer ia [1:2]; time t; real x; event e;\n"
    "  parameter [3:0] P = 5; parameter [0:3] Q = 6;\n"
    "endmodule\n";

}  // namespace

// Each vpi type picks only its own kind, in declaration order. Arrays of nets and regs answer to
// their array types, not to vpiNet or vpiReg.
TEST(VpiNavigation, VariablesByKindAndShape) {
    VpiDesign d(kVariables);
    ASSERT_EQ(d.vpi().error_count(), 0);
    Tn_VpiHandlePtr top = d.at("top");
    EXPECT_EQ(d.names(vpiNet, top), (Names{"a", "b"}));
    EXPECT_EQ(d.names(vpiNetArray, top), (Names{"c", "d"}));
    EXPECT_EQ(d.names(vpiReg, top), (Names{"r"}));
    EXPECT_EQ(d.names(vpiRegArray, top), (Names{"mem", "m2", "down"}));
    // A memory is a reg array of one dimension.
    EXPECT_EQ(d.names(vpiMemory, top), (Names{"mem", "down"}));
    // Unlike nets, the integer array ia answers to vpiIntegerVar together with the scalar i.
    EXPECT_EQ(d.names(vpiIntegerVar, top), (Names{"i", "ia"}));
    EXPECT_EQ(d.names(vpiTimeVar, top), (Names{"t"}));
    EXPECT_EQ(d.names(vpiRealVar, top), (Names{"x"}));
    // vpiVariables gathers integer, time and real variables, integer arrays included, but no regs.
    EXPECT_EQ(d.names(vpiVariables, top), (Names{"i", "ia", "t", "x"}));
    EXPECT_EQ(d.names(vpiNamedEvent, top), (Names{"e"}));
    // With no event array declared, the iteration is simply empty.
    EXPECT_EQ(d.names(vpiNamedEventArray, top), Names{});
    EXPECT_EQ(d.names(vpiParameter, top), (Names{"P", "Q"}));
    // Each net reports vpiNet as its type and the module as its scope.
    for (const Tn_VpiHandlePtr& h : d.all(vpiNet, top)) {
        EXPECT_EQ(d.get(vpiType, h), vpiNet);
        EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, h)), "top");
    }
}

TEST(VpiNavigation, RangeEndsInBothDirections) {
    VpiDesign d(kVariables);
    // Each lambda looks a name up, takes its left or right range handle and reads that handle as
    // an integer.
    auto left = [&](const char* name) { return intValue(d, d.vpi().handle(vpiLeftRange, d.at(name))); };
    auto right = [&](const char* name) { return intValue(d, d.vpi().handle(vpiRightRange, d.at(name))); };
    EXPECT_EQ(left("top.b"), 3);
    EXPECT_EQ(right("top.b"), 0);
    // P is declared [3:0], so its left end is 3.
    EXPECT_EQ(left("top.P"), 3);
    // Q is declared [0:3], and the ends stay as written: left 0, right 3.
    EXPECT_EQ(right("top.Q"), 3);
    EXPECT_EQ(left("top.Q"), 0);
    // An array's range is its first dimension.
    EXPECT_EQ(left("top.mem"), 0);
    EXPECT_EQ(right("top.mem"), 3);
    // d is wire [7:0] d [3:0]; the array dimension [3:0] answers here, not the element width
    // [7:0].
    EXPECT_EQ(left("top.d"), 3);
    EXPECT_EQ(right("top.d"), 0);
    // Ranges no one writes: integer [31:0], time [63:0], made for the handle.
    EXPECT_EQ(left("top.i"), 31);
    EXPECT_EQ(right("top.i"), 0);
    EXPECT_EQ(left("top.t"), 63);
    // The range handle of an integer is built on request, so no data can be attached to it.
    Tn_VpiHandlePtr made = d.vpi().handle(vpiLeftRange, d.at("top.i"));
    EXPECT_FALSE(d.vpi().put_data(made, nullptr));
    EXPECT_EQ(d.error(), "Tn_Vpi::put_data: Cannot store data on a transient handle");
    // A scalar has no range: null without an error.
    EXPECT_FALSE(d.vpi().handle(vpiLeftRange, d.at("top.a")));
    EXPECT_EQ(d.error(), "");
    // The dimensions of an array.
    std::vector<Tn_VpiHandlePtr> dims = d.all(vpiRange, d.at("top.m2"));
    ASSERT_EQ(dims.size(), 2u);
    // m2 is [0:1][2:0]. Dimensions come in declaration order, so dims[1] is [2:0]: left 2, right
    // 0.
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiLeftRange, dims[1])), 2);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiRightRange, dims[1])), 0);
}

TEST(VpiNavigation, MemoriesAndTheirWords) {
    VpiDesign d(kVariables);
    Tn_VpiHandlePtr top = d.at("top");
    // Only mem and down are one-dimensional reg arrays; mems[0] is mem.
    std::vector<Tn_VpiHandlePtr> mems = d.all(vpiMemory, top);
    ASSERT_EQ(mems.size(), 2u);
    Tn_VpiHandlePtr mem = mems[0];
    EXPECT_EQ(d.get(vpiType, mem), vpiMemory);
    // A memory's vpiSize is its word count: [0:3] gives 4.
    EXPECT_EQ(d.get(vpiSize, mem), 4);
    EXPECT_EQ(d.str(vpiFullName, mem), "top.mem");
    // Before simulation every bit of a memory is x.
    EXPECT_EQ(binValue(d, mem), std::string(32, 'x'));
    // The 32 characters are 4 words of 8 bits each. get_sd_value gives the same all-x string.
    EXPECT_EQ(binValue(d, mem, true), std::string(32, 'x'));
    EXPECT_EQ(d.error(), "");

    std::vector<Tn_VpiHandlePtr> words = d.all(vpiMemoryWord, mem);
    ASSERT_EQ(words.size(), 4u);
    // Words of mem [0:3] come from the left bound upward, and their vpiIndex matches their names.
    EXPECT_EQ(fullNames(d, vpiMemoryWord, mem), (Names{"top.mem[0]", "top.mem[1]", "top.mem[2]", "top.mem[3]"}));
    EXPECT_EQ(indices(d, vpiMemoryWord, mem), (std::vector<int32_t>{0, 1, 2, 3}));
    // down is declared [3:0], so its words run from 3 down to 0. vpiName gives them without the
    // module prefix.
    EXPECT_EQ(d.names(vpiMemoryWord, mems[1]), (Names{"down[3]", "down[2]", "down[1]", "down[0]"}));
    Tn_VpiHandlePtr w = words[2];
    EXPECT_EQ(d.get(vpiType, w), vpiMemoryWord);
    // A word's size is its element width, 8 bits from [7:0].
    EXPECT_EQ(d.get(vpiSize, w), 8);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiLeftRange, w)), 7);
    // Words of down take its element range [0:3], so their left end is 0, where mem's words give
    // 7.
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiLeftRange, d.all(vpiMemoryWord, mems[1])[0])), 0);

    // A word handle cannot be evaluated or given data. Each refusal leaves its own message for
    // d.error().
    s_vpi_value v;
    v.format = vpiBinStrVal;
    d.vpi().get_value(w, &v);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Cannot evaluate memory word");
    d.vpi().get_sd_value(w, &v);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_sd_value: Cannot evaluate memory word");
    EXPECT_FALSE(d.vpi().put_data(w, nullptr));
    EXPECT_EQ(d.error(), "Tn_Vpi::put_data: Cannot store data on a memory word handle");
    EXPECT_EQ(d.vpi().get_data(w), nullptr);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_data: Cannot retrieve data from a memory word handle");
    // A memory word has no vpiScope relation.
    EXPECT_FALSE(d.vpi().handle(vpiScope, w));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle: No such object relationship");
    // chk_error reports the last error, the failed vpiScope lookup. The level it returns and the
    // line it fills in are pinned here.
    s_vpi_error_info info;
    EXPECT_EQ(d.vpi().chk_error(&info), 3);
    EXPECT_EQ(info.line, 3);

    // The memory itself has words and ranges, nothing else.
    Tn_VpiIteratorPtr none = d.vpi().iterate(vpiReg, mem);
    // The iterator is null after the failed iterate, so the scan returns null at once.
    EXPECT_EQ(d.error(), "Tn_Vpi::iterate: No such object");
    EXPECT_FALSE(d.vpi().scan(none));
    EXPECT_FALSE(d.vpi().handle(vpiDelay, mem));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle: No such object");
    // The right range stays reachable from the memory: 3 from [0:3].
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiRightRange, mem)), 3);

    // Indexed lookup of a word, in and out of the range.
    Tn_VpiHandlePtr w2 = d.vpi().handle_by_index(2, d.at("top.mem"));
    ASSERT_TRUE(w2);
    EXPECT_EQ(d.str(vpiName, w2), "mem[2]");
    // Index 4 lies one past [0:3], so the lookup fails.
    EXPECT_FALSE(d.vpi().handle_by_index(4, d.at("top.mem")));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle_by_index: No such object");
}

TEST(VpiNavigation, WordsOfOtherArrays) {
    VpiDesign d(kVariables);
    Tn_VpiHandlePtr c = d.at("top.c");
    EXPECT_EQ(d.get(vpiType, c), vpiNetArray);
    // The words of a net array are plain vpiNet handles named with their index.
    std::vector<Tn_VpiHandlePtr> words = d.all(vpiNet, c);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(d.get(vpiType, words[0]), vpiNet);
    EXPECT_EQ(d.str(vpiName, words[3]), "c[3]");
    // A word has no nets below it. This message differs from the "No such object" that a memory
    // gives for vpiReg.
    Tn_VpiIteratorPtr none = d.vpi().iterate(vpiNet, words[0]);
    EXPECT_EQ(d.error(), "Tn_Vpi::iterate: No such object relationship");
    EXPECT_FALSE(d.vpi().scan(none));
    // The refusal names an array word, not a memory word as it does for mem.
    EXPECT_FALSE(d.vpi().put_data(words[0], nullptr));
    EXPECT_EQ(d.error(), "Tn_Vpi::put_data: Cannot store data on an array word handle");
    // Two dimensions: the last one fastest, each from its left bound.
    EXPECT_EQ(d.names(vpiReg, d.at("top.m2")),
              (Names{"m2[0][2]", "m2[0][1]", "m2[0][0]", "m2[1][2]", "m2[1][1]", "m2[1][0]"}));
    // ia [1:2] starts from its left bound 1.
    EXPECT_EQ(d.names(vpiIntegerVar, d.at("top.ia")), (Names{"ia[1]", "ia[2]"}));
    // A scan after the end keeps returning null.
    Tn_VpiIteratorPtr it = d.vpi().iterate(vpiNet, c);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(d.vpi().scan(it));
    EXPECT_FALSE(d.vpi().scan(it));
    EXPECT_FALSE(d.vpi().scan(it));
}

TEST(VpiNavigation, MemoryTooWideToEvaluate) {
    // 32 bits times 65536 words is 2097152 bits. Both reads fail with "Could not evaluate" and
    // leave str null, so binValue gives "". vpiSize still reports the 65536 words.
    VpiDesign d("module top; reg [31:0] big [0:65535]; endmodule\n");
    std::vector<Tn_VpiHandlePtr> mems = d.all(vpiMemory, d.at("top"));
    ASSERT_EQ(mems.size(), 1u);
    EXPECT_EQ(binValue(d, mems[0]), "");
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Could not evaluate");
    binValue(d, mems[0], true);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_sd_value: Could not evaluate");
    EXPECT_EQ(d.get(vpiSize, mems[0]), 65536);
}

namespace {

// A design with instance arrays over descending and negative ranges, and a single instance that
// overrides W. It also has a gate array, a generate loop counting from 1 down to -1, an unnamed
// generate branch holding a named one, a task with a named block, a function and a named initial
// block.
const char* kHierarchy =
    "module leaf(input i, output o); parameter W = 1; assign o = i; endmodule\n"
    "module top;\n"
    "  wire [3:0] x, y;\n"
    "  leaf u [3:0] (.i(x), .o(y));\n"
    "  leaf v [-1:1] (.i(x[2:0]), .o());\n"
    "  leaf #(.W(4)) one (.i(x[0]), .o(y[0]));\n"
    "  and g [1:0] (y[1:0], x[1:0], x[3:2]);\n"
    "  genvar k;\n"
    "  generate for (k = 1; k >= -1; k = k - 1) begin : blk\n"
    "    wire w;\n"
    "    leaf inner (.i(w), .o());\n"
    "  end endgenerate\n"
    "  generate if (1) begin\n"
    "    wire hidden;\n"
    "    if (1) begin : deep wire dw; end\n"
    "  end endgenerate\n"
    "  task tk; begin : tb reg tr; end endtask\n"
    "  function f; input a; f = a; endfunction\n"
    "  initial begin : ib end\n"
    "endmodule\n";

}  // namespace

TEST(VpiNavigation, ModuleAndPrimitiveArrays) {
    VpiDesign d(kHierarchy);
    ASSERT_EQ(d.vpi().error_count(), 0);
    Tn_VpiHandlePtr top = d.at("top");
    // Instance arrays are listed apart from single instances; one is the only plain module under
    // top.
    EXPECT_EQ(d.names(vpiModuleArray, top), (Names{"u", "v"}));
    EXPECT_EQ(d.names(vpiModule, top), (Names{"one"}));
    EXPECT_EQ(d.names(vpiPrimitiveArray, top), (Names{"g"}));

    Tn_VpiHandlePtr u = d.at("top.u");
    EXPECT_EQ(d.get(vpiType, u), vpiModuleArray);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiLeftRange, u)), 3);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiRightRange, u)), 0);
    // Elements of u [3:0] come from the left bound, so the indices are 3, 2, 1, 0.
    EXPECT_EQ(indices(d, vpiModule, u), (std::vector<int32_t>{3, 2, 1, 0}));
    Tn_VpiHandlePtr u2 = d.vpi().handle_by_index(2, u);
    ASSERT_TRUE(u2);
    EXPECT_EQ(d.get(vpiType, u2), vpiModule);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiIndex, u2)), 2);
    // An element's scope is the module holding the array, not the array itself.
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, u2)), "top");
    // The element's nets are the ports i and o of leaf.
    EXPECT_EQ(d.names(vpiNet, u2), (Names{"i", "o"}));
    // Index 4 lies outside [3:0].
    EXPECT_FALSE(d.vpi().handle_by_index(4, u));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle_by_index: No such object");

    // Negative indices.
    Tn_VpiHandlePtr v = d.at("top.v");
    // v [-1:1] counts upward from -1.
    EXPECT_EQ(indices(d, vpiModule, v), (std::vector<int32_t>{-1, 0, 1}));
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiIndex, d.vpi().handle_by_index(-1, v))), -1);
    // Elements by name.
    Tn_VpiHandlePtr byName = d.vpi().handle_by_name("v[-1]", top);
    ASSERT_TRUE(byName);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiIndex, byName)), -1);
    // A full path that indexes an element works without a reference scope. "u[9]" fails because 9
    // is outside u's range.
    EXPECT_TRUE(d.vpi().handle_by_name("top.u[0].i"));
    EXPECT_FALSE(d.vpi().handle_by_name("u[9]", top));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle_by_name: No such object");

    Tn_VpiHandlePtr g = d.at("top.g");
    EXPECT_EQ(d.get(vpiType, g), vpiPrimitiveArray);
    // Elements of a gate array are iterated as vpiPrimitive but report vpiGate as their type.
    std::vector<Tn_VpiHandlePtr> gates = d.all(vpiPrimitive, g);
    ASSERT_EQ(gates.size(), 2u);
    Tn_VpiHandlePtr g0 = d.vpi().handle_by_index(0, g);
    ASSERT_TRUE(g0);
    EXPECT_EQ(d.get(vpiType, g0), vpiGate);
    EXPECT_EQ(d.str(vpiFullName, g0), "top.g[0]");
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, g0)), "top");
    // g is declared [1:0], so its left end is 1.
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiLeftRange, g)), 1);
}

TEST(VpiNavigation, GenerateScopesNamedAndUnnamed) {
    VpiDesign d(kHierarchy);
    Tn_VpiHandlePtr top = d.at("top");
    // The unnamed branch is no scope: its contents are the module's.
    EXPECT_EQ(d.names(vpiNet, top), (Names{"x", "y", "hidden"}));
    // The outer branch is unnamed, so deep shows up directly as a generate scope of top.
    EXPECT_EQ(d.names(tnVpiGenerateScope, top), (Names{"deep"}));
    EXPECT_EQ(d.str(vpiFullName, d.at("top.hidden")), "top.hidden");
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, d.at("top.hidden"))), "top");
    // Declarations inside a named branch take that branch as their scope.
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, d.at("top.deep.dw"))), "top.deep");

    std::vector<Tn_VpiHandlePtr> arrays = d.all(tnVpiGenerateScopeArray, top);
    ASSERT_EQ(arrays.size(), 1u);
    Tn_VpiHandlePtr blk = arrays[0];
    EXPECT_EQ(d.get(vpiType, blk), tnVpiGenerateScopeArray);
    // Generate scopes of an array come in index order.
    EXPECT_EQ(indices(d, tnVpiGenerateScope, blk), (std::vector<int32_t>{-1, 0, 1}));
    Tn_VpiHandlePtr element = d.vpi().handle_by_index(-1, blk);
    ASSERT_TRUE(element);
    EXPECT_EQ(d.get(vpiType, element), tnVpiGenerateScope);
    EXPECT_EQ(d.str(vpiFullName, element), "top.blk[-1]");
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, element)), "top");
    EXPECT_EQ(d.names(vpiNet, element), (Names{"w"}));
    EXPECT_EQ(d.names(vpiModule, element), (Names{"inner"}));
    Tn_VpiHandlePtr w = d.all(vpiNet, element)[0];
    // A net declared in a loop body has the generate scope as its scope.
    EXPECT_EQ(d.get(vpiType, d.vpi().handle(vpiScope, w)), tnVpiGenerateScope);
    // The element's own copy of the loop variable.
    std::vector<Tn_VpiHandlePtr> genvars = d.all(tnVpiGenVar, element);
    ASSERT_EQ(genvars.size(), 1u);
    // The copy holds -1, the index of its element.
    EXPECT_EQ(intValue(d, genvars[0]), -1);
    // Index 2 lies outside the loop's -1 to 1.
    EXPECT_FALSE(d.vpi().handle_by_index(2, blk));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle_by_index: No such object");
}

TEST(VpiNavigation, FlattenedGenerateScopes) {
    // The +tarn+vpi+flattengenerate option dissolves generate scopes into the module.
    VpiDesign d(kHierarchy, {"+tarn+vpi+flattengenerate"});
    ASSERT_EQ(d.vpi().error_count(), 0);
    Tn_VpiHandlePtr top = d.at("top");
    EXPECT_EQ(d.names(tnVpiGenerateScope, top), Names{});
    EXPECT_EQ(d.names(tnVpiGenerateScopeArray, top), Names{});
    // Names keep their scope path; the scope is the module. Generate scopes
    // come in the order of the tree (elements of an array by index).
    EXPECT_EQ(fullNames(d, vpiNet, top),
              (Names{"top.x", "top.y", "top.blk[-1].w", "top.blk[0].w", "top.blk[1].w", "top.hidden", "top.deep.dw"}));
    EXPECT_EQ(fullNames(d, vpiModule, top),
              (Names{"top.one", "top.blk[-1].inner", "top.blk[0].inner", "top.blk[1].inner"}));
    // at still finds the net by its full path, but vpiScope gives top and vpiName gives only w.
    Tn_VpiHandlePtr w = d.at("top.blk[0].w");
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, w)), "top");
    EXPECT_EQ(d.str(vpiName, w), "w");
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, d.at("top.blk[0].inner"))), "top");
    // blk can still be looked up, but it has no generate scopes below it.
    EXPECT_EQ(d.names(tnVpiGenerateScope, d.at("top.blk")), Names{});
}

TEST(VpiNavigation, InternalScopesInstancesAndPorts) {
    VpiDesign d(kHierarchy);
    Tn_VpiHandlePtr top = d.at("top");
    // The order pinned here puts the named initial block ib first, though it is declared after tk
    // and f.
    EXPECT_EQ(d.names(vpiInternalScope, top), (Names{"ib", "tk", "f"}));
    EXPECT_EQ(d.names(vpiTask, top), (Names{"tk"}));
    EXPECT_EQ(d.names(vpiFunction, top), (Names{"f"}));
    Tn_VpiHandlePtr tk = d.at("top.tk");
    // The named block tb nests inside the task, and its reg is found there.
    EXPECT_EQ(d.names(vpiInternalScope, tk), (Names{"tb"}));
    EXPECT_EQ(d.names(vpiReg, d.at("top.tk.tb")), (Names{"tr"}));
    // The function's input a appears as an I/O declaration.
    EXPECT_EQ(d.names(vpiIODecl, d.at("top.f")), (Names{"a"}));

    // An instance answers as its module.
    Tn_VpiHandlePtr one = d.at("top.one");
    // A bare name is looked up relative to the instance handle.
    Tn_VpiHandlePtr i = d.vpi().handle_by_name("i", one);
    ASSERT_TRUE(i);
    EXPECT_EQ(d.str(vpiFullName, i), "top.one.i");
    // A port's name stands for its net; the I/O declaration is its vpiIODecl.
    EXPECT_EQ(d.get(vpiType, i), vpiNet);
    std::vector<Tn_VpiHandlePtr> io = d.all(vpiIODecl, one);
    ASSERT_EQ(io.size(), 2u);
    EXPECT_EQ(d.get(vpiType, io[0]), vpiIODecl);
    // vpiExpr leads from the I/O declaration to the port's net.
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiExpr, io[0])), "top.one.i");
    EXPECT_EQ(d.get(vpiType, d.vpi().handle(vpiExpr, io[0])), vpiNet);
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle(vpiScope, one)), "top");
    // The W of one is overridden to 4; the elements of u keep the default 1.
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiExpr, d.at("top.one.W"))), 4);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiExpr, d.at("top.u[1].W"))), 1);

    std::vector<Tn_VpiHandlePtr> ports = d.all(vpiPort, one);
    ASSERT_EQ(ports.size(), 2u);
    // Port i of one has connections on both sides. Port o is checked only for its low connection.
    EXPECT_TRUE(d.vpi().handle(vpiHighConn, ports[0]));
    EXPECT_TRUE(d.vpi().handle(vpiLowConn, ports[0]));
    EXPECT_TRUE(d.vpi().handle(vpiLowConn, ports[1]));
    EXPECT_EQ(d.error(), "");
}

TEST(VpiNavigation, UdpDefinitionsAndInstances) {
    VpiDesign d(
        "primitive inv(o, i); output o; input i; table 0 : 1; 1 : 0; endtable endprimitive\n"
        "primitive buf2(o, i); output o; input i; table 0 : 0; 1 : 1; endtable endprimitive\n"
        "module leaf(input a, output b); inv n1(b, a); endmodule\n"
        "module top; wire p, q, r; inv n0(q, p); and a0(r, p, q); leaf l(.a(p), .b()); buf2 b0(r, q); endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    Tn_VpiHandlePtr top = d.at("top");
    // Only instances of user primitives answer to vpiUdp, in declaration order; the and gate does
    // not.
    EXPECT_EQ(d.names(vpiUdp, top), (Names{"n0", "b0"}));
    // Gates are made before the instances of UDPs.
    EXPECT_EQ(d.names(vpiPrimitive, top), (Names{"a0", "n0", "b0"}));
    // Each definition once, however many instances it has.
    std::vector<Tn_VpiHandlePtr> defs = d.all(vpiUdpDefn);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(d.get(vpiType, defs[0]), vpiUdpDefn);
    // Definitions come in source order, inv then buf2.
    EXPECT_EQ(d.str(vpiName, defs[0]) + " " + d.str(vpiName, defs[1]), "inv buf2");
    // Under l only inv is used, so one definition; top uses both.
    EXPECT_EQ(d.all(vpiUdpDefn, d.at("top.l")).size(), 1u);
    EXPECT_EQ(d.all(vpiUdpDefn, top).size(), 2u);
    // No primitive stands at the top.
    EXPECT_EQ(d.all(vpiUdp).size(), 0u);
    EXPECT_EQ(d.error(), "");
}

TEST(VpiNavigation, UdpAtTheTop) {
    // A UDP no module instantiates is a top-level unit: a primitive of the root.
    VpiDesign d(
        "primitive inv(o, i); output o; input i; table 0 : 1; 1 : 0; endtable endprimitive\n"
        "module top; endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    EXPECT_EQ(d.names(vpiModule), (Names{"top"}));
    // The uninstantiated inv becomes a vpiUdp of the root, beside the module top.
    std::vector<Tn_VpiHandlePtr> udps = d.all(vpiUdp);
    ASSERT_EQ(udps.size(), 1u);
    EXPECT_EQ(d.get(vpiType, udps[0]), vpiUdp);
    EXPECT_EQ(d.names(vpiUdpDefn), (Names{"inv"}));
}

TEST(VpiNavigation, TopLevelOrderAndErrors) {
    const char* src =
        "module b; endmodule\n"
        "module a; endmodule\n"
        "module c; endmodule\n";
    // Each -top option names a top module. The root lists them in option order c, a, b, not in
    // source order b, a, c.
    VpiDesign d(src, {"-top", "c", "-top", "a", "-top", "b"});
    ASSERT_EQ(d.vpi().error_count(), 0);
    EXPECT_EQ(d.names(vpiModule), (Names{"c", "a", "b"}));
    Tn_VpiHandlePtr c = d.at("c");
    EXPECT_FALSE(d.vpi().handle(vpiLhs, c));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle: No such object");
    // The iterate failure says "No such objects", unlike the "No such object" seen for a memory.
    Tn_VpiIteratorPtr none = d.vpi().iterate(vpiCaseItem, c);
    EXPECT_EQ(d.error(), "Tn_Vpi::iterate: No such objects");
    EXPECT_FALSE(d.vpi().scan(none));
    EXPECT_FALSE(d.vpi().handle_by_name("nothing", c));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle_by_name: No such object");
    EXPECT_FALSE(d.vpi().handle_by_index(0, c));
    EXPECT_EQ(d.error(), "Tn_Vpi::handle_by_index: No such object");
    // The root is no object: a top-level module has no scope.
    EXPECT_FALSE(d.vpi().handle(vpiScope, c));
    EXPECT_EQ(d.error(), "");
}

TEST(VpiNavigation, SourceFilesAndIncludes) {
    // a.v includes x.vh and y.vh, x.vh includes z.vh, and b.v includes x.vh again.
    TempDir dir;
    dir.write("x.vh", "`include \"z.vh\"\n");
    dir.write("y.vh", "// y\n");
    dir.write("z.vh", "// z\n");
    const std::string a = dir.write("a.v", "`include \"x.vh\"\n`include \"y.vh\"\nmodule a; endmodule\n");
    const std::string b = dir.write("b.v", "`include \"x.vh\"\nmodule b; endmodule\n");
    const std::string inc = "+incdir+" + dir.path();
    // The argument list mirrors a command line: the tool name, the include directory, then both
    // sources. The design is compiled directly, without VpiDesign.
    Tn_Vci::ArgList args{Port_String("tarn"), Port_String(inc.c_str()), Port_String(a.c_str()),
                         Port_String(b.c_str())};
    Tn_VpiPtr vpi = Tn_Vci::create_compiler()->compile(args);
    ASSERT_EQ(vpi->error_count(), 0);
    // Drains an iterator into base names, checking that each handle is tnVpiFile. With no '/',
    // rfind gives npos, and npos + 1 wraps to 0, keeping the whole name.
    auto names = [&](Tn_VpiIteratorPtr it) {
        Names out;
        while (Tn_VpiHandlePtr h = vpi->scan(it)) {
            EXPECT_EQ(vpi->get_int(vpiType, h), tnVpiFile);
            std::string n = vpi->get_str(vpiName, h);
            out.push_back(n.substr(n.rfind('/') + 1));
        }
        return out;
    };
    // Finds a source file by base name among the root's files, giving a null handle when none
    // matches.
    auto file = [&](const std::string& name) {
        Tn_VpiIteratorPtr it = vpi->iterate(tnVpiFile);
        while (Tn_VpiHandlePtr h = vpi->scan(it)) {
            std::string n = vpi->get_str(vpiName, h);
            if (n.substr(n.rfind('/') + 1) == name) return h;
        }
        return Tn_VpiHandlePtr();
    };
    // The sources, each once; their include trees; the reading order.
    EXPECT_EQ(names(vpi->iterate(tnVpiFile)), (Names{"a.v", "b.v"}));
    EXPECT_EQ(names(vpi->iterate(vpiFile)), (Names{"a.v", "b.v"}));
    Tn_VpiHandlePtr fa = file("a.v");
    ASSERT_TRUE(fa);
    // Included files are the direct ones only: z.vh is under x.vh, not under a.v.
    EXPECT_EQ(names(vpi->iterate(tnVpiIncludedFile, fa)), (Names{"x.vh", "y.vh"}));
    Tn_VpiHandlePtr fx = vpi->scan(vpi->iterate(tnVpiIncludedFile, fa));
    EXPECT_EQ(names(vpi->iterate(vpiFile, fx)), (Names{"z.vh"}));
    // x.vh is listed again under b.v, which includes it too.
    EXPECT_EQ(names(vpi->iterate(tnVpiIncludedFile, file("b.v"))), (Names{"x.vh"}));
    // File order is the reading order from the given file onward. From a.v it is a.v, its includes
    // depth first (x.vh, z.vh, y.vh), then b.v. From b.v it is b.v and its includes.
    EXPECT_EQ(names(vpi->iterate(tnVpiFileOrder, fa)), (Names{"a.v", "x.vh", "z.vh", "y.vh", "b.v"}));
    EXPECT_EQ(names(vpi->iterate(tnVpiFileOrder, file("b.v"))), (Names{"b.v", "x.vh", "z.vh"}));
    // A file has no vpiModule relation. The error carries the message "No such property" with
    // level 3.
    Tn_VpiIteratorPtr it = vpi->iterate(vpiModule, fa);
    s_vpi_error_info info;
    EXPECT_EQ(vpi->chk_error(&info), 3);
    EXPECT_STREQ(info.message, "Tn_Vpi::iterate: No such property");
    EXPECT_FALSE(vpi->scan(it));
    // After the iterator is drained, further scans keep returning null.
    Tn_VpiIteratorPtr files = vpi->iterate(tnVpiFile);
    while (vpi->scan(files)) {
    }
    EXPECT_FALSE(vpi->scan(files));
}

TEST(VpiNavigation, ModuleItemsSpecifyAndDeclarationExpressions) {
    VpiDesign d(
        "module leaf(input a, output b); parameter P = 1; assign b = a; endmodule\n"
        "module top(input clk, output q);\n"
        "  wire #3 dn;\n"
        "  reg r = 1'b1;\n"
        "  assign #1 dn = clk;\n"
        "  always @(posedge clk) r <= dn;\n"
        "  initial r = 0;\n"
        "  defparam u.P = 2;\n"
        "  leaf u(.a(clk), .b(q));\n"
        "  generate if (1) begin : g wire gw; end endgenerate\n"
        "  specify\n"
        "    specparam tRise = 2;\n"
        "    (clk => q) = 1;\n"
        "    $setup(clk, posedge clk, 1);\n"
        "    pulsestyle_onevent q;\n"
        "  endspecify\n"
        "  event ev; event ea [0:1];\n"
        "endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    Tn_VpiHandlePtr top = d.at("top");
    // There is one continuous assignment: assign #1 dn.
    EXPECT_EQ(d.all(vpiContAssign, top).size(), 1u);
    // The initialisation of r is an initial process of its own.
    EXPECT_EQ(d.all(vpiProcess, top).size(), 3u);
    EXPECT_EQ(d.all(vpiDefParam, top).size(), 1u);
    EXPECT_EQ(d.names(vpiSpecParam, top), (Names{"tRise"}));
    // The specify block gives one module path and one timing check.
    EXPECT_EQ(d.all(vpiModPath, top).size(), 1u);
    EXPECT_EQ(d.all(vpiTchk, top).size(), 1u);
    // The generate if gives one generate item, and pulsestyle_onevent gives one pulse control.
    EXPECT_EQ(d.all(tnVpiGenerateItem, top).size(), 1u);
    EXPECT_EQ(d.all(tnVpiPulseControl, top).size(), 1u);
    // The scalar event ev and the event array ea answer to different types.
    EXPECT_EQ(d.names(vpiNamedEvent, top), (Names{"ev"}));
    EXPECT_EQ(d.names(vpiNamedEventArray, top), (Names{"ea"}));
    EXPECT_EQ(d.names(vpiNamedEvent, d.at("top.ea")), (Names{"ea[0]", "ea[1]"}));
    EXPECT_EQ(d.names(vpiPort, top), (Names{"clk", "q"}));
    EXPECT_EQ(d.names(vpiIODecl, top), (Names{"clk", "q"}));
    // vpiExpr gives the specparam's 2, the 2 that the defparam puts on u.P, and r's initialiser 1.
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiExpr, d.at("top.tRise"))), 2);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiExpr, d.at("top.u.P"))), 2);
    EXPECT_EQ(intValue(d, d.vpi().handle(vpiExpr, d.at("top.r"))), 1);
    // dn is declared with #3, so it has a delay. clk has none, and that null sets no error.
    EXPECT_TRUE(d.vpi().handle(vpiDelay, d.at("top.dn")));
    EXPECT_FALSE(d.vpi().handle(vpiDelay, d.at("top.clk")));
    EXPECT_EQ(d.error(), "");
    // A generate scope within a module, and what it declares.
    std::vector<Tn_VpiHandlePtr> scopes = d.all(tnVpiGenerateScope, top);
    ASSERT_EQ(scopes.size(), 1u);
    EXPECT_EQ(d.names(vpiNet, scopes[0]), (Names{"gw"}));
    // A generate scope outside a loop has no index, and asking for one sets no error.
    EXPECT_FALSE(d.vpi().handle(vpiIndex, scopes[0]));
    EXPECT_EQ(d.error(), "");
}

TEST(VpiNavigation, WhatAnInstanceArrayDeclares) {
    // A connection the elements cannot share out bit by bit goes through a
    // net of the array, driven by a continuous assignment of the array.
    VpiDesign d(
        "module leaf(input [1:0] a); endmodule\n"
        "module top; wire [3:0] p, q; leaf u [1:0] (p & q); endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    Tn_VpiHandlePtr u = d.at("top.u");
    // The shared net takes a name built from the array and the port number, and belongs to the
    // array.
    EXPECT_EQ(fullNames(d, vpiNet, u), (Names{"top.u.u$port1"}));
    EXPECT_EQ(d.all(vpiContAssign, u).size(), 1u);
    EXPECT_EQ(d.str(vpiFullName, d.vpi().handle_by_index(0, u)), "top.u[0]");
    // An element still declares its own port net a.
    EXPECT_EQ(fullNames(d, vpiNet, d.vpi().handle_by_index(1, u)), (Names{"top.u[1].a"}));
}
