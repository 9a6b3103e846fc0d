// Values of constant-valued objects in every format of s_vpi_value, their
// failures, and caller data attached to objects.
#include <gtest/gtest.h>

#include <string>

#include "access/tn_vpinodehandle.h"
#include "tests/support/vpi.h"
#include "tests/support/vpinodes.h"
#include "verilog/model/tn_verilognodes.h"

namespace V = Tn_Verilog;

namespace {

// The trailing numbers are the design's own source lines; tests find nodes by kind and source line
// and check error locations against them, so inserting or reordering a line of this text shifts
// those lookups.
const char* kDesign =
    "primitive inv(o, i); output o; input i;\n"                          // 1
    "  table 0 : 1; 1 : 0; endtable\n"                                   // 2
    "endprimitive\n"                                                     // 3
    "module leaf(input a); endmodule\n"                                  // 4
    "module top;\n"                                                      // 5
    "  parameter P = 8'hA5;\n"                                           // 6
    "  parameter XZ = 8'b1x0z_zx01;\n"                                   // 7
    "  parameter N = -5;\n"                                              // 8
    "  parameter R = 2.5;\n"                                             // 9
    "  parameter S = \"Hi\";\n"                                          // 10
    "  parameter W = 40'h12_3456_789A;\n"                                // 11
    "  parameter Z = 1'bz;\n"                                            // 12
    "  wire w; reg [3:0] r;\n"                                           // 13
    "  leaf arr[2:1] (.a(w));\n"                                         // 14
    "  genvar k;\n"                                                      // 15
    "  generate for (k = 0; k < 2; k = k + 1) begin : gl wire x; end endgenerate\n"  // 16
    "  (* weight = 3 *) wire aw;\n"                                      // 17
    "  assign w = r[0] & P[0];\n"                                        // 18
    "  inv ui(w, w);\n"                                                  // 19
    "endmodule\n";                                                       // 20

// Each test gets a fresh design compiled from kDesign, so errors and attached data from one test
// never reach another.
class VpiValues : public ::testing::Test {
protected:
    VpiValues() : d(kDesign) {}
    // The value of h in format, the record as get_value left it.
    s_vpi_value value(const Tn_VpiHandlePtr& h, int32_t format) {
        s_vpi_value v;
        v.format = format;
        // Seeding the integer field with -12345 lets a test see whether get_value wrote the record
        // at all; on a failed evaluation it stays -12345.
        v.value.integer = -12345;
        // Errors are not checked here; tests read them afterwards through d.error() or chk_error.
        d.vpi().get_value(h, &v);
        return v;
    }
    std::string text(const char* name, int32_t format) {
        s_vpi_value v = value(d.at(name), format);
        // A null string maps to "(null)" so a failed string format compares unequal instead of
        // building a std::string from a null pointer, which is undefined behaviour.
        return v.value.str ? v.value.str : "(null)";
    }
    VpiDesign d;
};

// Every later test relies on this design compiling cleanly.
TEST_F(VpiValues, DesignCompiles) { ASSERT_EQ(d.vpi().error_count(), 0); }

TEST_F(VpiValues, StringFormats) {
    // 8'hA5 is 1010_0101: octal groups 10|100|101 give 245, and the decimal value is 165.
    EXPECT_EQ(text("top.P", vpiBinStrVal), "10100101");
    EXPECT_EQ(text("top.P", vpiOctStrVal), "245");
    EXPECT_EQ(text("top.P", vpiDecStrVal), "165");
    EXPECT_EQ(text("top.P", vpiHexStrVal), "a5");
    // Binary keeps every bit, x and z included, in source order.
    EXPECT_EQ(text("top.XZ", vpiBinStrVal), "1x0zzx01");
    EXPECT_EQ(text("top.XZ", vpiHexStrVal), "XX");  // a digit of x and z bits is X
    // Any unknown bit turns the whole decimal string into a single X.
    EXPECT_EQ(text("top.XZ", vpiDecStrVal), "X");
    EXPECT_EQ(text("top.XZ", vpiOctStrVal), "XZX");  // 1x|0zz|x01: a digit with z and known bits is Z
    EXPECT_EQ(text("top.Z", vpiBinStrVal), "z");
    EXPECT_EQ(text("top.Z", vpiHexStrVal), "z");
    // A negative integer parameter keeps its sign in decimal.
    EXPECT_EQ(text("top.N", vpiDecStrVal), "-5");
    EXPECT_EQ(text("top.S", vpiStringVal), "Hi");
    // The last conversion above left no error.
    EXPECT_EQ(d.error(), "");
}

TEST_F(VpiValues, NumberFormats) {
    EXPECT_EQ(value(d.at("top.P"), vpiIntVal).value.integer, 165);
    EXPECT_EQ(value(d.at("top.N"), vpiIntVal).value.integer, -5);
    EXPECT_EQ(value(d.at("top.R"), vpiRealVal).value.real, 2.5);
    // A vector also converts to real: 0xA5 gives 165.0.
    EXPECT_EQ(value(d.at("top.P"), vpiRealVal).value.real, 165.0);
    EXPECT_EQ(value(d.at("top.R"), vpiIntVal).value.integer, 3);  // rounded, as Verilog converts
    // Scalar format matches the least significant bit in each case: A5 and 1x0zzx01 end in 1, -5
    // is odd, and the 1-bit Z is z.
    EXPECT_EQ(value(d.at("top.P"), vpiScalarVal).value.scalar, vpi1);
    EXPECT_EQ(value(d.at("top.XZ"), vpiScalarVal).value.scalar, vpi1);
    EXPECT_EQ(value(d.at("top.Z"), vpiScalarVal).value.scalar, vpiZ);
    EXPECT_EQ(value(d.at("top.N"), vpiScalarVal).value.scalar, vpi1);
}

// Vector words: aval/bval pairs, 32 bits each, x as 1/1 and z as 0/1.
TEST_F(VpiValues, VectorAndTimeFormats) {
    s_vpi_value v = value(d.at("top.XZ"), vpiVectorVal);
    ASSERT_TRUE(v.value.vector);
    // 1x0z_zx01, bit 7 first: a = 1 1 0 0 0 1 0 1, b = 0 1 0 1 1 1 0 0.
    EXPECT_EQ(v.value.vector[0].aval, 0xC5);
    EXPECT_EQ(v.value.vector[0].bval, 0x5C);
    // W has 40 bits, so it fills two words: 0x3456789A in word 0 and the remaining 0x12 in word 1.
    v = value(d.at("top.W"), vpiVectorVal);
    EXPECT_EQ(static_cast<uint32_t>(v.value.vector[0].aval), 0x3456789Au);
    EXPECT_EQ(v.value.vector[1].aval, 0x12);
    EXPECT_EQ(v.value.vector[1].bval, 0);
    // Time format splits the same 40-bit value into a high and a low 32-bit half.
    v = value(d.at("top.W"), vpiTimeVal);
    ASSERT_TRUE(v.value.time);
    EXPECT_EQ(v.value.time->type, vpiSimTime);
    EXPECT_EQ(v.value.time->high, 0x12u);
    EXPECT_EQ(v.value.time->low, 0x3456789Au);
}

// With vpiObjTypeVal, get_value picks the object's own format and writes it into v.format.
TEST_F(VpiValues, ObjectTypeFormatWritesTheNaturalOneBack) {
    s_vpi_value v = value(d.at("top.R"), vpiObjTypeVal);
    EXPECT_EQ(v.format, vpiRealVal);
    EXPECT_EQ(v.value.real, 2.5);
    v = value(d.at("top.k"), vpiObjTypeVal);  // a genvar outside its loop has no value
    // A sized literal parameter reports vector format, not integer.
    v = value(d.at("top.P"), vpiObjTypeVal);
    EXPECT_EQ(v.format, vpiVectorVal);
    EXPECT_EQ(v.value.vector[0].aval, 0xA5);
    v = value(d.at("top.S"), vpiObjTypeVal);
    EXPECT_EQ(v.format, vpiStringVal);
    EXPECT_STREQ(v.value.str, "Hi");
    // An integer constant from the loop header (0, 2 or 1) reports integer format.
    v = value(vpiHandleOf(d.vpi(), V::IntegerConst, 16), vpiObjTypeVal);
    EXPECT_EQ(v.format, vpiIntVal);
}

TEST_F(VpiValues, UnsupportedFormatsAndUnevaluableObjects) {
    s_vpi_value v = value(d.at("top.P"), vpiStrengthVal);
    s_vpi_error_info e;
    EXPECT_EQ(d.vpi().chk_error(&e), vpiError);
    EXPECT_STREQ(e.message, "Tn_Vpi::get_value: Unsupported format");
    EXPECT_EQ(std::string(e.file), d.file());
    EXPECT_EQ(e.line, 6);
    // Suppress format and an unknown number such as 99 are rejected with the same message.
    value(d.at("top.P"), vpiSuppressVal);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Unsupported format");
    value(d.at("top.P"), 99);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Unsupported format");

    // A net has no constant value; neither has an expression of nets.
    v = value(d.at("top.w"), vpiIntVal);
    EXPECT_EQ(v.value.integer, -12345);  // untouched
    EXPECT_EQ(d.vpi().chk_error(&e), vpiError);
    EXPECT_STREQ(e.message, "Tn_Vpi::get_value: Could not evaluate");
    EXPECT_EQ(e.line, 13);
    value(vpiHandleOf(d.vpi(), V::BinaryOp, 18), vpiIntVal);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Could not evaluate");
    value(d.at("top.k"), vpiIntVal);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Could not evaluate");
    // A constant part of it does evaluate.
    EXPECT_EQ(value(vpiHandleOf(d.vpi(), V::BitSelect, 18), vpiIntVal).value.integer, -12345);
    d.vpi().chk_error(&e);
    EXPECT_EQ(value(vpiHandleOf(d.vpi(), V::Name, 18), vpiIntVal).value.integer, -12345);

    // A null record is ignored, not written.
    d.vpi().get_value(d.at("top.P"), nullptr);
}

TEST_F(VpiValues, ConstantsInstancesGenerateScopesAttributesAndTableRows) {
    EXPECT_EQ(value(vpiHandleOf(d.vpi(), V::VectorConst, 6), vpiHexStrVal).value.str, std::string("a5"));
    // An element of an instance array: its index; a generate scope of a
    // loop: the genvar's value in it.
    std::vector<int32_t> elements, scopes;
    // Array elements and loop scopes are picked out by kind and source line rather than by name.
    for (Tn_VerilogNode* n : vpiTreeNodes(d.vpi())) {
        // Elements come in declared range order, so arr[2:1] yields 2 then 1.
        if (n->location().line() == 14 && n->isA(V::ModuleInstance))
            elements.push_back(value(vpiHandleOn(d.vpi(), n), vpiIntVal).value.integer);
        // (The loop's own template scope is no element: it has no index.)
        if (n->location().line() == 16 && n->isA(V::Generate)) {
            s_vpi_value v = value(vpiHandleOn(d.vpi(), n), vpiDecStrVal);
            // The loop's template scope has a null Index, and get_value fails on it.
            if (!static_cast<Tn_VerilogGenerate*>(n)->Index) {
                EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Could not evaluate");
                continue;
            }
            EXPECT_EQ(d.error(), "");
            // The guard keeps stoi from running on a string left by a failed call.
            if (d.error().empty()) scopes.push_back(std::stoi(v.value.str));
        }
    }
    EXPECT_EQ(elements, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(scopes, (std::vector<int32_t>{0, 1}));
    // A scope outside an array has no value.
    value(d.at("top"), vpiIntVal);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Could not evaluate");
    Tn_VpiHandlePtr attr = vpiHandleOf(d.vpi(), V::Attribute, 17);
    EXPECT_EQ(value(attr, vpiIntVal).value.integer, 3);
    // The first table row, "0 : 1": its size counts its two symbols, and its string joins them
    // with a colon and drops the source's spaces.
    Tn_VpiHandlePtr row = vpiHandleOf(d.vpi(), V::TableEntry, 2);
    EXPECT_EQ(d.get(vpiSize, row), 2);
    s_vpi_value v = value(row, vpiStringVal);
    EXPECT_EQ(std::string(v.value.str), "0:1");
}

// Process-wide storage: the next string result overwrites the last.
TEST_F(VpiValues, StringResultsShareOneStorage) {
    s_vpi_value a = value(d.at("top.P"), vpiBinStrVal);
    // The text must be copied here, because the next string result overwrites the same storage.
    const std::string first = a.value.str;
    s_vpi_value b = value(d.at("top.N"), vpiDecStrVal);
    EXPECT_EQ(first, "10100101");
    EXPECT_STREQ(b.value.str, "-5");
    // Both records point into the same buffer.
    EXPECT_EQ(a.value.str, b.value.str);
}

// --------------------------------------------------------------- user data

struct Counted : Tn_Vpi::s_data {
    // Counts live instances, so a test can see when the root deletes data it owns.
    explicit Counted(int* alive) : alive(alive) { ++*alive; }
    ~Counted() override { --*alive; }
    int* alive;
};

TEST(VpiUserData, StoredReplacedAndOwnedByTheRoot) {
    int alive = 0;
    {
        // The inner scope destroys d before the final check, so the root's cleanup can be
        // observed.
        VpiDesign d(kDesign);
        Tn_VpiHandlePtr top = d.at("top");
        Counted* one = new Counted(&alive);
        EXPECT_TRUE(d.vpi().put_data(top, one));
        EXPECT_EQ(d.vpi().chk_error(nullptr), 0);
        // Another handle on the same object finds it.
        EXPECT_EQ(d.vpi().get_data(d.at("top")), one);
        // An object with no data gives null and raises no error.
        EXPECT_EQ(d.vpi().get_data(d.at("top.w")), nullptr);
        EXPECT_EQ(d.vpi().chk_error(nullptr), 0);
        // The same pointer again is kept, not deleted.
        EXPECT_TRUE(d.vpi().put_data(top, one));
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(d.vpi().get_data(top), one);
        // Other data replaces it, and the old is deleted.
        Counted* two = new Counted(&alive);
        // alive stays 1: two is created and one is deleted.
        EXPECT_TRUE(d.vpi().put_data(top, two));
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(d.vpi().get_data(top), two);
        // Data on a different object is held separately, so two instances are now alive.
        EXPECT_TRUE(d.vpi().put_data(d.at("top.w"), new Counted(&alive)));
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);  // the root deleted what it held
}

TEST(VpiUserData, TransientHandlesRefuse) {
    int alive = 0;
    VpiDesign d(kDesign);
    // The handle owns a freshly made integer constant with a default location that sits outside
    // the design tree.
    Tn_VpiHandlePtr transient(new Tn_VpiOwnedNodeHandle(
        nullptr, [](Tn_VerilogNodeFactory& f) { return f.createIntegerConst(Tn_Location()); }));
    // put_data takes ownership even when it refuses, so the caller must not delete the data.
    EXPECT_FALSE(d.vpi().put_data(transient, new Counted(&alive)));
    EXPECT_EQ(alive, 0);  // handed over, and deleted
    EXPECT_EQ(d.error(), "Tn_Vpi::put_data: Cannot store data on a transient handle");
    s_vpi_error_info e;
    EXPECT_EQ(d.vpi().chk_error(&e), vpiError);
    EXPECT_EQ(d.vpi().get_data(transient), nullptr);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_data: Cannot retrieve data from from a transient handle");
    // Its value and type still answer.
    EXPECT_EQ(d.get(vpiType, transient), vpiConstant);
    s_vpi_value v;
    v.format = vpiIntVal;
    d.vpi().get_value(transient, &v);
    // A default integer constant evaluates to 0.
    EXPECT_EQ(v.value.integer, 0);
}

TEST(VpiUserData, FileHandlesRefuse) {
    VpiDesign d(kDesign);
    std::vector<Tn_VpiHandlePtr> files = d.all(vpiFile);
    ASSERT_FALSE(files.empty());
    // Files have their own object type, and their name is the source path.
    EXPECT_EQ(d.get(vpiType, files[0]), tnVpiFile);
    EXPECT_EQ(d.str(vpiName, files[0]), d.file());
    int alive = 0;
    // Data on a file handle is refused, and ownership still passes.
    EXPECT_FALSE(d.vpi().put_data(files[0], new Counted(&alive)));
    EXPECT_EQ(alive, 0);  // handed over, and deleted
    EXPECT_EQ(d.error(), "Tn_Vpi::put_data: Not Implemented for this object");
    EXPECT_EQ(d.vpi().get_data(files[0]), nullptr);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_data: Not Implemented for this object");
    s_vpi_value v;
    v.format = vpiIntVal;
    d.vpi().get_value(files[0], &v);
    EXPECT_EQ(d.error(), "Tn_Vpi::get_value: Not Implemented for this object");
    // Properties files lack give -1 for get and an empty string for get_str, each with an error.
    EXPECT_EQ(d.get(vpiSize, files[0]), -1);
    EXPECT_EQ(d.error(), "Tn_Vpi::get: No such property");
    EXPECT_EQ(d.str(vpiFullName, files[0]), "");
    EXPECT_EQ(d.error(), "Tn_Vpi::get_str: No such property");
}

}  // namespace
