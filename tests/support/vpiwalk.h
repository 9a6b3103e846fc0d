// A walk over everything the design-access interface presents, through the
// public interface alone: from the top-level modules down every one-to-many
// relation and every downward one-to-one relation, asking the properties of
// each object on the way. Used by the corpus walk tests and by
// bench/bench_access.
#ifndef TARN_TESTS_VPIWALK_H
#define TARN_TESTS_VPIWALK_H

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tarn/tn_vpi.h"

// What the walk asks of an object of one type: its integer and string
// properties, whether it has a value, and the relations that lead down to
// its children (IEEE 1364's object model, as far as Tarn presents it).
struct VpiTypeQueries {
    std::vector<int32_t> ints, strs, many, one;
    bool value = false;
};

// What a walk answered, per object type (kept when asked for).
struct VpiWalkAnswers {
    std::map<int32_t, std::set<int32_t>> ints, strs, many, one;
    std::set<int32_t> values;
};

struct VpiWalkStats {
    uint64_t objects = 0;
    uint64_t properties = 0;  // property queries answered
    uint64_t queries = 0;     // every request made (properties, values, relations)
    std::map<int32_t, uint64_t> perType;
};

class VpiWalk {
public:
    enum Asks {
        Structure,   // the relations of each object's type, no properties
        Typed,       // the relations and properties of each object's type
        Everything,  // every relation and property of the lists below, of every object
    };

    // seen(h) is called once per handle reached; returning false stops the
    // walk below h (the tests use it to visit each node once).
    typedef std::function<bool(const Tn_VpiHandlePtr& h, int32_t type)> Seen;

    VpiWalk(Tn_Vpi& vpi, Asks asks) : vpi_(vpi), asks_(asks) {}
    // answers, when given, collects what was answered.
    VpiWalkStats run(const Seen& seen = Seen(), VpiWalkAnswers* answers = nullptr);

    // What the walk asks of objects of type (Everything for a type the table
    // does not know).
    static const VpiTypeQueries& queries(int32_t type);
    // Everything the walk knows to ask.
    static const VpiTypeQueries& everything();
    // What answers names that its type's queries lack ("type 32: property 7"):
    // empty when a Typed walk asks all that an Everything walk answered.
    static std::vector<std::string> beyondTyped(const VpiWalkAnswers& answers);

private:
    void ask(const Tn_VpiHandlePtr& h, int32_t type, const VpiTypeQueries& q, bool properties,
             std::vector<Tn_VpiHandlePtr>& stack, VpiWalkStats& stats, VpiWalkAnswers* answers);
    Tn_Vpi& vpi_;
    Asks asks_;
};

#endif
