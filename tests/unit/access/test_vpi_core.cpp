// The design-access root over a compiled design: top-level iteration, object
// types, names, named lookup and the error record.
#include <gtest/gtest.h>

#include "tests/support/vpi.h"

namespace {
// Two modules: leaf is only instantiated, so the elaborated design has one top, and u1 leaves port
// b unconnected. top declares one each of net, reg, integer and parameter, and one initial.
const char* kSmall =
    "module leaf(input a, output b); assign b = a; endmodule\n"
    "module top; wire w; reg r; integer i; parameter P = 3;\n"
    "  leaf u1(.a(w), .b());\n"
    "  initial r = 0;\n"
    "endmodule\n";
}  // namespace

TEST(VpiCore, TopModulesTypesAndNames) {
    VpiDesign d(kSmall);
    ASSERT_EQ(d.vpi().error_count(), 0);
    std::vector<Tn_VpiHandlePtr> tops = d.all(vpiModule);
    // leaf is reached only as top.u1, so root iteration over modules yields exactly one handle.
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(d.get(vpiType, tops[0]), vpiModule);
    EXPECT_EQ(d.str(vpiName, tops[0]), "top");
    // For a top module the instance name and the definition name are both the module's own name.
    EXPECT_EQ(d.str(vpiDefName, tops[0]), "top");
    EXPECT_EQ(d.names(vpiNet, tops[0]), std::vector<std::string>{"w"});
    EXPECT_EQ(d.names(vpiReg, tops[0]), std::vector<std::string>{"r"});
    EXPECT_EQ(d.names(vpiModule, tops[0]), std::vector<std::string>{"u1"});
    // Hierarchical lookup from the root: "top.u1" resolves through top to its instance.
    Tn_VpiHandlePtr u1 = d.at("top.u1");
    EXPECT_EQ(d.str(vpiFullName, u1), "top.u1");
    EXPECT_EQ(d.get(vpiType, d.at("top.r")), vpiReg);
    EXPECT_EQ(d.get(vpiType, d.at("top.i")), vpiIntegerVar);
    // leaf's ports appear as nets of the instance, in declaration order, whether or not they are
    // connected.
    EXPECT_EQ(d.names(vpiNet, u1), (std::vector<std::string>{"a", "b"}));
}

TEST(VpiCore, NullReferenceAndUnknownProperty) {
    VpiDesign d(kSmall);
    EXPECT_EQ(d.vpi().get_int(vpiType, Tn_VpiHandlePtr()), -1);
    s_vpi_error_info info;
    // A null reference leaves an error record at level 3, which chk_error returns while filling
    // info.
    EXPECT_EQ(d.vpi().chk_error(&info), 3);
    EXPECT_STREQ(info.message, "Tn_Vpi::get_int: refHandle must not be null");
    EXPECT_STREQ(info.product, "Tarn Verilog Compiler");
    Tn_VpiHandlePtr top = d.at("top");
    // The successful lookup just before clears the record: each call resets it, so chk_error
    // reports level 0.
    EXPECT_EQ(d.vpi().chk_error(nullptr), 0);
    EXPECT_EQ(d.get(vpiSize, top), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get: No such property");
    EXPECT_EQ(d.vpi().chk_error(&info), 3);
    // Module top starts on the second line of kSmall.
    EXPECT_EQ(info.line, 2);
    EXPECT_EQ(d.get(vpiType, top), vpiModule);
    EXPECT_EQ(d.vpi().chk_error(nullptr), 0);
    // With a null reference only vpiModule may be iterated. Any other type records this error and
    // still returns an iterator.
    Tn_VpiIteratorPtr it = d.vpi().iterate(vpiForever);
    EXPECT_EQ(d.error(), "Tn_Vpi::iterate: type must be vpiModule when refHandle is null");
    // Scanning that iterator gives null, and keeps giving null on a second scan.
    EXPECT_FALSE(d.vpi().scan(it));
    EXPECT_FALSE(d.vpi().scan(it));
}

TEST(VpiCore, ParameterValue) {
    VpiDesign d(kSmall);
    s_vpi_value v;
    v.format = vpiIntVal;
    d.vpi().get_value(d.at("top.P"), &v);
    EXPECT_EQ(v.value.integer, 3);
    v.format = vpiBinStrVal;
    d.vpi().get_value(d.at("top.P"), &v);
    EXPECT_STREQ(v.value.str, "00000000000000000000000000000011");
}

TEST(VpiCore, InstanceForwardsToItsModuleWithoutFallingBack) {
    VpiDesign d(kSmall);
    Tn_VpiHandlePtr u1 = d.at("top.u1");
    EXPECT_EQ(d.get(vpiType, u1), vpiModule);
    EXPECT_EQ(d.get(vpiSize, u1), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get: No such property");
}
