// tree: compile, then print the elaborated hierarchy (or, with -count, how
// many instances of each module definition it holds).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/tarn_commands.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/elab/tn_veriloghierarchywalker.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

// A value as the decimal column of tarn eval shows it.
std::string valueText(const Tn_VerilogValuePtr& v) {
    if (!v || v->isNull()) return "null";
    if (v->isReal()) return Port_String::doFormat("%.17g", v->toReal()).c_str();
    return v->toDecimalText().c_str();
}

// "name" or, for an element of an array, "name[index]".
std::string scopeName(const Tn_VerilogScope* s, const Tn_VerilogConcurrentRegion* element) {
    std::string name = s->Name.c_str();
    if (element->Parent && element->Parent->isA(Tn_Verilog::ScopeArray)) {
        const Tn_VerilogIntegerConst* index = Tn_VerilogNode::cast<Tn_VerilogIntegerConst>(element->Index.get());
        name += "[" + (index ? std::to_string(index->Value) : std::string("?")) + "]";
    }
    return name;
}

class TreePrinter : public Tn_VerilogHierarchyWalker {
public:
    TreePrinter(Tn_VerilogElabContext& ctx, bool count) : Tn_VerilogHierarchyWalker(ctx), count_(count) {}
    const std::map<std::string, unsigned long long>& counts() const { return counts_; }

protected:
    bool enter(Tn_VerilogScope* scope, Tn_VerilogScope*) override {
        std::string line;
        const Tn_VerilogConcurrentRegion* region = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(scope);
        if (const Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(scope)) {
            ++counts_[m->DefName.c_str()];
            // A module copy is known by its instance (an array element by the
            // array's name and its index).
            line = m->Instance ? m->Instance->Name.c_str() : m->Name.c_str();
            if (m->Parent && m->Parent->isA(Tn_Verilog::ModuleArray)) line = scopeName(m, m);
            line += " (" + std::string(m->DefName.c_str()) + ")";
        } else if (const Tn_VerilogGenerate* g = Tn_VerilogNode::cast<Tn_VerilogGenerate>(scope)) {
            if (!g->isUnnamed()) line = scopeName(g, g);
        }
        const bool printed = !line.empty();
        if (printed && !count_) {
            for (const Tn_VerilogParameter* p : region ? region->Parameter : Tn_NodeList<Tn_VerilogParameter>())
                line += " " + std::string(p->Name.c_str()) + "=" + valueText(p->value());
            std::printf("%*s%s\n", static_cast<int>(2 * depth_), "", line.c_str());
        }
        printed_.push_back(printed);
        if (printed) ++depth_;
        return true;
    }
    void leave(Tn_VerilogScope*, Tn_VerilogScope*) override {
        if (printed_.back()) --depth_;
        printed_.pop_back();
    }

private:
    bool count_;
    size_t depth_ = 0;
    std::vector<bool> printed_;
    std::map<std::string, unsigned long long> counts_;
};

}  // namespace

int tarnTree(const TarnArgs& args) {
    TarnArgs rest;
    bool count = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i == 1 && args[i] == "-count")
            count = true;
        else
            rest.push_back(args[i]);
    }
    Tn_VerilogCompiler compiler;
    compiler.compile(rest);
    std::unique_ptr<Tn_VerilogDesign> design = compiler.takeResult();
    if (!design || !design->root()) return 1;
    Tn_VerilogElabContext ctx(true, &design->options(), nullptr, design.get());
    TreePrinter printer(ctx, count);
    // The root itself is no line: its instances are the top-level modules.
    printer.walk(design->root(), nullptr);
    if (count)
        for (const auto& c : printer.counts()) std::printf("%llu %s\n", c.second, c.first.c_str());
    return 0;
}
