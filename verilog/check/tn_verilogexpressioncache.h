// What a finished design answers about its expressions and names, kept
// while design access asks: the width an operator or a name takes alone
// (contextWidth(0)), whether it is real, whether it is signed in a signed
// context, whether it is constant; the declaration a simple name denotes,
// the bounds of a range or an expression, the full path of a scope. Each answer comes from
// a whole operand tree, a lookup in a scope or a walk up the hierarchy, and
// design access asks them of every object: a deep expression would cost
// the square of its depth.
//
// A cache is active while a Scope lives (design access makes one per
// request); outside one nothing is kept: during elaboration the answers
// change as names resolve and parameters take their values. There is one
// active cache per process, not per thread: like interned names, places
// and node storage, the model is used from one thread at a time, and a
// thread-local would cost a call into the dynamic loader on every question
// asked from the shared library. Only nodes of the design's own table are
// kept (a node made for one handle dies with it, and its address may be
// reused). Entries are direct-mapped by address: a collision forgets the
// older answer, and memory stays bounded. What design access changes as it
// asks (a name resolved on first use, a function found not to be constant)
// calls changed(), which forgets every answer kept.
#ifndef TARN_TN_VERILOGEXPRESSIONCACHE_H
#define TARN_TN_VERILOGEXPRESSIONCACHE_H

#include <cstdint>
#include <string>
#include <vector>

#include "library/tn_node.h"
#include "library/tn_nodetable.h"

class Tn_VerilogExpressionCache {
public:
    enum Question { Width, Real, Signed, Constant, Declaration, Bounds };

    explicit Tn_VerilogExpressionCache(const Tn_NodeTable& nodes);

    // Makes cache the active one while it lives (null: none).
    class Scope {
    public:
        explicit Scope(Tn_VerilogExpressionCache* cache) : previous_(s_active) { s_active = cache; }
        ~Scope() { s_active = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Tn_VerilogExpressionCache* previous_;
    };

    // The answer to q about node: kept, or computed (and kept when a cache
    // is active).
    template <class Compute>
    static uint32_t ask(const Tn_Node* node, Question q, Compute compute) {
        Tn_VerilogExpressionCache* cache = active();
        if (cache)
            if (const Entry* e = cache->find(node, q)) return q == Width ? e->width : e->yes(q);
        const uint32_t answer = compute();
        if (cache)
            if (Entry* e = cache->keep(node, q)) {
                if (q == Width)
                    e->width = answer;
                else
                    e->setYes(q, answer != 0);
            }
        return answer;
    }

    // The declaration a name denotes: kept, or found (and kept when a cache
    // is active and the declaration is the design's).
    template <class T, class Find>
    static T* askDeclaration(const Tn_Node* name, Find find) {
        Tn_VerilogExpressionCache* cache = active();
        if (cache)
            if (const Entry* e = cache->find(name, Declaration)) return static_cast<T*>(cache->nodeNumbered(e->declaration));
        T* found = find();
        if (cache && cache->owns(found))
            if (Entry* e = cache->keep(name, Declaration)) e->declaration = found ? found->id() + 1 : 0;
        return found;
    }

    // The bounds of a range or an expression (false: none known): kept, or
    // evaluated (and kept when a cache is active).
    template <class Evaluate>
    static bool askBounds(const Tn_Node* range, int32_t& msb, int32_t& lsb, Evaluate evaluate) {
        Tn_VerilogExpressionCache* cache = active();
        if (cache)
            if (const Entry* e = cache->find(range, Bounds)) {
                if (!e->yes(Bounds)) return false;
                msb = e->msb;
                lsb = e->lsb;
                return true;
            }
        const bool ok = evaluate(msb, lsb);
        if (cache)
            if (Entry* e = cache->keep(range, Bounds)) {
                e->setYes(Bounds, ok);
                if (ok) {
                    e->msb = msb;
                    e->lsb = lsb;
                }
            }
        return ok;
    }

    // The full path of a scope: kept, or made (and kept when a cache is
    // active and the scope is the design's). The paths of everything a
    // scope declares start with it.
    template <class Make>
    static std::string askPath(const Tn_Node* scope, Make make) {
        Tn_VerilogExpressionCache* cache = active();
        if (!cache) return make();
        PathEntry& e = cache->pathEntry(scope);
        if (e.scope == scope && e.generation == cache->generation_) return e.path;
        std::string path = make();
        if (cache->owns(scope)) e = PathEntry{scope, cache->generation_, path};
        return path;
    }

    // The design changed under the active cache: what it kept is stale.
    static void changed();

private:
    static Tn_VerilogExpressionCache* active() { return s_active; }
    static Tn_VerilogExpressionCache* s_active;
    struct Entry {
        const Tn_Node* node;
        uint32_t width;
        uint32_t declaration;  // numbered as nodeNumbered() reads it
        int32_t msb, lsb;
        uint16_t generation;  // entries of an older generation are stale
        uint8_t known;        // one bit per question
        uint8_t yesBits;      // the answers of the yes/no questions (and whether bounds are known)
        uint32_t yes(Question q) const { return (yesBits >> q) & 1u; }
        void setYes(Question q, bool answer) {
            yesBits = static_cast<uint8_t>(answer ? yesBits | 1u << q : yesBits & ~(1u << q));
        }
    };
    // The current entry of node that knows q, or null.
    const Entry* find(const Tn_Node* node, Question q) const;
    // The entry to keep the answer to q about node in, marked as knowing it;
    // null when node is not the design's.
    Entry* keep(const Tn_Node* node, Question q);
    // Nodes as the Declaration answer numbers them: id plus one, 0 for none.
    bool owns(const Tn_Node* node) const { return !node || nodes_.at(node->id()) == node; }
    Tn_Node* nodeNumbered(uint32_t number) const { return number ? nodes_.at(number - 1) : nullptr; }

    struct PathEntry {
        const Tn_Node* scope;
        uint16_t generation;
        std::string path;
    };
    PathEntry& pathEntry(const Tn_Node* scope);

    const Tn_NodeTable& nodes_;
    std::vector<Entry> entries_;  // made on first use
    std::vector<PathEntry> paths_;  // the same, direct-mapped by scope
    uint16_t generation_ = 1;
};

#endif
