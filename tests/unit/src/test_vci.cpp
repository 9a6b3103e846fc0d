// The exported compiler objects, their pointers and the flows' gating.
#include <gtest/gtest.h>

#include "access/tn_vpibase.h"
#include "options/tn_vpiverilogoptions.h"
#include "tarn/tn_vci.h"
#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

typedef std::vector<std::string> Strings;

// Counts live instances through a shared int, so a test can see exactly when a pointer deletes the
// root.
class CountedVpi : public Tn_VpiDesign {
public:
    explicit CountedVpi(int* live) : Tn_VpiDesign(nullptr, Tn_VerilogFileList(), 0), live_(live) { ++*live_; }
    ~CountedVpi() override { --*live_; }

private:
    int* live_;
};

// A handle that answers every query with fixed results, to see forwarding.
class FixedHandle : public Tn_VpiHandle {
public:
    explicit FixedHandle(int* live) : live_(live) { ++*live_; }
    ~FixedHandle() override { --*live_; }
    // Returns itself in a new pointer, which raises its reference count; root.handle forwarding is
    // checked against this.
    Tn_VpiHandlePtr handle(int32_t, const Options&, Error&) override { return Tn_VpiHandlePtr(this); }
    Tn_VpiHandlePtr handle_by_name(const Port_String&, const Options&, Error&) override { return nullptr; }
    Tn_VpiHandlePtr handle_by_index(int32_t, const Options&, Error&) override { return nullptr; }
    Tn_VpiIteratorPtr iterate(int32_t, const Options&, Error&) override { return nullptr; }
    // Doubles the property, so 21 comes back as 42.
    int32_t get_int(int32_t p, const Options&, Error&) override { return p * 2; }
    Port_String get_str(int32_t p, const Options&, Error&) override { return Port_String::doFormat("s%d", p); }
    void get_value(p_vpi_value v, const Options&, Error&) override { v->value.integer = 5; }
    void get_sd_value(p_vpi_value v, const Options&, Error&) override { v->value.integer = 6; }
    // Stores the data in the map keyed by this handle; get_data reads it back from the same key.
    bool put_data(Tn_Vpi::s_data* d, Tn_VpiUserDataMap& m, const Options&, Error&) override {
        m.put(this, d);
        return true;
    }
    Tn_Vpi::s_data* get_data(Tn_VpiUserDataMap& m, const Options&, Error&) override { return m.get(this); }

private:
    int* live_;
};

}  // namespace

TEST(VciPtr, DefaultIsNullAndComparesWithNullInBothOrders) {
    Tn_VciPtr p;
    EXPECT_FALSE(p);
    EXPECT_TRUE(!p);
    const Tn_Vci* null = nullptr;
    EXPECT_TRUE(p == null);
    EXPECT_TRUE(null == p);
    EXPECT_FALSE(p != null);
    Tn_VciPtr c = Tn_Vci::create_compiler();
    EXPECT_TRUE(c);
    EXPECT_TRUE(c != null && null != c);
    // A pointer equals its own raw pointer in either operand order.
    EXPECT_TRUE(c == c.get() && c.get() == c);
    EXPECT_FALSE(c == p);
}

TEST(VpiPtr, CopiesKeepTheRootAliveUntilTheLast) {
    int live = 0;
    // first is on the heap so it can be deleted while second still shares the root.
    Tn_VpiPtr* first = new Tn_VpiPtr(new CountedVpi(&live));
    Tn_VpiPtr second(*first);
    EXPECT_EQ(second.useCount(), 2u);
    delete first;
    EXPECT_EQ(live, 1);
    Tn_VpiPtr third;
    third = second;
    // Self-assignment must not release the root; second and third still give a count of 2.
    third = third;  // self-assignment
    EXPECT_EQ(third.useCount(), 2u);
    second = Tn_VpiPtr();
    EXPECT_EQ(live, 1);
    // Resetting the last holder destroys the root, and the live count drops to 0.
    third = Tn_VpiPtr();
    EXPECT_EQ(live, 0);
}

TEST(VpiHandlePtr, SelfAssignmentKeepsTheCountAndTheHandle) {
    int live = 0;
    {
        Tn_VpiHandlePtr h(new FixedHandle(&live));
        // Self-assignment must neither drop the count to zero nor delete the handle.
        h = h;
        EXPECT_EQ(h->refCount(), 1u);
        EXPECT_EQ(live, 1);
        Tn_VpiHandlePtr g(h);
        EXPECT_TRUE(g == h);
        EXPECT_TRUE(g == h.get() && h.get() == g);
        EXPECT_EQ(h->refCount(), 2u);
        Tn_VpiIteratorPtr none;
        EXPECT_FALSE(none);
    }
    EXPECT_EQ(live, 0);
}

TEST(VpiRoot, NullReferencesRecordTheErrorAndGiveNeutralResults) {
    Tn_VpiDesign root(nullptr, Tn_VerilogFileList(), 0);
    s_vpi_error_info info;
    // Each call with a null reference records an error and returns a neutral value: -1, "", null
    // or false.
    EXPECT_EQ(root.get_int(1, Tn_VpiHandlePtr()), -1);
    // A nonzero result means an error is on record.
    EXPECT_EQ(root.chk_error(&info), 3);
    EXPECT_STREQ(info.message, "Tn_Vpi::get_int: refHandle must not be null");
    EXPECT_STREQ(info.product, "Tarn Verilog Compiler");
    EXPECT_EQ(info.state, 1);
    EXPECT_STREQ(root.get_str(1, Tn_VpiHandlePtr()), "");
    root.chk_error(&info);
    EXPECT_STREQ(info.message, "Tn_Vpi::get_str: refHandle must not be null");
    EXPECT_FALSE(root.handle(32, Tn_VpiHandlePtr()));
    root.chk_error(&info);
    EXPECT_STREQ(info.message, "Tn_Vpi::handle: null handle not allowed");
    // Even with a null reference, iterate returns an iterator, which scan finds empty at once.
    Tn_VpiIteratorPtr it = root.iterate(32, Tn_VpiHandlePtr());
    ASSERT_TRUE(it);
    EXPECT_FALSE(root.scan(it));
    EXPECT_EQ(root.chk_error(nullptr), 0);  // scan cleared the record
    EXPECT_FALSE(root.put_data(Tn_VpiHandlePtr(), nullptr));
    // put_data records a fresh error after the record was cleared.
    EXPECT_EQ(root.chk_error(nullptr), 3);
    EXPECT_EQ(root.get_data(Tn_VpiHandlePtr()), nullptr);
    root.chk_error(&info);
    EXPECT_STREQ(info.message, "Tn_Vpi::get_data: refHandle must not be null");
}

TEST(VpiRoot, ForwardsToHandlesAndKeepsSixteenStrings) {
    int live = 0;
    {
        Tn_VpiDesign root(nullptr, Tn_VerilogFileList(), 0);
        Tn_VpiHandlePtr h(new FixedHandle(&live));
        EXPECT_EQ(root.get_int(21, h), 42);
        EXPECT_EQ(root.chk_error(nullptr), 0);
        s_vpi_value v;
        root.get_value(h, &v);
        EXPECT_EQ(v.value.integer, 5);
        root.get_sd_value(h, &v);
        EXPECT_EQ(v.value.integer, 6);
        EXPECT_TRUE(root.handle(1, h) == h);
        struct Data : Tn_Vpi::s_data {
            int x = 9;
        };
        EXPECT_TRUE(root.put_data(h, new Data));
        // The data put under h is returned by the same handle.
        EXPECT_EQ(static_cast<Data*>(root.get_data(h))->x, 9);

        std::vector<const char*> kept;
        // Seventeen strings are requested; kept[0] is left unchecked because only sixteen are
        // held.
        for (int i = 0; i < 17; ++i) kept.push_back(root.get_str(i, h));
        // The 16 most recent strings are still valid.
        for (int i = 1; i < 17; ++i) EXPECT_EQ(std::string(kept[i]), "s" + std::to_string(i));
        // free_object returns 1 and clears h; leaving the scope then drops the live count to 0.
        EXPECT_EQ(root.free_object(h), 1);
        EXPECT_FALSE(h);
    }
    EXPECT_EQ(live, 0);
}

TEST(Flows, CompileWithNoArgumentsFindsNoTopUnits) {
    CaptureSink sink;
    // Without arguments there is nothing to elaborate; the root still exists but holds no design.
    Tn_VpiPtr root = Tn_Vci::create_compiler()->compile(0, nullptr);
    ASSERT_TRUE(root);
    EXPECT_GT(root->error_count(), 0);
    EXPECT_EQ(sink.errors(), Strings{"No top level design units found for elaboration\n"});
    EXPECT_EQ(sink.messages[0].file, "verilog/tn_verilogcompiler");
    EXPECT_EQ(static_cast<Tn_VpiBase&>(*root).design(), nullptr);
    EXPECT_FALSE(root->has_plusarg("tarn"));
}

TEST(Flows, ElaborateWithNoTopIsAnErrorToo) {
    CaptureSink sink;
    // The program name alone gives exactly one error.
    Tn_VpiPtr root = Tn_Vci::create_compiler()->elaborate(Tn_Vci::ArgList{Port_String("tarn")});
    EXPECT_EQ(root->error_count(), 1);
    EXPECT_EQ(sink.errors(), Strings{"No top level design units found for elaboration\n"});
}

TEST(Flows, OptionErrorsStopTheFlowBeforeTopSearch) {
    CaptureSink sink;
    const char* argv[] = {"tarn", "-nosuch", "missing.v"};
    Tn_VpiPtr root = Tn_Vci::create_compiler()->compile(3, argv);
    // Both option errors are reported. The flow stops there, so the no-top error never appears.
    EXPECT_EQ(root->error_count(), 2);
    EXPECT_EQ(sink.errors(), (Strings{"Unrecognized option 'nosuch'\n", "Source file missing.v does not exist\n"}));
}

// Two top-level candidates with parameters, for the -top and -G tests.
std::string topsFile(const TempDir& dir) {
    // a declares width, depth and x; b declares width and depth plus a local parameter.
    return dir.write("ab.v", "module a #(parameter width = 1, depth = 1, x = 0) (); endmodule\n"
                             "module b #(parameter width = 1, depth = 1) (); localparam hidden = 2; endmodule\n");
}

TEST(Flows, MixedOverridesAreReportedOnceAndStopFurtherTops) {
    CaptureSink sink;
    TempDir dir;
    const std::string ab = topsFile(dir);
    Tn_VerilogCompiler driver;
    // -Gwidth=8 is named and -G4 is ordered. With two tops the mismatch is still reported only
    // once, and no result is produced.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-top", "a", "-top", "b", "-Gwidth=8", "-G4"}), 1);
    EXPECT_EQ(sink.errors(), Strings{"-G parameter assignments must either be all named or all ordered\n"});
    EXPECT_EQ(driver.takeResult(), nullptr);
    // Consistent overrides pass: elaboration comes to look for the module.
    sink.clear();
    // All-ordered overrides are consistent and give no errors.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-top", "a", "-G1", "-G2"}), 0);
    EXPECT_TRUE(sink.errors().empty());
    EXPECT_TRUE(sink.warnings().empty());
}

TEST(Flows, BuildDesignMakesOneTopInstanceEachWithEveryOverride) {
    CaptureSink sink;
    TempDir dir;
    const std::string ab = topsFile(dir);
    Tn_VerilogCompiler driver;
    // Both tops are chosen; each gets both named overrides, in command-line order.
    driver.compile({"tarn", ab.c_str(), "-top", "a", "-top", "b", "-Gwidth=8", "-Gdepth=2"});
    EXPECT_EQ(driver.chosenTops(), (Tn_StringList{"a", "b"}));
    std::unique_ptr<Tn_VerilogDesign> d = driver.buildDesign({"a", "b"});
    EXPECT_EQ(d->name().str(), "DESIGN");
    EXPECT_EQ(d->libraryName().str(), "work");
    ASSERT_NE(d->root(), nullptr);
    ASSERT_EQ(d->root()->ModuleInstance.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        Tn_VerilogModuleInstance* inst = d->root()->ModuleInstance[i];
        EXPECT_EQ(inst->Name.str().str(), i ? "b" : "a");
        EXPECT_EQ(inst->DefName, inst->Name);
        // Each top instance's parent is the design's root.
        EXPECT_EQ(inst->Parent.get(), d->root());
        ASSERT_EQ(inst->ParamAssignment.size(), 2u);
        EXPECT_EQ(inst->ParamAssignment[0]->Name.str().str(), "width");
        EXPECT_EQ(inst->ParamAssignment[1]->Name.str().str(), "depth");
        EXPECT_TRUE(inst->ParamAssignment[0]->NamedParamAssignmentFlag);
        EXPECT_TRUE(inst->ParamAssignment[0]->CmdLineParamAssignmentFlag);
    }
    // Mixed overrides: the first top keeps what came before the mismatch; no further tops.
    driver.compile({"tarn", ab.c_str(), "-top", "a", "-Gwidth=8", "-G4", "-Gx=1"});
    // The sink is cleared after compile, so only buildDesign's errors are checked.
    sink.clear();
    d = driver.buildDesign({"a", "b"});
    EXPECT_EQ(sink.errors(), Strings{"-G parameter assignments must either be all named or all ordered\n"});
    // Top a keeps only width, set before the ordered -G4; the error stops b from being built.
    ASSERT_EQ(d->root()->ModuleInstance.size(), 1u);
    EXPECT_EQ(d->root()->ModuleInstance[0]->ParamAssignment.size(), 1u);
}

// A -top name that no unit has is an error, and nothing is chosen.
TEST(Flows, AnUnknownTopIsAnError) {
    CaptureSink sink;
    TempDir dir;
    const std::string ab = topsFile(dir);
    dir.write("lib/c.v", "module c; endmodule\n");
    Tn_VerilogCompiler driver;
    // One unknown name fails the whole choice, even though a exists.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-top", "a", "-top", "nosuch"}), 1);
    EXPECT_EQ(sink.errors(), Strings{"Top level design unit nosuch not found\n"});
    EXPECT_TRUE(driver.chosenTops().empty());
    // One from a -y library is found there.
    sink.clear();
    // With -y and +libext+.v, c is found in lib/c.v.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-top", "c", "-y", dir / "lib", "+libext+.v"}), 0);
    EXPECT_EQ(driver.chosenTops(), Tn_StringList{"c"});
}

// A named -G override that no top-level unit declares (as a parameter that
// may be overridden) is a warning; a value that is not a constant is an error.
TEST(Flows, OverridesNameDeclaredParametersAndGiveConstants) {
    CaptureSink sink;
    TempDir dir;
    const std::string ab = topsFile(dir);
    Tn_VerilogCompiler driver;
    // x is a parameter of a, so it passes. NOPE is given twice but warned about once, and the
    // warning does not fail the compile.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-GNOPE=1", "-Gx=2", "-GNOPE=4"}), 0);
    EXPECT_EQ(sink.warnings(), Strings{"-G parameter 'NOPE' is not a parameter of any top level design unit\n"});
    // A local parameter is declared, but elaboration refuses to override it.
    sink.clear();
    // The local parameter counts as declared, so there is no warning, but overriding it is an
    // error.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-Ghidden=3"}), 1);
    EXPECT_TRUE(sink.warnings().empty());
    EXPECT_EQ(sink.errors(), Strings{"Local parameter 'hidden' in module 'b' cannot be overridden\n"});
    sink.clear();
    // Each bad value gives its own error, in argument order, and the result counts all four.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-Gwidth=abc", "-Gdepth=1e99999", "-Gx=8+", "-Gwidth=$time"}), 4);
    EXPECT_EQ(sink.errors(), (Strings{"Invalid value 'abc' specified for parameter 'width'\n",
                                      "Invalid value '1e99999' specified for parameter 'depth'\n",
                                      "Invalid value '8+' specified for parameter 'x'\n",
                                      "Invalid value '$time' specified for parameter 'width'\n"}));
    sink.clear();
    // Constant expressions, reals and strings are all accepted.
    EXPECT_EQ(driver.compile({"tarn", ab.c_str(), "-top", "a", "-Gwidth=2**4-1", "-Gdepth=1.5e3", "-Gx=\"s\""}), 0);
    EXPECT_TRUE(sink.errors().empty()) << ::testing::PrintToString(sink.errors());
}

TEST(Flows, DriverStateDoesNotCarryOverBetweenCalls) {
    CaptureSink sink;
    TempDir dir;
    const std::string ab = topsFile(dir);
    Tn_VerilogCompiler driver;
    driver.compile({"tarn", ab.c_str(), "-top", "a", "+x"});
    // A plus-argument from the first call is gone after the second.
    EXPECT_TRUE(driver.options().hasPlusArg("x"));
    driver.compile({"tarn", ab.c_str(), "-top", "a"});
    EXPECT_FALSE(driver.options().hasPlusArg("x"));
}

// What a caller without its own sink sees on standard error stays as it was.
TEST(Flows, TheDefaultPrinterShowsARunAsBefore) {
    TempDir dir;
    const std::string f = dir.write("f.v", "module m;\nwire [3:0] w = 4'hfff;\nassign\nendmodule\nmodule n; endmodule\n");
    testing::internal::CaptureStderr();
    Tn_VpiPtr root = Tn_Vci::create_compiler()->compile(Tn_Vci::ArgList{Port_String("tarn"), Port_String(f)});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Compiling verilog file \"" + f + "\"\n"
              "Warning: \"" + f + "\" line 2 Too many digits specified in hex constant\n"
              "Error: \"" + f + "\" line 4 unexpected token: endmodule\n"
              "Module <n> compiled\n");
    // The warning is not counted, so only the syntax error counts.
    EXPECT_EQ(root->error_count(), 1);
}

TEST(Flows, DataCompilerKeepsItsDesignAndRejectsParseAndElaborate) {
    CaptureSink sink;
    Tn_VciPtr data = Tn_Vci::create_data_compiler();
    Tn_VpiPtr root = data->compile(Tn_Vci::ArgList{Port_String("tarn"), Port_String("+tarn+dump=node")});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->error_count(), 0);
    ASSERT_NE(static_cast<Tn_VpiBase&>(*root).design(), nullptr);
    // Plus-argument queries outlive the driver: the design holds the options.
    EXPECT_TRUE(root->has_plusarg("tarn+dump"));
    EXPECT_STREQ(root->plusarg_value("tarn+dump="), "node");
    EXPECT_STREQ(root->plusarg_value("none"), "");

    const char* argv[] = {"tarn"};
    // Slots 3 to 6 cover parse and elaborate, each in its ArgList and argc/argv forms.
    for (int slot = 3; slot <= 6; ++slot) {
        sink.clear();
        Tn_VpiPtr r = slot == 3   ? data->parse(Tn_Vci::ArgList())
                      : slot == 4 ? data->parse(1, argv)
                      : slot == 5 ? data->elaborate(Tn_Vci::ArgList())
                                  : data->elaborate(1, argv);
        // Each call returns a null pointer and reports exactly one error, issued from the data
        // compiler's source.
        EXPECT_FALSE(r);
        ASSERT_EQ(sink.count(PORT_MSG_ERROR), 1u);
        EXPECT_EQ(sink.errors()[0], slot <= 4 ? "Method parse() is not implemented\n" : "Method elaborate() is not implemented\n");
        EXPECT_EQ(sink.messages[0].file, "src/tn_vcidatacompiler");
    }
}

TEST(Flows, ArgvFormCopiesEveryEntry) {
    const char* argv[] = {"prog", "-top", "t"};
    Tn_Vci::ArgList l = Tn_Vci::argList(3, argv);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].str(), "prog");
    // A negative count or a null argv gives an empty list.
    EXPECT_TRUE(Tn_Vci::argList(-1, argv).empty());
    EXPECT_TRUE(Tn_Vci::argList(0, nullptr).empty());
}
