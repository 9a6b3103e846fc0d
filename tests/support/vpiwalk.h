// A walk over everything the design-access interface presents, through the
// public interface alone: from the top-level modules down every one-to-many
// relation and every downward one-to-one relation, asking every property of
// each object on the way. Used by the corpus walk test and by
// bench/bench_access.
#ifndef TARN_TESTS_VPIWALK_H
#define TARN_TESTS_VPIWALK_H

#include <cstdint>
#include <functional>
#include <map>

#include "tarn/tn_vpi.h"

struct VpiWalkStats {
    uint64_t objects = 0;
    uint64_t properties = 0;  // property queries answered
    std::map<int32_t, uint64_t> perType;
};

class VpiWalk {
public:
    // seen(h) is called once per handle reached; returning false stops the
    // walk below h (the test uses it to visit each node once).
    typedef std::function<bool(const Tn_VpiHandlePtr& h, int32_t type)> Seen;

    VpiWalk(Tn_Vpi& vpi, bool allProperties) : vpi_(vpi), allProperties_(allProperties) {}
    VpiWalkStats run(const Seen& seen = Seen());

    // The relations followed downwards.
    static const int32_t kManyRelations[];
    static const size_t kManyCount;
    static const int32_t kOneRelations[];
    static const size_t kOneCount;

private:
    void properties(const Tn_VpiHandlePtr& h, VpiWalkStats& stats);
    Tn_Vpi& vpi_;
    bool allProperties_;
};

#endif
