/*
 * Walks the elaborated hierarchy depth first and keeps several records of the current path in step
 * with it. Each push and pop updates, in the same order, the context's scope stack, the ancestor
 * index, the path vector and the on-path set. walk drives the visit with an explicit stack of
 * frames; each frame's Cursor is advanced by nextChild, and the enter and leave hooks run around
 * each scope. moveTo changes the path without events, either keeping the part the old and new
 * paths share (Path::Whole) or replacing it with the target alone (Path::Innermost). The ancestor
 * index numbers runs of directly nested module copies so the recursion questions need only the
 * innermost entry.
 */
#include "verilog/elab/tn_veriloghierarchywalker.h"

#include <climits>
#include <cstdint>

#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"

// ------------------------------------------------------------ ancestor index

void Tn_VerilogAncestorIndex::push(const Tn_VerilogScope* scope) {
    const bool module = scope->isA(Tn_Verilog::Module);
    // A module copy continues the segment of a module it is nested in.
    const bool continues = module && !segments_.empty() && segments_.back().module;
    // A new segment starts unless both this scope and the one it sits in are modules. Example:
    // root gets segment 0, module A under root gets 1, module B directly in A continues 1,
    // generate g in B gets 2, and module A inside g gets 3, so modules_[A] becomes [1, 3].
    const uint32_t segment = continues ? segments_.back().segment : nextSegment_++;
    // Non-module entries carry an empty symbol and are never added to modules_.
    const Tn_Symbol name = module ? scope->definitionName() : Tn_Symbol();
    segments_.push_back(Entry{segment, module, name});
    // Segments are appended, so for each name the innermost copy's segment is at the back.
    if (module) modules_[name].push_back(segment);
}

void Tn_VerilogAncestorIndex::pop() {
    // Popping an empty path is a no-op.
    if (segments_.empty()) return;
    const Entry& e = segments_.back();
    // Emptied entries stay: a walk enters the same definitions again and again.
    if (e.module) {
        auto it = modules_.find(e.defName);
        // Undoes the push's append for this definition; the guard tolerates a name whose list is
        // missing or already empty.
        if (it != modules_.end() && !it->second.empty()) it->second.pop_back();
    }
    segments_.pop_back();
}

// nextSegment_ is not reset, so segments numbered after a clear never reuse earlier numbers.
void Tn_VerilogAncestorIndex::clear() {
    segments_.clear();
    modules_.clear();
}

bool Tn_VerilogAncestorIndex::hasAncestorModule(const Tn_Symbol& defName) const {
    // True only when the innermost scope is a module and the newest copy of defName lies in that
    // same segment. In the example above, asking about A from B (segment 1) gives true, while
    // asking from inside g gives false because g is not a module.
    if (segments_.empty() || !segments_.back().module) return false;
    auto it = modules_.find(defName);
    return it != modules_.end() && !it->second.empty() && it->second.back() == segments_.back().segment;
}

int32_t Tn_VerilogAncestorIndex::countAncestorModules(const Tn_Symbol& defName) const {
    // Counts every copy of defName on the path, across all segments; in the example that is 2 for
    // A.
    auto it = modules_.find(defName);
    return it == modules_.end() ? 0 : static_cast<int32_t>(it->second.size());
}

// ------------------------------------------------------------------- walker

Tn_VerilogHierarchyWalker::Tn_VerilogHierarchyWalker(Tn_VerilogElabContext& ctx, Path path)
    : ctx_(ctx), keep_(path) {}

// Pops every scope still on the path, so the context's scope stack loses all that this walker
// pushed.
Tn_VerilogHierarchyWalker::~Tn_VerilogHierarchyWalker() {
    while (!path_.empty()) pop();
}

void Tn_VerilogHierarchyWalker::push(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) {
    // pop undoes these four steps, and every push must be matched by one pop to keep the
    // structures equal in depth.
    ctx_.pushScope(newScope, sourceScope);
    ancestors_.push(newScope);
    path_.push_back(newScope);
    onPath_.insert(newScope);
}

void Tn_VerilogHierarchyWalker::pop() {
    ctx_.popScope();
    ancestors_.pop();
    onPath_.erase(path_.back());
    path_.pop_back();
}

void Tn_VerilogHierarchyWalker::moveTo(Tn_VerilogScope* scope, Tn_VerilogScope* source) {
    // The Innermost walker drops the whole path and pushes only the target; a null scope leaves
    // the path empty. Each non-null move counts as one entered scope.
    if (keep_ == Path::Innermost) {
        while (!path_.empty()) pop();
        if (scope) {
            ++moves_;
            push(scope, source);
        }
        return;
    }
    // Up from scope to the first scope on the path (a scope is on the path
    // once): that one stays, what is below it goes.
    std::vector<Tn_VerilogScope*> chain;
    Tn_VerilogScope* s = scope;
    // Collects the target and its parents up to the first scope already on the path, or up to null
    // if none is. Example: with path root, A, B, C and moveTo(D) where D's parent is B, chain is
    // [D] and s is B.
    for (; s && !onPath_.count(s); s = s->Parent) chain.push_back(s);
    while (!path_.empty() && path_.back() != s) pop();
    moves_ += chain.size();
    // Pushes outermost first. Only the target scope (chain[0]) receives the caller's source; the
    // scopes between get null.
    for (size_t i = chain.size(); i-- > 0;) push(chain[i], i == 0 ? source : nullptr);
    // The source of a scope already on the path is what the caller says.
    if (chain.empty() && !path_.empty() && source) {
        pop();
        push(scope, source);
    }
}

void Tn_VerilogHierarchyWalker::enterPath(Tn_VerilogScope* scope, Tn_VerilogScope* source) { push(scope, source); }

void Tn_VerilogHierarchyWalker::leavePath() {
    if (!path_.empty()) pop();
}

// By default every scope's children are visited.
bool Tn_VerilogHierarchyWalker::enter(Tn_VerilogScope*, Tn_VerilogScope*) { return true; }

void Tn_VerilogHierarchyWalker::leave(Tn_VerilogScope*, Tn_VerilogScope*) {}

bool Tn_VerilogHierarchyWalker::nextChild(Tn_VerilogScope* newScope, Tn_VerilogScope*, Cursor& c,
                                          Tn_VerilogScope*& childNew, Tn_VerilogScope*& childSource) {
    // Array elements pushed from a region's ModuleArray or GenerateArray list keep this null
    // source.
    childSource = nullptr;
    if (Tn_VerilogModuleArray* a = Tn_VerilogNode::cast<Tn_VerilogModuleArray>(newScope)) {
        // Elements without a module copy are skipped, so an array with none yields no children.
        while (c.index < a->ModuleInstance.size()) {
            Tn_VerilogModuleInstance* inst = a->ModuleInstance[c.index++];
            if (inst && inst->Module) {
                childNew = inst->Module;
                childSource = inst->SourceModule;
                return true;
            }
        }
        return false;
    }
    if (Tn_VerilogGenerateArray* a = Tn_VerilogNode::cast<Tn_VerilogGenerateArray>(newScope)) {
        const Tn_RawNodeIndexMap& elements = a->Generate.raw();
        // The key, not an iterator, says where the walk stands: passes may add elements.
        if (c.key > INT32_MAX) return false;
        // INT64_MIN marks a fresh cursor. Otherwise lower_bound finds the first index at or after
        // the key, which also picks up elements added since the last call.
        auto it = c.key == INT64_MIN ? elements.begin() : elements.lower_bound(static_cast<int32_t>(c.key));
        if (it == elements.end()) return false;
        c.key = static_cast<int64_t>(it->first) + 1;
        Tn_VerilogGenerate* g = static_cast<Tn_VerilogGenerate*>(it->second);
        childNew = g;
        childSource = g->SourceGenerate;
        return true;
    }
    Tn_VerilogConcurrentRegion* r = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope);
    if (!r) return false;
    // Lists 0 to 3 are instances, module arrays, generate scopes and generate arrays. Finishing
    // one list moves to the next with the index reset to 0, and list 4 ends the scope.
    for (;; ++c.list, c.index = 0) {
        switch (c.list) {
        case 0:
            while (c.index < r->ModuleInstance.size()) {
                Tn_VerilogModuleInstance* inst = r->ModuleInstance[c.index++];
                if (inst && inst->Module) {
                    childNew = inst->Module;
                    childSource = inst->SourceModule;
                    return true;
                }
            }
            break;
        case 1:
            if (c.index < r->ModuleArray.size()) {
                childNew = r->ModuleArray[c.index++];
                return true;
            }
            break;
        case 2:
            if (c.index < r->Generate.size()) {
                Tn_VerilogGenerate* g = r->Generate[c.index++];
                childNew = g;
                childSource = g->SourceGenerate;
                return true;
            }
            break;
        case 3:
            if (c.index < r->GenerateArray.size()) {
                childNew = r->GenerateArray[c.index++];
                return true;
            }
            break;
        default: return false;
        }
    }
}

void Tn_VerilogHierarchyWalker::walk(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) {
    // A stopped walker, or a null root, does nothing and leaves the path as it was.
    if (stopped_ || !newScope) return;
    struct Frame {
        Tn_VerilogScope* newScope;
        Tn_VerilogScope* sourceScope;
        Cursor cursor;
    };
    std::vector<Frame> stack;
    // The path depth on entry, restored before returning.
    const size_t base = path_.size();
    push(newScope, sourceScope);
    // A refused root still gets its leave call before it is popped.
    if (!enter(newScope, sourceScope)) {
        leave(newScope, sourceScope);
        pop();
        return;
    }
    stack.push_back(Frame{newScope, sourceScope, Cursor()});
    while (!stack.empty()) {
        Frame& f = stack.back();
        Tn_VerilogScope* childNew = nullptr;
        Tn_VerilogScope* childSource = nullptr;
        // Once stopped, no frame takes another child, so each frame on the stack still gets leave
        // and pop as the stack unwinds.
        if (!stopped_ && nextChild(f.newScope, f.sourceScope, f.cursor, childNew, childSource) && childNew) {
            push(childNew, childSource);
            if (enter(childNew, childSource)) {
                stack.push_back(Frame{childNew, childSource, Cursor()});
            } else {
                leave(childNew, childSource);
                pop();
            }
            continue;
        }
        leave(f.newScope, f.sourceScope);
        pop();
        stack.pop_back();
    }
    while (path_.size() > base) pop();
}
