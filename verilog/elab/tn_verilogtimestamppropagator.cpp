/*
 * Propagates module timestamps across a dependency graph of module copies. GraphBuilder walks the
 * design once and records each module copy. It draws an edge from a module to each module it
 * depends on: the enclosing module when the copy has parameter assignments, the module holding a
 * defparam on its parameters, and the modules that its hierarchical names reach through.
 * components() groups the graph into strongly connected components in topological order. propagate
 * then gives each component the largest timestamp among its members and all components it reaches,
 * and writes that value back to every member. With debug set, the graph, the components and the
 * assigned values are printed.
 */
#include "verilog/elab/tn_verilogtimestamppropagator.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "options/tn_verilogoptions.h"
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/elab/tn_veriloghierarchywalker.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

namespace {

// Starts at s itself, so a module is its own enclosing module; null when no module encloses s.
Tn_VerilogModule* enclosingModule(Tn_VerilogScope* s) {
    for (; s; s = s->Parent)
        if (Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(s)) return m;
    return nullptr;
}

// Hierarchical names among the owned nodes under a node (not inside other
// hierarchical names), without recursion.
class HierarchicalNames : public Tn_VerilogChildVisitor {
public:
    // A hierarchical name is recorded and its children are not visited, so its prefixes are not
    // collected again as names of their own.
    void collect(Tn_VerilogNode* root) {
        if (!root) return;
        pending_.push_back(root);
        while (!pending_.empty()) {
            Tn_VerilogNode* n = pending_.back();
            pending_.pop_back();
            if (Tn_VerilogHierarchicalName* h = Tn_VerilogNode::cast<Tn_VerilogHierarchicalName>(n)) {
                found.push_back(h);
                continue;
            }
            n->visitFields(*this);
        }
    }
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        if (c) pending_.push_back(c);
    }
    std::vector<Tn_VerilogHierarchicalName*> found;

private:
    std::vector<Tn_VerilogNode*> pending_;
};

// The module graph: a vertex per module copy, edges as the walk finds them.
class GraphBuilder : public Tn_VerilogHierarchyWalker {
public:
    GraphBuilder(Tn_VerilogElabContext& ctx, int32_t timestamp) : Tn_VerilogHierarchyWalker(ctx), timestamp_(timestamp) {}

    // Vertices are numbered in walk order. Edges with an end that is not a recorded module are
    // dropped, and repeated edges are merged.
    Tn_VerilogTimestampPropagator::Graph graph() {
        Tn_VerilogTimestampPropagator::Graph g;
        std::unordered_map<const Tn_VerilogModule*, size_t> index;
        for (Tn_VerilogModule* m : modules_) {
            index.emplace(m, g.modules.size());
            g.modules.push_back(m);
        }
        g.edges.resize(g.modules.size());
        for (const auto& e : edges_) {
            auto from = index.find(e.first), to = index.find(e.second);
            if (from == index.end() || to == index.end()) continue;
            std::vector<size_t>& out = g.edges[from->second];
            if (std::find(out.begin(), out.end(), to->second) == out.end()) out.push_back(to->second);
        }
        return g;
    }

protected:
    // innermost is taken from scope itself, so defparams and names directly in a module count
    // against that module.
    bool enter(Tn_VerilogScope* scope, Tn_VerilogScope*) override {
        Tn_VerilogModule* innermost = enclosingModule(scope);
        if (Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(scope)) {
            modules_.push_back(m);
            if (m->Instance && !m->Instance->ParamAssignment.empty()) {
                // A module's parameter values come from the module around it;
                // a top-level module's (the -G values) from the command line.
                if (Tn_VerilogModule* outer = enclosingModule(m->Parent))
                    edges_.emplace_back(m, outer);
                else
                    m->TimeStamp = std::max<int32_t>(m->TimeStamp, timestamp_);
            }
        }
        Tn_VerilogConcurrentRegion* r = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(scope);
        if (!r || !innermost) return true;
        // The edge runs from the module that owns the defparam's target to the module holding the
        // defparam, whose value it takes. A defparam with no target or no resolved declaration
        // adds nothing.
        for (Tn_VerilogDefParam* d : r->DefParam) {
            Tn_VerilogDeclaration* target = d->Target ? d->Target->declaration() : nullptr;
            if (Tn_VerilogModule* owner = target ? enclosingModule(target->Parent) : nullptr)
                edges_.emplace_back(owner, innermost);
        }
        HierarchicalNames names;
        for (Tn_VerilogContAssign* a : r->ContAssign) names.collect(a);
        for (Tn_VerilogProcess* p : r->Process) names.collect(p);
        for (Tn_VerilogTask* t : r->Task) names.collect(t);
        for (Tn_VerilogFunction* f : r->Function) names.collect(f);
        for (Tn_VerilogPrimitive* p : r->Primitive) names.collect(p);
        for (Tn_VerilogModuleInstance* i : r->ModuleInstance) {
            for (Tn_VerilogPortConnection* c : i->PortConnection) names.collect(c);
            for (Tn_VerilogParamAssignment* a : i->ParamAssignment) names.collect(a);
        }
        for (Tn_VerilogHierarchicalName* h : names.found) {
            // Resolving first fills in the scopes that the loop below reads from each part.
            h->resolve(scope);
            // The modules along the name, outermost first.
            std::vector<Tn_VerilogModule*> path;
            // Starts at the full name and follows Prefix to its first part, collecting the module
            // scope of each part.
            for (Tn_VerilogNode* n = h; n;) {
                Tn_VerilogHierarchicalName* part = Tn_VerilogNode::cast<Tn_VerilogHierarchicalName>(n);
                if (!part) break;
                if (Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(part->scope())) path.push_back(m);
                if (Tn_VerilogSelectedName* s = Tn_VerilogNode::cast<Tn_VerilogSelectedName>(part))
                    n = s->Prefix;
                else if (Tn_VerilogIndexedName* i = Tn_VerilogNode::cast<Tn_VerilogIndexedName>(part))
                    n = i->Prefix;
                else
                    n = nullptr;
            }
            std::reverse(path.begin(), path.end());
            // Edges run from the outermost module to each later module that differs from it. The
            // path [A, B, A, C] gives A to B and A to C.
            for (size_t i = 1; i < path.size(); ++i)
                if (path[i] != path[0]) edges_.emplace_back(path[0], path[i]);
        }
        return true;
    }

private:
    int32_t timestamp_;
    std::vector<Tn_VerilogModule*> modules_;
    std::vector<std::pair<Tn_VerilogModule*, Tn_VerilogModule*>> edges_;
};

// Label used in debug lines: the full path, then the definition name in parentheses.
Port_String nameOf(const Tn_VerilogModule* m) { return m->fullPath() + " (" + m->DefName.str() + ")"; }

}  // namespace

// Two passes: depth-first finish order on the graph, then reachability on the transposed graph,
// latest finished first. With edges 0 to 1, 1 to 0 and 1 to 2, the finish order is 2, 1, 0. The
// second pass gives {0,1} and then {2}, so each component's edges lead only to later ones.
std::vector<std::vector<size_t>> Tn_VerilogTimestampPropagator::components(const Graph& g) {
    const size_t n = g.modules.size();
    // Finish order of a depth-first walk of the graph.
    std::vector<size_t> order;
    std::vector<bool> seen(n, false);
    for (size_t start = 0; start < n; ++start) {
        if (seen[start]) continue;
        // Each entry holds a vertex and the index of its next edge to try, in place of recursion.
        std::vector<std::pair<size_t, size_t>> stack{{start, 0}};
        seen[start] = true;
        while (!stack.empty()) {
            auto& top = stack.back();
            if (top.second < g.edges[top.first].size()) {
                const size_t next = g.edges[top.first][top.second++];
                if (!seen[next]) {
                    seen[next] = true;
                    stack.emplace_back(next, 0);
                }
            } else {
                order.push_back(top.first);
                stack.pop_back();
            }
        }
    }
    // Components: what the transposed graph reaches, latest finished first.
    std::vector<std::vector<size_t>> transposed(n);
    for (size_t v = 0; v < n; ++v)
        for (size_t w : g.edges[v]) transposed[w].push_back(v);
    std::vector<bool> taken(n, false);
    std::vector<std::vector<size_t>> result;
    for (size_t i = order.size(); i-- > 0;) {
        const size_t start = order[i];
        if (taken[start]) continue;
        std::vector<size_t> component, stack{start};
        taken[start] = true;
        while (!stack.empty()) {
            const size_t v = stack.back();
            stack.pop_back();
            component.push_back(v);
            for (size_t w : transposed[v])
                if (!taken[w]) {
                    taken[w] = true;
                    stack.push_back(w);
                }
        }
        // Sorted by index, so members are listed in walk order.
        std::sort(component.begin(), component.end());
        result.push_back(std::move(component));
    }
    return result;
}

void Tn_VerilogTimestampPropagator::propagate(Tn_VerilogDesign& design, bool debug) {
    // An empty design has nothing to walk.
    if (!design.root()) return;
    Tn_VerilogElabContext ctx(true, &design.options(), nullptr, &design);
    GraphBuilder builder(ctx, design.options().timestamp());
    builder.walk(design.root(), nullptr);
    const Graph g = builder.graph();
    if (debug) {
        TN_ISSUE(TimestampHeading, "-------- Module Graph ----------");
        for (size_t v = 0; v < g.modules.size(); ++v) {
            Port_String line = nameOf(g.modules[v]) + Port_String::doFormat(" %d ->", static_cast<int>(g.modules[v]->TimeStamp));
            for (size_t w : g.edges[v]) line += " " + nameOf(g.modules[w]);
            TN_ISSUE(TimestampLine, line.c_str());
        }
    }
    const std::vector<std::vector<size_t>> parts = components(g);
    std::vector<size_t> componentOf(g.modules.size());
    for (size_t c = 0; c < parts.size(); ++c)
        for (size_t v : parts[c]) componentOf[v] = c;
    // Edges inside one component are dropped; the rest are merged per pair of components.
    std::vector<std::vector<size_t>> successors(parts.size());
    for (size_t v = 0; v < g.modules.size(); ++v)
        for (size_t w : g.edges[v]) {
            const size_t from = componentOf[v], to = componentOf[w];
            if (from != to && std::find(successors[from].begin(), successors[from].end(), to) == successors[from].end())
                successors[from].push_back(to);
        }
    if (debug) {
        TN_ISSUE(TimestampHeading, "-------- Component Graph ----------");
        for (size_t c = 0; c < parts.size(); ++c) {
            Port_String line = Port_String::doFormat("%d:", static_cast<int>(c));
            for (size_t v : parts[c]) line += " " + nameOf(g.modules[v]);
            line += " ->";
            for (size_t d : successors[c]) line += Port_String::doFormat(" %d", static_cast<int>(d));
            TN_ISSUE(TimestampLine, line.c_str());
        }
        TN_ISSUE(TimestampHeading, "-------- Assigned Timestamps --------");
    }
    // Components come in topological order: the last depend on nothing later.
    std::vector<int32_t> value(parts.size(), 0);
    // Later components are done first, so value[d] is ready for every successor. With {2} at 5 and
    // {0,1} at 3 and 4, {2} gets 5, then both 0 and 1 get max(4, 5) = 5.
    for (size_t c = parts.size(); c-- > 0;) {
        // Starts at 0, so a component whose stamps are all negative ends at 0.
        int32_t t = 0;
        for (size_t v : parts[c]) t = std::max<int32_t>(t, g.modules[v]->TimeStamp);
        for (size_t d : successors[c]) t = std::max(t, value[d]);
        value[c] = t;
        for (size_t v : parts[c]) g.modules[v]->TimeStamp = t;
        if (debug) {
            Port_String line = Port_String::doFormat("%d |", static_cast<int>(t));
            for (size_t v : parts[c]) line += " " + nameOf(g.modules[v]);
            TN_ISSUE(TimestampLine, line.c_str());
        }
    }
}
