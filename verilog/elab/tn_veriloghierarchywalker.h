// The one walk every elaboration pass makes over the elaborated hierarchy:
// depth first over pairs (new scope, source scope), with enter and leave
// events, on an explicit stack (a hierarchy may be 100,000 instances deep).
// The walker keeps the context's scope stack in step with the path and
// answers the two recursion questions about the path in constant time.
#ifndef TARN_TN_VERILOGHIERARCHYWALKER_H
#define TARN_TN_VERILOGHIERARCHYWALKER_H

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "util/tn_symbol.h"

class Tn_VerilogElabContext;
class Tn_VerilogScope;

// The definition names of the module copies on a path from the root. A run
// of module copies nested directly in each other is a segment; any other
// scope (generate scope, array, root) starts a new one. The answers are the
// ones Tn_VerilogScope::hasAncestorModule and countAncestorModules give for
// the innermost scope of the path, without walking it.
class Tn_VerilogAncestorIndex {
public:
    void push(const Tn_VerilogScope* scope);
    void pop();
    void clear();
    size_t depth() const { return segments_.size(); }
    bool hasAncestorModule(const Tn_Symbol& defName) const;
    int32_t countAncestorModules(const Tn_Symbol& defName) const;

private:
    struct Entry {
        uint32_t segment;
        bool module;
        Tn_Symbol defName;
    };
    std::vector<Entry> segments_;
    // For each definition name on the path, the segments of its copies, innermost last.
    std::unordered_map<Tn_Symbol, std::vector<uint32_t>> modules_;
    uint32_t nextSegment_ = 0;
};

class Tn_VerilogHierarchyWalker {
public:
    // Where the walk stands within one scope's children.
    struct Cursor {
        int list = 0;      // which list of the scope
        size_t index = 0;  // position in it
        int64_t key = INT64_MIN;  // generate array elements: the next index at least this
    };

    // What a walker keeps of the path from the root. A pass that reads only
    // the innermost scope (its names resolve through the scopes' parents)
    // moves in one step instead of leaving and entering every scope between.
    enum class Path { Whole, Innermost };

    explicit Tn_VerilogHierarchyWalker(Tn_VerilogElabContext& ctx, Path path = Path::Whole);
    virtual ~Tn_VerilogHierarchyWalker();
    Tn_VerilogHierarchyWalker(const Tn_VerilogHierarchyWalker&) = delete;
    Tn_VerilogHierarchyWalker& operator=(const Tn_VerilogHierarchyWalker&) = delete;

    // Sets the path to scope and its parents (outermost first), without
    // events. Only the part of the path that changes is left and entered, so
    // moving between nearby places of a deep hierarchy costs little. A
    // Path::Innermost walker's path becomes scope alone.
    void moveTo(Tn_VerilogScope* scope, Tn_VerilogScope* source = nullptr);
    // Adds scope to the path / removes the innermost, without events.
    void enterPath(Tn_VerilogScope* scope, Tn_VerilogScope* source = nullptr);
    void leavePath();
    // Walks the subtree under the path's end that starts at newScope, with events.
    void walk(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope);
    // Ends the walk under way; later walks end at once too.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Scopes entered by moveTo so far: the cost of moving between places.
    uint64_t moves() const { return moves_; }

    // The recursion questions about the path; a Path::Innermost walker's
    // path after a move is not the whole path, so it must not ask them.
    const Tn_VerilogAncestorIndex& ancestors() const { return ancestors_; }
    Tn_VerilogElabContext& context() { return ctx_; }

protected:
    // Called with the scope on top of the context's scope stack; false: do
    // not visit its children.
    virtual bool enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope);
    // Called after the children, the scope still on top.
    virtual void leave(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope);
    // The next child of a scope to visit; false when there is none. By
    // default the scopes the elaborated tree holds: the modules of its
    // instances, its module arrays, its generate scopes and its generate
    // arrays, in that order; an array's children are its elements (module
    // copies, generate scopes by index).
    virtual bool nextChild(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope, Cursor& cursor,
                           Tn_VerilogScope*& childNew, Tn_VerilogScope*& childSource);

private:
    void push(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope);
    void pop();

    Tn_VerilogElabContext& ctx_;
    const Path keep_;
    Tn_VerilogAncestorIndex ancestors_;
    std::vector<Tn_VerilogScope*> path_;
    std::unordered_set<const Tn_VerilogScope*> onPath_;
    uint64_t moves_ = 0;
    bool stopped_ = false;
};

#endif
