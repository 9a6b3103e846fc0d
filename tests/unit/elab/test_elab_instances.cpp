// Instances: top-level choice, definitions found or not, recursion and its
// limit, stubs under -norecursive, UDP instances.
#include "tests/support/elab.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/elab/tn_veriloghierarchywalker.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

// Adds nothing to ElabTest. The tests use its helpers: compile returns the number of errors,
// errors() and problems() give what was reported, clean() gives the printed hierarchy, and loc(n)
// is the location prefix for source line n.
class Instances : public ElabTest {};

}  // namespace

// Tops print in byte order, so 'B' sorts before 'ab', 'b' and 'c' because uppercase letters have
// lower codes. a is not a top because B instantiates it.
TEST_F(Instances, TopsAreTheUnitsNothingInstantiatesInByteOrder) {
    // b is instantiated only inside a generate if: it stays a top.
    EXPECT_EQ(clean("module a; endmodule\n"
                    "module B; a u(); endmodule\n"
                    "module ab; endmodule\n"
                    "module c; generate if (1) begin : g b u(); end endgenerate endmodule\n"
                    "module b; endmodule\n"),
              "B (B)\n  u (a)\nab (ab)\nb (b)\nc (c)\n  g\n    u (b)\n");
    // -top names and their order win.
    EXPECT_EQ(clean("module a; endmodule\nmodule b; a u(); endmodule\n", {"-top", "a", "-top", "b"}),
              "a (a)\nb (b)\n  u (a)\n");
}

TEST_F(Instances, MissingDefinitionIsReportedAndStopsTheLaterPasses) {
    EXPECT_EQ(compile("module top;\n"
                      "  wire [3:0] w;\n"
                      "  nosuch u (w);\n"
                      "  sub s (.nope(w));\n"
                      "endmodule\n"
                      "module sub(input a); endmodule\n"),
              1);
    // No follow-on port errors: pass 4 does not run.
    EXPECT_EQ(errors(), Texts{loc(3) + "Could not find module/primitive 'nosuch'"});
    // A failed elaboration leaves no design behind, so checks after an error must not touch
    // design.
    EXPECT_EQ(design, nullptr);
}

TEST_F(Instances, UnnamedInstanceAndDriveStrength) {
    EXPECT_EQ(compile("module top;\n  sub (a);\n  sub (strong0, pull1) s (a);\nendmodule\nmodule sub(input x); endmodule\n"),
              2);
    EXPECT_EQ(errors(), (Texts{loc(2) + "Module instance must have an instance name.",
                               loc(3) + "Module instance cannot have a drive strength."}));
}

TEST_F(Instances, DirectRecursionIsReportedOnce) {
    EXPECT_EQ(compile("module top; m u(); endmodule\nmodule m;\n  m inner();\nendmodule\n", {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(3) + "Illegal recursive instantiation of module 'm'"});
}

TEST_F(Instances, RecursionThroughGenerateIsBoundedByTheLimit) {
    // D + 1 keeps the if true at every level, so m nests until the limit stops it.
    const std::string source =
        "module top; m #(0) u(); endmodule\n"
        "module m #(parameter D = 0);\n"
        "  generate if (1) begin : g\n"
        "    m #(D + 1) inner();\n"
        "  end endgenerate\n"
        "endmodule\n";
    EXPECT_EQ(compile(source, {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Module 'm' recursion limit of 1024 has been exceeded"});
    // A limit given on the command line replaces the default and appears in the message.
    EXPECT_EQ(compile(source, {"-top", "top", "-recursion_limit", "3"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Module 'm' recursion limit of 3 has been exceeded"});
}

TEST_F(Instances, TerminatingRecursionThroughGenerateElaborates) {
    // D counts down 2, 1, 0 and the if fails at 0, so the recursion ends after three m levels
    // without error.
    EXPECT_EQ(clean("module top; m #(2) u(); endmodule\n"
                    "module m #(parameter D = 0);\n"
                    "  generate if (D > 0) begin : g\n"
                    "    m #(D - 1) inner();\n"
                    "  end endgenerate\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top)\n  u (m) D=2\n    g\n      inner (m) D=1\n        g\n          inner (m) D=0\n");
}

// Each -norecursive compile fails only on the repeated parameter or port name, not on the
// undefined nosuch. In the tree, leaf appears both as a top with its child s and as the stub l
// under top. s (sub) shows even though sub is never defined.
TEST_F(Instances, NorecursiveMakesStubsBelowTheTops) {
    // Only repeated names are checked: the definition is not looked for.
    EXPECT_EQ(compile("module top;\n  nosuch #(.P(1), .P(2)) u ();\nendmodule\n", {"-norecursive"}), 1);
    EXPECT_EQ(errors(), Texts{loc(2) + "Multiple assignments to parameter 'P' of module 'nosuch'"});
    EXPECT_EQ(compile("module top;\n  wire a;\n  nosuch u (.x(a), .x(a));\nendmodule\n", {"-norecursive"}), 1);
    EXPECT_EQ(errors(), Texts{loc(3) + "Multiple connections to port 'x' of module 'nosuch'"});
    // Every unit is a top; instances below them are stubs without children.
    EXPECT_EQ(clean("module top; wire a; nosuch u (a); leaf l(); endmodule\nmodule leaf; sub s(); endmodule\n",
                    {"-norecursive"}),
              "leaf (leaf)\n  s (sub)\ntop (top)\n  u (nosuch)\n  l (leaf)\n");
}

TEST_F(Instances, UdpInstancesBecomePrimitives) {
    const std::string udp =
        "primitive inv(o, i); output o; input i;\n"
        "  table 0 : 1; 1 : 0; endtable\nendprimitive\n";
    // A UDP instance becomes a primitive of the module, not a child instance, so the printed tree
    // shows top alone.
    EXPECT_EQ(clean(udp + "module top; wire a, b; inv #(1, 2) u (b, a); endmodule\n", {"-top", "top"}), "top (top)\n");
    // The first instance under the root holds the design's copy of top.
    const Tn_VerilogModule* top = design->root()->ModuleInstance[0]->Module;
    ASSERT_EQ(top->Primitive.size(), 1u);
    const Tn_VerilogPrimitive* p = top->Primitive[0];
    EXPECT_EQ(p->PrimitiveType, Tn_Verilog::Udp);
    EXPECT_EQ(p->DefName.str().str(), "inv");
    ASSERT_TRUE(p->Delay);
    // #(1, 2) sets the first two delays and leaves the third empty.
    EXPECT_TRUE(p->Delay->Delay1 && p->Delay->Delay2 && !p->Delay->Delay3);
    ASSERT_EQ(p->Terminal.size(), 2u);
    EXPECT_EQ(p->Terminal[0]->Direction, Tn_Verilog::OutputPort);
    EXPECT_EQ(p->Terminal[1]->Direction, Tn_Verilog::InputPort);
    ASSERT_TRUE(p->UdpDefn);
    EXPECT_NE(p->UdpDefn->TableEntry.size(), 0u);
    // Nothing of the design points into the parsed units, which go with the flow.
    EXPECT_EQ(p->SourceUdpDefn.get(), nullptr);
    EXPECT_EQ(design->root()->ModuleInstance[0]->SourceModule.get(), nullptr);

    EXPECT_EQ(compile(udp + "module top; wire a, b; inv #(1, 2, 3) u (b, a); endmodule\n", {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "UDP instance cannot have more than 2 delays specified."});
}

// Only module instances are counted. The UDP instance x and the and gate g are left out, while l1,
// l2 and the two elements of arr make 4 leaf.
TEST_F(Instances, TreeCountsModuleInstancesOnly) {
    clean("primitive inv(o, i); output o; input i; table 0 : 1; 1 : 0; endtable endprimitive\n"
          "module leaf(input a); endmodule\n"
          "module top; wire w; inv x (w, w); and g (w, w, w); leaf l1 (w), l2 (w);\n"
          "  leaf arr [1:0] (w);\n"
          "endmodule\n",
          {"-top", "top"});
    EXPECT_EQ(counts(), "4 leaf\n1 top\n");
}

TEST_F(Instances, ProceduralCodeAndItemsAreCopiedIntoTheModuleCopies) {
    clean("module top(input i, output o);\n"
          "  reg r; wire w;\n"
          "  assign w = r;\n"
          "  initial r = 0;\n"
          "  always @(w) r = ~w;\n"
          "  task t; begin end endtask\n"
          "  function f; input i; f = i; endfunction\n"
          "  and g (w, r, r);\n"
          "  specify (i => o) = 1; endspecify\n"
          "endmodule\n");
    const Tn_VerilogModule* m = design->root()->ModuleInstance[0]->Module;
    EXPECT_EQ(m->ContAssign.size(), 1u);
    // Process holds both the initial and the always block.
    EXPECT_EQ(m->Process.size(), 2u);
    EXPECT_EQ(m->Task.size(), 1u);
    EXPECT_EQ(m->Function.size(), 1u);
    EXPECT_EQ(m->Primitive.size(), 1u);
    EXPECT_EQ(m->Path.size(), 1u);
    EXPECT_EQ(m->Variable.size(), 4u);  // i, o, r, w
    // The copies belong to the design and hang below the module copy.
    EXPECT_EQ(m->Task[0]->Parent.get(), m);
    // Variable entries hold generic nodes, so the cast is needed to reach Parent.
    EXPECT_EQ(static_cast<Tn_VerilogVariable*>(m->Variable.entries()[0].node.get())->Parent.get(), m);
}

// The walker answers the recursion questions without walking the path; the
// scope members walk it. Both must agree, segments and all.
TEST(AncestorIndex, AgreesWithTheScopeMembers) {
    // Builds a scope path by hand, without parsing: root, a, b, the generate g, a2 (a second a),
    // then c.
    Tn_VerilogOptions options;
    Tn_VerilogDesign d("work", "DESIGN", options);
    Tn_VerilogNodeFactory& f = d.factory();
    Tn_VerilogRoot* root = f.createRoot();
    auto module = [&](Tn_VerilogScope* parent, const char* def) {
        Tn_VerilogModule* m = f.createModule();
        m->DefName = def;
        m->Parent = parent;
        return m;
    };
    Tn_VerilogModule* a = module(root, "a");
    Tn_VerilogModule* b = module(a, "b");
    Tn_VerilogGenerate* g = f.createGenerate();
    g->Name = "g";
    g->Parent = b;
    Tn_VerilogModule* a2 = module(g, "a");
    Tn_VerilogModule* c = module(a2, "c");
    Tn_VerilogAncestorIndex index;
    const std::vector<Tn_VerilogScope*> path{root, a, b, g, a2, c};
    // The index is pushed one scope at a time. After each push it must answer like the scope just
    // pushed, both for names on the path and for d, which is absent.
    for (Tn_VerilogScope* s : path) {
        index.push(s);
        for (const char* name : {"a", "b", "c", "d"}) {
            EXPECT_EQ(index.hasAncestorModule(name), s->hasAncestorModule(name)) << name;
            EXPECT_EQ(index.countAncestorModules(name), s->countAncestorModules(name)) << name;
        }
    }
    // Through the generate scope: a is two ancestors of c but not in its segment... 
    EXPECT_TRUE(c->hasAncestorModule("a"));
    // b lies beyond g, so the segment check misses it, while the count below still reaches the
    // outer a.
    EXPECT_FALSE(c->hasAncestorModule("b"));
    EXPECT_EQ(c->countAncestorModules("a"), 2);
    // g ends its own segment, so even its parent b is not found.
    EXPECT_FALSE(g->hasAncestorModule("b"));
    // Popping c and a2 leaves root, a, b, g. One a remains, and with g last, b is again outside
    // the segment.
    index.pop();
    index.pop();
    EXPECT_EQ(index.countAncestorModules("a"), 1);
    EXPECT_FALSE(index.hasAncestorModule("b"));
}
TEST_F(Instances, RecursionAsDeepAsTheLimitElaborates) {
    // m appears four times on the path: D = 0 to 3.
    const std::string source =
        "module top; m #(0) u(); endmodule\n"
        "module m #(parameter D = 0);\n"
        "  generate if (D < 3) begin : g\n"
        "    m #(D + 1) inner();\n"
        "  end endgenerate\n"
        "endmodule\n";
    EXPECT_EQ(compile(source, {"-top", "top", "-recursion_limit", "4"}), 0);
    EXPECT_EQ(counts(), "4 m\n1 top\n");
    EXPECT_EQ(compile(source, {"-top", "top", "-recursion_limit", "3"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Module 'm' recursion limit of 3 has been exceeded"});
}
