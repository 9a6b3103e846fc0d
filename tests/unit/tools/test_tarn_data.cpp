// tarn data end to end: the JSON schema read back, the text outline, -deps
// over the sources and the -y/-v libraries, and its mistakes.
#include <gtest/gtest.h>

#include "tests/support/json.h"
#include "tests/support/testfiles.h"

namespace {

typedef std::vector<std::string> Texts;

// Collects member names in the order the parsed object yields them; the expected lists in the
// tests below are alphabetical.
Texts keys(const JsonValue& object) {
    Texts k;
    for (const auto& e : object.object) k.push_back(e.first);
    return k;
}

// A null element becomes the text "null", so arrays holding nulls compare as plain text lists.
Texts strings(const JsonValue& array) {
    Texts s;
    for (const JsonValue& v : array.array) s.push_back(v.isNull() ? "null" : v.string);
    return s;
}

const char kDesign[] =
    "module top #(parameter W = 4, localparam L = W * 2) (input wire [W-1:0] a, output reg signed [3:0] q);\n"
    "  wire [7:0] n; reg [1:0] mem [0:3]; integer i;\n"
    "  parameter [3:0] P = 4'hA;\n"
    "  sub #(.W(W), 3) u1 (.x(a[1:0]), .y(), .z({n, q}));\n"
    "  \\odd$name \\inst\"1 (n);\n"
    "  generate if (W > 2) begin : g leaf l [1:0] (.a(a)); end endgenerate\n"
    "endmodule\n"
    "module sub(x, y, z); input [1:0] x; output y; inout [11:0] z; endmodule\n"
    "module empty(); endmodule\n"
    "primitive p(o, i); output o; input i; table 0 : 1; endtable endprimitive\n";

TEST(TarnData, TheJsonReadsBackWithItsSchema) {
    TempDir dir;
    const std::string file = dir.write("d.v", kDesign);
    // JSON is the output format when -format is not given.
    CommandResult r = runTarn("data " + file);
    EXPECT_EQ(r.status, 0) << r.err;
    JsonValue j;
    ASSERT_NO_THROW(j = parseJson(r.out)) << r.out;
    EXPECT_EQ(keys(j), (Texts{"modules", "primitives"}));
    // Modules appear in source order: top, sub, empty.
    ASSERT_EQ(j["modules"].array.size(), 3u);
    const JsonValue& top = j["modules"][0];
    EXPECT_EQ(keys(top), (Texts{"file", "instances", "line", "name", "parameters", "ports", "signals"}));
    EXPECT_EQ(top["name"].string, "top");
    EXPECT_EQ(top["file"].string, file);
    EXPECT_EQ(top["line"].number, 1);

    const JsonValue& params = top["parameters"];
    // Header parameters come first, then body parameters; values are reprinted source text, so
    // 4'hA comes back as 4'ha.
    ASSERT_EQ(params.array.size(), 3u);
    EXPECT_EQ(keys(params[0]), (Texts{"local", "name", "range", "signed", "type", "value"}));
    EXPECT_EQ(params[0]["name"].string, "W");
    EXPECT_FALSE(params[0]["local"].boolean);
    EXPECT_EQ(params[0]["value"].string, "4");
    EXPECT_TRUE(params[0]["range"].isNull());
    EXPECT_TRUE(params[1]["local"].boolean);
    EXPECT_EQ(params[1]["value"].string, "W * 2");
    EXPECT_EQ(params[2]["range"].string, "[3:0]");
    EXPECT_EQ(params[2]["value"].string, "4'ha");

    const JsonValue& ports = top["ports"];
    ASSERT_EQ(ports.array.size(), 2u);
    EXPECT_EQ(keys(ports[0]), (Texts{"direction", "expression", "name", "range", "signed"}));
    EXPECT_EQ(ports[0]["name"].string, "a");
    EXPECT_EQ(ports[0]["direction"].string, "input");
    // Ranges are printed from the parsed expression, so W-1 comes back spaced as "W - 1".
    EXPECT_EQ(ports[0]["range"].string, "[W - 1:0]");
    EXPECT_FALSE(ports[0]["signed"].boolean);
    EXPECT_EQ(ports[1]["direction"].string, "output");
    EXPECT_TRUE(ports[1]["signed"].boolean);

    const JsonValue& signals = top["signals"];
    Texts names, kinds;
    for (const JsonValue& s : signals.array) {
        names.push_back(s["name"].string);
        kinds.push_back(s["kind"].string);
    }
    // Ports are listed as signals first, then the body's declarations in source order.
    EXPECT_EQ(names, (Texts{"a", "q", "n", "mem", "i"}));
    EXPECT_EQ(kinds, (Texts{"wire", "reg", "wire", "reg", "integer"}));
    EXPECT_EQ(signals[3]["range"].string, "[1:0]");
    // The element range of mem stays in range, and its array bounds go to dimensions.
    EXPECT_EQ(strings(signals[3]["dimensions"]), (Texts{"[0:3]"}));

    const JsonValue& instances = top["instances"];
    ASSERT_EQ(instances.array.size(), 3u);
    EXPECT_EQ(keys(instances[0]), (Texts{"connections", "generate", "line", "module", "name", "parameters", "range"}));
    EXPECT_EQ(instances[0]["name"].string, "u1");
    EXPECT_EQ(instances[0]["module"].string, "sub");
    EXPECT_EQ(instances[0]["line"].number, 4);
    EXPECT_FALSE(instances[0]["generate"].boolean);
    ASSERT_EQ(instances[0]["parameters"].array.size(), 2u);
    EXPECT_EQ(instances[0]["parameters"][0]["name"].string, "W");
    EXPECT_EQ(instances[0]["parameters"][0]["value"].string, "W");
    // A positional override has a null name; a named one keeps its name, and its value is the
    // expression text.
    EXPECT_TRUE(instances[0]["parameters"][1]["name"].isNull());
    EXPECT_EQ(instances[0]["parameters"][1]["value"].string, "3");
    const JsonValue& connections = instances[0]["connections"];
    ASSERT_EQ(connections.array.size(), 3u);
    EXPECT_EQ(connections[0]["port"].string, "x");
    EXPECT_EQ(connections[0]["value"].string, "a[1:0]");
    // An empty connection such as .y() has a null value.
    EXPECT_TRUE(connections[1]["value"].isNull());
    EXPECT_EQ(connections[2]["value"].string, "{n, q}");
    // Escaped names come back as their characters.
    EXPECT_EQ(instances[1]["name"].string, "inst\"1");
    EXPECT_EQ(instances[1]["module"].string, "odd$name");
    // A connection by position has a null port.
    EXPECT_TRUE(instances[1]["connections"][0]["port"].isNull());
    EXPECT_EQ(instances[2]["range"].string, "[1:0]");
    // The instance array keeps its range, and generate is true for an instance inside a generate
    // block.
    EXPECT_TRUE(instances[2]["generate"].boolean);

    const JsonValue& sub = j["modules"][1];
    Texts directions;
    for (const JsonValue& p : sub["ports"].array) directions.push_back(p["direction"].string);
    // sub's ports take their directions from the body declarations, in header order.
    EXPECT_EQ(directions, (Texts{"input", "output", "inout"}));
    EXPECT_EQ(sub["ports"][2]["range"].string, "[11:0]");
    // A module with an empty port list gives an empty array, not null.
    EXPECT_TRUE(j["modules"][2]["ports"].array.empty());
    EXPECT_EQ(j["primitives"][0]["name"].string, "p");
    EXPECT_EQ(j["primitives"][0]["line"].number, 10);
}

TEST(TarnData, TextFormatIsAnOutline) {
    TempDir dir;
    const std::string file = dir.write("d.v", kDesign);
    CommandResult r = runTarn("-q data -format text " + file);
    EXPECT_EQ(r.status, 0) << r.err;
    // The outline lists each module with its quoted file and line, then parameters, ports, signals
    // and instances indented two spaces; undeclared port nets appear as wire, and a generate
    // instance is marked before its line.
    EXPECT_EQ(r.out, "module top \"" + file + "\" line 1\n"
                     "  parameter W = 4\n"
                     "  localparam L = W * 2\n"
                     "  parameter [3:0] P = 4'ha\n"
                     "  port input [W - 1:0] a\n"
                     "  port output signed [3:0] q\n"
                     "  wire [W - 1:0] a\n"
                     "  reg signed [3:0] q\n"
                     "  wire [7:0] n\n"
                     "  reg [1:0] mem [0:3]\n"
                     "  integer i\n"
                     "  instance sub #(.W(W), 3) u1 (.x(a[1:0]), .y(), .z({n, q})) line 4\n"
                     "  instance odd$name inst\"1 (n) line 5\n"
                     "  instance leaf l[1:0] (.a(a)) generate line 6\n"
                     "module sub \"" + file + "\" line 8\n"
                     "  port input [1:0] x\n"
                     "  port output y\n"
                     "  port inout [11:0] z\n"
                     "  wire [1:0] x\n"
                     "  wire y\n"
                     "  wire [11:0] z\n"
                     "module empty \"" + file + "\" line 9\n"
                     "primitive p \"" + file + "\" line 10\n");
}

TEST(TarnData, DepsListsTheDefiningFilesAndWhatNobodyDefines) {
    TempDir dir;
    const std::string top = dir.write("top.v", "module top; mid m (); lib_cell c (); missing x (); endmodule\n"
                                               "module unused; endmodule\n");
    const std::string mid = dir.write("mid.v", "module mid; generate if (1) begin leaf l (); end endgenerate udp u (); endmodule\n");
    const std::string leaf = dir.write("ydir/leaf.v", "module leaf; deeper d (); endmodule\n");
    dir.write("ydir/deeper.v", "module deeper; endmodule\n");
    // A .sv file in the -y directory must not be picked up, because +libext+ names only .v.
    dir.write("ydir/ignored.sv", "module ignored; endmodule\n");
    const std::string cells = dir.write("cells.v", "module lib_cell; endmodule\nprimitive udp(o, i); output o; input i;\n"
                                                   "table 0 : 1; endtable endprimitive\n");
    CommandResult r = runTarn("-q data -deps -format text " + top + " " + mid + " -v " + cells + " -y " +
                              (dir / "ydir") + " +libext+.v -top top");
    EXPECT_EQ(r.status, 0) << r.err;
    // The tops are printed, then every file that defines a used module, sources first and then
    // library files; names no file defines are listed as undefined.
    EXPECT_EQ(r.out, "top top\nfile " + top + "\nfile " + mid + "\nfile " + cells + "\nfile " + leaf + "\nfile " +
                         (dir / "ydir/deeper.v") + "\nundefined missing\n");
    // Without -top: every module of the sources that none instantiates.
    r = runTarn("-q data -deps " + top + " " + mid);
    EXPECT_EQ(r.status, 0) << r.err;
    JsonValue j;
    ASSERT_NO_THROW(j = parseJson(r.out)) << r.out;
    EXPECT_EQ(keys(j), (Texts{"files", "tops", "undefined"}));
    // Without -top, the tops are the source modules that nothing instantiates.
    EXPECT_EQ(strings(j["tops"]), (Texts{"top", "unused"}));
    EXPECT_EQ(strings(j["files"]), (Texts{top, mid}));
    // Without libraries, undefined lists each unresolved name in order of first instantiation:
    // top's lib_cell and missing, then mid's leaf and udp.
    EXPECT_EQ(strings(j["undefined"]), (Texts{"lib_cell", "missing", "leaf", "udp"}));
}

// -M lists what the run read: the library files that -deps opened too.
TEST(TarnData, MakeRuleListsTheLibraryFilesRead) {
    TempDir dir;
    // top.v includes defs.vh, found through +incdir+; the library directory holds a second module
    // that nothing uses.
    const std::string top = dir.write("top.v", "`include \"defs.vh\"\nmodule top; leaf l (); endmodule\n");
    const std::string defs = dir.write("defs.vh", "`define X 1\n");
    const std::string leaf = dir.write("lib/leaf.v", "module leaf; endmodule\n");
    dir.write("lib/other.v", "module other; endmodule\n");
    CommandResult r = runTarn("-q data -deps -format text -M " + (dir / "deps.mk") + " -MT t " + top + " -y " +
                              (dir / "lib") + " +libext+.v +incdir+" + dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    // -deps lists only the files that define used modules, so the include and the unused other.v
    // are absent.
    EXPECT_EQ(r.out, "top top\nfile " + top + "\nfile " + leaf + "\n");
    // The make rule lists the include as well as the library file read for leaf; other.v, never
    // read, is absent.
    EXPECT_EQ(readFile(dir / "deps.mk"), "t: \\\n  " + top + " \\\n  " + defs + " \\\n  " + leaf + "\n\n" + top + ":\n\n" +
                                            defs + ":\n\n" + leaf + ":\n");
}

TEST(TarnData, ErrorsStillPrintWhatWasReadAndMistakesAreUsageErrors) {
    TempDir dir;
    // In the first module "wire" is followed by endmodule, a syntax error at column 18; the second
    // module is sound.
    const std::string file = dir.write("e.v", "module bad; wire endmodule\nmodule good; endmodule\n");
    CommandResult r = runTarn("-q data -format text " + file);
    EXPECT_EQ(r.status, 1);
    // The module read without errors is still printed, while the status reports the error.
    EXPECT_EQ(r.out, "module good \"" + file + "\" line 2\n");
    EXPECT_NE(r.err.find("e.v:1:18: error: "), std::string::npos) << r.err;
    r = runTarn("data -format yaml " + file);
    EXPECT_EQ(r.status, 2);
    // The message takes 44 characters including its newline; only that first line is compared.
    EXPECT_EQ(r.err.substr(0, 44), "tarn: unknown -format 'yaml' (json or text)\n");
    r = runTarn("data " + file + " -format");
    // A trailing -format with no value is a usage mistake, with status 2.
    EXPECT_EQ(r.status, 2);
    r = runTarn("data -h");
    EXPECT_EQ(r.status, 0);
    // data's help goes to standard output with status 0; only its first 51 characters are
    // compared.
    EXPECT_EQ(r.out.substr(0, 51), "Usage: tarn data [-format json|text] [-deps] ARGS..");
}

}  // namespace
