/*
 * Walks an elaborated design from its root with a Reporter that counts module instances by
 * definition name. When given a string, the Reporter also writes an indented line for each module
 * instance and named generate scope, listing the scope's parameter values. tree and counts each
 * make a full walk; countText reuses counts. Counts come back ordered by definition name because
 * they are kept in a std::map.
 */
#include "verilog/elab/tn_veriloghierarchyreport.h"

#include <vector>

#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/elab/tn_veriloghierarchywalker.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

std::string valueText(const Tn_VerilogValuePtr& v) {
    if (!v || v->isNull()) return "null";
    // %.17g keeps enough digits to tell any two doubles apart.
    if (v->isReal()) return Port_String::doFormat("%.17g", v->toReal()).c_str();
    return v->toDecimalText().c_str();
}

// "name", or "name[index]" for an element of an array.
std::string scopeName(const Tn_Symbol& name, const Tn_VerilogConcurrentRegion* element) {
    std::string text = name.c_str();
    // Only an element of a scope array gets an index. It comes from the element's integer
    // constant, or ? when the index is not one, so element 3 of g prints as g[3].
    if (element->Parent && element->Parent->isA(Tn_Verilog::ScopeArray)) {
        const Tn_VerilogIntegerConst* index = Tn_VerilogNode::cast<Tn_VerilogIntegerConst>(element->Index.get());
        text += "[" + (index ? std::to_string(index->Value) : std::string("?")) + "]";
    }
    return text;
}

// Counts always; writes the tree when given one (its indentation alone is
// quadratic in the depth).
class Reporter : public Tn_VerilogHierarchyWalker {
public:
    Reporter(Tn_VerilogElabContext& ctx, std::string* tree, std::map<std::string, uint64_t>& counts)
        : Tn_VerilogHierarchyWalker(ctx), tree_(tree), counts_(counts) {}

protected:
    // Every module scope is counted, whether or not a tree is written. Unnamed generates and other
    // scopes get no line and add no indentation.
    bool enter(Tn_VerilogScope* scope, Tn_VerilogScope*) override {
        std::string line;
        const Tn_VerilogConcurrentRegion* region = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(scope);
        if (const Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(scope)) {
            ++counts_[m->DefName.c_str()];
            line = scopeName(m->Instance ? m->Instance->Name : m->Name, m) + " (" + m->DefName.c_str() + ")";
        } else if (const Tn_VerilogGenerate* g = Tn_VerilogNode::cast<Tn_VerilogGenerate>(scope)) {
            // An unnamed region is no scope: its contents are its parent's.
            if (!g->isUnnamed()) line = scopeName(g->Name, g);
        }
        const bool shown = !line.empty();
        if (shown && tree_) {
            for (const Tn_VerilogParameter* p : region->Parameter)
                line += " " + std::string(p->Name.c_str()) + "=" + valueText(p->value());
            // Two spaces per shown ancestor.
            tree_->append(2 * depth_, ' ');
            *tree_ += line;
            *tree_ += '\n';
        }
        if (shown) ++depth_;
        // Records whether this enter added a level, so leave removes exactly what its matching
        // enter added.
        shown_.push_back(shown);
        return true;
    }
    void leave(Tn_VerilogScope*, Tn_VerilogScope*) override {
        if (shown_.back()) --depth_;
        shown_.pop_back();
    }

private:
    std::string* tree_;
    std::map<std::string, uint64_t>& counts_;
    size_t depth_ = 0;
    std::vector<bool> shown_;
};

}  // namespace

namespace {

void report(const Tn_VerilogDesign& design, std::string* tree, std::map<std::string, uint64_t>& counts) {
    Tn_VerilogDesign& d = const_cast<Tn_VerilogDesign&>(design);
    // A design without a root reports nothing: an empty tree and no counts.
    if (!d.root()) return;
    Tn_VerilogElabContext ctx(true, &d.options(), nullptr, &d);
    Reporter reporter(ctx, tree, counts);
    // The walk has no source hierarchy, so it is given a null source.
    reporter.walk(d.root(), nullptr);
}

}  // namespace

std::string Tn_VerilogHierarchyReport::tree(const Tn_VerilogDesign& design) {
    std::string text;
    std::map<std::string, uint64_t> counts;
    report(design, &text, counts);
    return text;
}

std::map<std::string, uint64_t> Tn_VerilogHierarchyReport::counts(const Tn_VerilogDesign& design) {
    std::map<std::string, uint64_t> counts;
    report(design, nullptr, counts);
    return counts;
}

std::string Tn_VerilogHierarchyReport::countText(const Tn_VerilogDesign& design) {
    std::string text;
    // One line per definition, for example 2 adder.
    for (const auto& c : counts(design)) text += std::to_string(c.second) + " " + c.first + "\n";
    return text;
}
