// Checks run on the nodes of parsed modules: widths and signs in context,
// select checks for both range directions, name resolution from named blocks,
// port redeclarations, and silence on clean sources.
#include <gtest/gtest.h>

#include "tests/support/parse.h"
#include "tests/support/parsercorpus.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"
#include "verilog/parse/tn_verilogparser.h"

namespace {

using namespace Tn_Verilog;

// Checks what the final check of an elaborated design would reach that this
// layer owns: declarations, and every expression standing alone (assignment
// sides, conditions, arguments, connections), in the scope it belongs to.
// Generate constructs are left out: they are checked once unrolled.
class CheckAll : public Tn_VerilogChildVisitor {
public:
    // The context is held by reference and must outlive the visitor; every scope it pushes is
    // popped again by scope() before returning, so the stack ends as it began.
    explicit CheckAll(Tn_VerilogElabContext& ctx) : ctx_(ctx) {}

    // Pushes s as both arguments of pushScope and makes it the parent seen by useOf while its
    // fields are visited. The old parent is restored and the scope popped afterwards, so siblings
    // visited later resolve names and pick lvalue kinds in the enclosing scope, not in s.
    void scope(Tn_VerilogScope* s) {
        ctx_.pushScope(s, s);
        Tn_VerilogNode* parent = parent_;
        parent_ = s;
        s->visitFields(*this);
        parent_ = parent;
        ctx_.popScope();
    }

    // Skips null children and generate constructs, defparams, typedefs, ranges and table entries.
    // Scopes recurse through scope(); objects and delays run their own check; event expressions
    // are typed by the label of the field holding them. Every other node is walked through, so
    // expressions nested in statements are still reached.
    void eachChild(const Tn_FieldInfo& f, Tn_VerilogNode*& child) override {
        if (!child || child->isA(GenerateStatement) || child->isA(Generate) || child->isA(GenerateArray) ||
            child->isA(DefParam) || child->isA(TypeDef) || child->isA(Range) || child->isA(TableEntry))
            return;
        if (child->isA(Scope)) return scope(static_cast<Tn_VerilogScope*>(child));
        if (child->isA(Object)) {
            static_cast<Tn_VerilogObject*>(child)->check(ctx_);
            return;
        }
        if (child->isA(Delay)) {
            static_cast<Tn_VerilogDelay*>(child)->check(ctx_);
            return;
        }
        if (child->isA(EventExpression)) {
            // The label decides the use: an assignment's Target becomes an lvalue of the kind its
            // parent allows, while conditions, arguments and sources are typed as values.
            static_cast<Tn_VerilogEventExpression*>(child)->typeAs(ctx_, useOf(f.label));
            return;
        }
        // The parent is saved and restored around the descent so that, after a nested statement,
        // the next sibling's Target is judged by its own assignment.
        Tn_VerilogNode* parent = parent_;
        parent_ = child;
        child->visitFields(*this);
        parent_ = parent;
    }

private:
    // For example, a field labelled "Target" under a continuous assignment gives NetLValue, under
    // a blocking or nonblocking assignment VarLValue, and under any other parent LValue; "LoConn"
    // gives PortLValue and every other label gives Value.
    ValueType useOf(const std::string& label) const {
        if (label == "LoConn") return PortLValue;
        if (label != "Target") return Value;
        // parent_ is set by scope() or eachChild before any field is visited, so here it names the
        // node that owns the Target field.
        if (parent_->isA(ContAssign)) return NetLValue;
        if (parent_->isA(BlockingAssign) || parent_->isA(NonBlockingAssign)) return VarLValue;
        return LValue;
    }

    Tn_VerilogElabContext& ctx_;
    // The node whose fields are being visited; useOf reads it to choose the lvalue kind.
    Tn_VerilogNode* parent_ = nullptr;
};

struct Modules : ParseTest {
    // Each call to context() replaces this context, so a reference returned by an earlier call is
    // invalid after the next one.
    std::unique_ptr<Tn_VerilogElabContext> ctx;

    Tn_VerilogElabContext& context(Tn_VerilogScope* scope, const std::string& unit) {
        ctx.reset(new Tn_VerilogElabContext(true, nullptr, nullptr, result.unit(unit)));
        // The scope is pushed as both arguments, in the same way CheckAll::scope pushes scopes.
        ctx->pushScope(scope, scope);
        return *ctx;
    }
    // The errors but those about hierarchical names, which reach into
    // instances only in an elaborated design.
    Texts unexpectedErrors() const {
        Texts r;
        for (const std::string& e : sink.errors()) {
            // For "Name 'a.b' could not be resolved" the text between the two markers is "Name
            // 'a.b", which holds a dot, so the error is dropped; "Name 'r' could not be resolved"
            // has no dot and is kept.
            const size_t from = e.find("Name '"), to = e.find("' could not be resolved");
            const bool hierarchical = from != std::string::npos && to != std::string::npos &&
                                      e.substr(from, to - from).find('.') != std::string::npos;
            if (!hierarchical) r.push_back(e);
        }
        return r;
    }
    // The source side of the module's continuous assignment number i.
    Tn_VerilogExpression* assigned(Tn_VerilogModule* m, size_t i) { return m->ContAssign[i]->Source; }
    // Parses a clean compilation and checks each module that needs no
    // elaboration: its constant functions run with the procedural code,
    // later. Returns how many modules were checked.
    int checkCompilation(const std::vector<std::string>& args, const std::string& name) {
        // Cleared first so that messages left by an earlier compilation are not charged to this
        // one.
        sink.clear();
        result = parseArgs(args);
        EXPECT_EQ(sink.errors(), Texts{}) << name;
        int checked = 0;
        for (const Port_String& unit : result.compiled) {
            Tn_VerilogModule* m = result.module(unit.c_str());
            // Modules that were not found, or that call constant functions, are skipped and not
            // counted.
            if (!m || !m->ConstFuncCall.empty()) continue;
            Tn_VerilogElabContext& ctx = context(m, unit.c_str());
            // context() has already pushed m, and CheckAll::scope pushes it again; popping here
            // keeps m on the stack only once.
            ctx.popScope();
            CheckAll(ctx).scope(m);
            ++checked;
        }
        // Filtered messages gather over every module of the compilation, so one check catches any
        // of them.
        EXPECT_EQ(unexpectedErrors(), Texts{}) << name;
        return checked;
    }
};

}  // namespace

TEST_F(Modules, WidthsAndSignsOfMixedExpressions) {
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "  wire [7:0] a, b;\n"
        "  wire signed [7:0] s;\n"
        "  wire [15:0] y;\n"
        "  assign y = a == b;\n"
        "  assign y = 8'sd3 + 4'd1;\n"
        "  assign y = 8'sd3 >>> 1;\n"
        "  assign y = s + a;\n"
        "  assign y = s + 4'sd1;\n"
        "  assign y = {a, s};\n"
        "endmodule\n");
    ASSERT_TRUE(m);
    Tn_VerilogElabContext& c = context(m, "m");
    // Every source is checked in c before any width or sign is read below.
    for (size_t i = 0; i < m->ContAssign.size(); ++i) EXPECT_FALSE(assigned(m, i)->check(c)->isError());
    Tn_VerilogExpression* eq = assigned(m, 0);
    EXPECT_EQ(eq->contextWidth(16), 16u);
    EXPECT_EQ(eq->contextWidth(0), 1u);
    EXPECT_FALSE(eq->isSigned(true));
    // 8'sd3 + 4'd1 takes the 8-bit width of its wider operand and is unsigned because 4'd1 is; its
    // value is 3 + 1 = 4.
    EXPECT_EQ(assigned(m, 1)->contextWidth(0), 8u);
    EXPECT_FALSE(assigned(m, 1)->isSigned(true));
    EXPECT_EQ(assigned(m, 1)->value()->toInt(), 4);
    EXPECT_TRUE(assigned(m, 2)->isSigned(true));
    EXPECT_FALSE(assigned(m, 3)->isSigned(true));
    EXPECT_TRUE(assigned(m, 4)->isSigned(true));
    // {a, s} joins two 8-bit operands, giving 16 bits.
    EXPECT_EQ(assigned(m, 5)->contextWidth(0), 16u);
    EXPECT_TRUE(errors().empty() && warnings().empty());
}

TEST_F(Modules, SelectsForBothRangeDirections) {
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "  reg [7:0] d;\n"
        "  reg [0:7] a;\n"
        "  wire y;\n"
        "  wire [3:0] z;\n"
        "  assign y = d[7] ^ a[0];\n"
        "  assign z = d[7:4] ^ a[0:3];\n"
        "  assign y = d[8];\n"
        "  assign z = d[4:7];\n"
        "  assign z = a[7:4];\n"
        "  assign z = d[9:6];\n"
        "  assign z = a[6 +: 4];\n"
        "endmodule\n");
    ASSERT_TRUE(m);
    Tn_VerilogElabContext& c = context(m, "m");
    // Cleared so that only the select messages from the checks below are compared.
    sink.clear();
    for (size_t i = 0; i < m->ContAssign.size(); ++i) assigned(m, i)->check(c);
    // The first two assignments are in range and give nothing. d[8] passes msb 7; d[4:7] and
    // a[7:4] run against their declared direction; d[9:6] starts above bit 7; a[6 +: 4] covers
    // bits 6 to 9 of a 0-to-7 range.
    EXPECT_EQ(errors(), (Texts{loc(8) + "Index in bit-select of name 'd' is out of range",
                               loc(9) + "Indices in part-select of name 'd' are reversed",
                               loc(10) + "Indices in part-select of name 'a' are reversed",
                               loc(11) + "Most significant bit operand in part-select of name 'd' is out of range",
                               loc(12) + "Width operand in indexed part-select of name 'a' is out of range"}));
}

TEST_F(Modules, NamesFromNamedBlocksAndTheModulesOwnName) {
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "  reg [3:0] r;\n"
        "  reg q;\n"
        "  always begin : outer\n"
        "    reg [1:0] local;\n"
        "    begin : inner\n"
        "      q = r[0] ^ local[1] ^ m.r[1] ^ outer.local[0];\n"
        "    end\n"
        "  end\n"
        "endmodule\n"
        "module other;\n"
        "  always begin : b\n"
        "    r = 1;\n"
        "  end\n"
        "endmodule\n");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Block.size(), 1u);
    Tn_VerilogBlock* outer = m->Block[0];
    ASSERT_EQ(outer->Block.size(), 1u);
    Tn_VerilogBlock* inner = outer->Block[0];
    Tn_VerilogAssignment* a = Tn_VerilogNode::cast<Tn_VerilogAssignment>(inner->Statement[0]);
    ASSERT_TRUE(a);
    // Only the inner block is pushed, yet local, r, m.r and outer.local all resolve, searched
    // outward through the enclosing blocks and the module.
    Tn_VerilogElabContext& c = context(inner, "m");
    EXPECT_FALSE(a->Target->typeAs(c, VarLValue)->isError());
    EXPECT_FALSE(static_cast<Tn_VerilogSourcedAssign*>(a)->Source->check(c)->isError());
    EXPECT_TRUE(sink.errors().empty());
    // A module's own name denotes the module.
    Tn_VerilogSimpleName* own = static_cast<Tn_VerilogSimpleName*>(Tn_VerilogParser::parseExpression(
        "m", result.unit("m")->factory(), Tn_VerilogOptions()));
    // A bare module name looked up from a nested block resolves to the module itself.
    EXPECT_EQ(own->resolve(inner), m);
    // Names of another module are not found.
    Tn_VerilogModule* o = result.module("other");
    Tn_VerilogBlock* b = o->Block[0];
    Tn_VerilogAssignment* other = Tn_VerilogNode::cast<Tn_VerilogAssignment>(b->Statement[0]);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->Target->typeAs(context(b, "other"), VarLValue)->isError());
    EXPECT_EQ(errors(), Texts{loc(13) + "Name 'r' could not be resolved"});
}

TEST_F(Modules, PortRedeclarations) {
    Tn_VerilogModule* m = clean(
        "module m(a, b, c, d, e, f);\n"
        "  input a;\n"
        "  reg a;\n"
        "  output [3:0] b;\n"
        "  reg [7:0] b;\n"
        "  inout c;\n"
        "  real c;\n"
        "  output d;\n"
        "  integer d;\n"
        "  input [1:0] e;\n"
        "  wire [0:1] e;\n"
        "  task t;\n"
        "    input [7:0] x;\n"
        "    integer x;\n"
        "    output y;\n"
        "    real y;\n"
        "    begin end\n"
        "  endtask\n"
        // The same range written twice overrides nothing.
        "  output [3:0] f;\n"
        "  wire [3:0] f;\n"
        "endmodule\n");
    ASSERT_TRUE(m);
    Tn_VerilogElabContext& c = context(m, "m");
    sink.clear();
    // Only a, c and x break the rules: d as integer, y as real and f with a repeated range give no
    // message, while b and e only warn that their ranges are overridden.
    for (Tn_VerilogIODeclaration* io : m->IODeclaration) io->check(c);
    Tn_VerilogTask* t = m->Task[0];
    // The task is pushed above m so that its declarations are checked in the task's own scope.
    c.pushScope(t, t);
    for (Tn_VerilogIODeclaration* io : t->IODeclaration) io->check(c);
    EXPECT_EQ(errors(), (Texts{loc(3) + "Illegal redeclaration of input 'a' as a reg",
                               loc(7) + "Illegal redeclaration of inout 'c' as a real variable",
                               loc(14) + "Illegal redeclaration of vector input 'x' as an integer variable"}));
    EXPECT_EQ(warnings(), (Texts{loc(5) + "Range on redeclaration of 'b' overrides range on output declaration at " +
                                     loc(4),
                                 loc(11) + "Range on redeclaration of 'e' overrides range on input declaration at " +
                                     loc(10)}));
}

TEST_F(Modules, CleanSourcesCheckWithoutMessages) {
    // Compilations of the parser corpus (each row names a fault of one
    // compilation; its files are the clean ones).
    int checked = 0;
    // Counts the modules checked across all compilations; more than 40 shows the corpus was
    // actually read.
    for (const CorpusCase& c : readParserCompilations()) checked += checkCompilation(c.args(c.files, parserCorpusDir()), c.name);
    EXPECT_GT(checked, 40);
}

// The designs of the shared corpus (real open-source cores), when present.
TEST_F(Modules, SharedCorpusDesignsCheckWithoutMessages) {
    std::vector<SharedDesign> designs;
    // The test is skipped, not failed, when the shared corpus cannot be read.
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    int checked = 0;
    for (const SharedDesign& d : designs) checked += checkCompilation(d.args, d.name);
    EXPECT_GT(checked, 0);
    std::cout << "[          ] " << checked << " modules checked\n";
}
