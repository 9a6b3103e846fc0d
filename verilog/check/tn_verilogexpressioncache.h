// What the operators of a finished design answer about themselves, kept
// while design access asks: the width an expression takes alone
// (contextWidth(0)), whether it is real, whether it is signed in a signed
// context, whether it is constant. Each answer comes from the whole operand
// tree, so asking it of every operator of a deep expression would cost the
// square of the depth.
//
// A cache is active on a thread while a Scope lives (design access makes
// one per request). Outside one nothing is kept: during elaboration the
// answers change as names resolve and parameters take their values. Only
// nodes of the design's own table are kept (a node made for one handle dies
// with it, and its address may be reused). Entries are direct-mapped by
// address: a collision forgets the older answer, and memory stays bounded.
// What design access changes as it asks (a name resolved on first use, a
// function found not to be constant) calls changed(), which forgets every
// answer kept.
#ifndef TARN_TN_VERILOGEXPRESSIONCACHE_H
#define TARN_TN_VERILOGEXPRESSIONCACHE_H

#include <cstdint>
#include <vector>

#include "library/tn_nodetable.h"

class Tn_VerilogExpressionCache {
public:
    enum Question { Width, Real, Signed, Constant };

    explicit Tn_VerilogExpressionCache(const Tn_NodeTable& nodes);

    // Makes cache the active one of this thread while it lives (null: none).
    class Scope {
    public:
        explicit Scope(Tn_VerilogExpressionCache* cache);
        ~Scope();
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
        uint32_t answer;
        if (cache && cache->find(node, q, answer)) return answer;
        answer = compute();
        if (cache) cache->keep(node, q, answer);
        return answer;
    }

    // The design changed under the active cache: what it kept is stale.
    static void changed();

private:
    static Tn_VerilogExpressionCache* active();
    bool find(const Tn_Node* node, Question q, uint32_t& answer) const;
    void keep(const Tn_Node* node, Question q, uint32_t answer);

    struct Entry {
        const Tn_Node* node;
        uint32_t width;
        uint16_t generation;  // entries of an older generation are stale
        uint8_t known;        // one bit per question
        uint8_t yes;          // the answers of the yes/no questions
    };
    const Tn_NodeTable& nodes_;
    std::vector<Entry> entries_;  // made on first use
    uint16_t generation_ = 1;
};

#endif
