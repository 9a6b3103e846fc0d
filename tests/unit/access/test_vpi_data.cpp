// The data compiler's design read through the same design-access interface:
// every module read is a top-level object with its parameters, ports, nets
// and instances (the instances of a generate construct too).
#include <gtest/gtest.h>

#include "tarn/tn_vci.h"
#include "tests/support/testfiles.h"

namespace {

// Collects a string property (vpiName unless told otherwise) of every object of one type under
// ref. A null ref iterates from the root.
std::vector<std::string> names(Tn_Vpi& vpi, int32_t type, const Tn_VpiHandlePtr& ref, int32_t property = vpiName) {
    std::vector<std::string> out;
    Tn_VpiIteratorPtr it = ref ? vpi.iterate(type, ref) : vpi.iterate(type);
    while (Tn_VpiHandlePtr h = vpi.scan(it)) out.push_back(vpi.get_str(property, h));
    return out;
}

}  // namespace

TEST(VpiData, ModulesParametersPortsNetsAndInstances) {
    TempDir dir;
    // The source instantiates an undefined module "missing". It also places one leaf instance in a
    // generate loop whose block is named g.
    const std::string f = dir.write("d.v",
                                    "module leaf #(parameter W = 4) (input [W-1:0] a, output reg b);\n"
                                    "  wire t;\n"
                                    "  always @* b = |a;\n"
                                    "endmodule\n"
                                    "module top(input x, output [1:0] y);\n"
                                    "  localparam N = 2;\n"
                                    "  wire [3:0] bus;\n"
                                    "  leaf #(.W(4)) u0(.a(bus), .b(y[0]));\n"
                                    "  genvar i;\n"
                                    "  generate for (i = 0; i < 1; i = i + 1) begin : g\n"
                                    "    leaf u1(bus, y[1]);\n"
                                    "  end endgenerate\n"
                                    "  missing m(x);\n"
                                    "endmodule\n");
    // The data compiler reads the modules without elaborating them: the expectations below hold
    // for that reading.
    Tn_VpiPtr vpi = Tn_Vci::create_data_compiler()->compile(Tn_Vci::ArgList{"tarn", f.c_str()});
    ASSERT_TRUE(vpi);
    // Even the instance of the undefined module gives no error here.
    EXPECT_EQ(vpi->error_count(), 0);
    // Both modules are top-level objects, including leaf, which top instantiates.
    EXPECT_EQ(names(*vpi, vpiModule, Tn_VpiHandlePtr(), vpiDefName), (std::vector<std::string>{"leaf", "top"}));
    // A top-level module is found by its bare name.
    Tn_VpiHandlePtr leaf = vpi->handle_by_name("leaf");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(names(*vpi, vpiParameter, leaf), std::vector<std::string>{"W"});
    EXPECT_EQ(names(*vpi, vpiPort, leaf), (std::vector<std::string>{"a", "b"}));
    Tn_VpiIteratorPtr ports = vpi->iterate(vpiPort, leaf);
    // Ports scan in declaration order, so a is the first handle and b the second.
    Tn_VpiHandlePtr a = vpi->scan(ports), b = vpi->scan(ports);
    EXPECT_EQ(vpi->get_int(vpiDirection, a), vpiInput);
    EXPECT_EQ(vpi->get_int(vpiDirection, b), vpiOutput);
    Tn_VpiHandlePtr top = vpi->handle_by_name("top");
    ASSERT_TRUE(top);
    EXPECT_EQ(names(*vpi, vpiParameter, top), std::vector<std::string>{"N"});
    // The two-argument lookup finds N relative to top, and vpiLocalParam marks it as a localparam.
    EXPECT_EQ(vpi->get_int(vpiLocalParam, vpi->handle_by_name("N", top)), 1);
    std::vector<std::string> instances = names(*vpi, vpiModule, top);
    // The generate construct's instance is the module's (its region has no name).
    EXPECT_EQ(instances, (std::vector<std::string>{"u0", "m", "u1"}));
    // An instance's vpiDefName is the name it instantiates, even "missing", for which no module
    // exists.
    EXPECT_EQ(names(*vpi, vpiModule, top, vpiDefName), (std::vector<std::string>{"leaf", "missing", "leaf"}));
}
