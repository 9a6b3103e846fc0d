// What a node handle answers, and the one table that says how.
//
// Each request to a node handle (get, get_str, get_value, handle,
// handle_by_name, handle_by_index, iterate) becomes a short-lived query
// object: the request, the handle's context, the options, the error record
// and a result slot. The query is answered by the rows of its table
// (Tn_VpiTable<Query>): a row names a node class, a number (property, type
// or relation; kAnyNumber for every number) and how the class answers,
// usually by reading a field of the class. The most derived class of the
// node is asked first, then each base class in turn; a row may decline
// (return false) and let the base answer. A request that no class answers
// fails with the query's "no such" message.
//
// The rows live in one file per request family (tn_vpiproperties.cpp,
// tn_vpivalues.cpp, tn_vpirelations.cpp) and are written with the macros
// below, whose bodies name the class's fields: a misspelt field does not
// compile.
#ifndef TARN_TN_VPINODEQUERY_H
#define TARN_TN_VPINODEQUERY_H

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "access/tn_vpierrorrecord.h"
#include "options/tn_vpiverilogoptions.h"
#include "tarn/tn_vpihandle.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/numeric/tn_verilogvalue.h"

// The two-word context record of a node handle: where the node is seen.
struct Tn_VpiContext {
    uint32_t word[2] = {0, 0};
};

class Tn_VpiNodeQuery {
public:
    static const int32_t kAnyNumber = INT32_MIN;

    Tn_VpiNodeQuery(Tn_VerilogNode* node, Tn_VerilogScope* scope, const Tn_VpiContext& context, int32_t number,
                    const Tn_VpiVerilogOptions& options, Tn_VpiErrorRecord& error)
        : node(node), scope(scope), context(context), number(number), options(options), error(error) {}

    Tn_VerilogNode* node;      // the node asked (changes when a row forwards)
    Tn_VerilogScope* scope;    // the scope the node is seen in
    Tn_VpiContext context;
    int32_t number;            // property, object type or relation
    const Tn_VpiVerilogOptions& options;
    Tn_VpiErrorRecord& error;
    int forwards = 0;          // forwarding depth (bounded)
    bool unanswered = false;   // a forwarded request that its target did not answer

    // A handle on n seen from scope (default: the query's); null for null n.
    Tn_VpiHandlePtr handleTo(Tn_VerilogNode* n) const;
    Tn_VpiHandlePtr handleTo(Tn_VerilogNode* n, Tn_VerilogScope* seenFrom) const;
    // Records a failure at the node asked (level 3, or 5 for internal faults).
    void fail(const char* message, int32_t level = Tn_VpiErrorRecord::LEVEL_ERROR) const;
    // Whether generate scopes are presented flattened into their module.
    bool flattenGenerate() const;
    // The delay the options select for min:typ:max expressions (0 min, 1 typ, 2 max).
    int delaySelection() const;
};

struct Tn_VpiNodeHandle_Get : Tn_VpiNodeQuery {
    using Tn_VpiNodeQuery::Tn_VpiNodeQuery;
    static const char* const kNoAnswer;
    int32_t result = -1;
};

struct Tn_VpiNodeHandle_GetStr : Tn_VpiNodeQuery {
    using Tn_VpiNodeQuery::Tn_VpiNodeQuery;
    static const char* const kNoAnswer;
    Port_String result;
};

// get_value and get_sd_value: a row supplies the value; the handle writes it
// into the caller's record in the format asked for.
struct Tn_VpiNodeHandle_GetValue : Tn_VpiNodeQuery {
    using Tn_VpiNodeQuery::Tn_VpiNodeQuery;
    static const char* const kNoAnswer;
    Tn_VerilogValuePtr result;
};

struct Tn_VpiNodeHandle_Handle : Tn_VpiNodeQuery {
    using Tn_VpiNodeQuery::Tn_VpiNodeQuery;
    static const char* const kNoAnswer;
    Tn_VpiHandlePtr result;
};

struct Tn_VpiNodeHandle_HandleByName : Tn_VpiNodeQuery {
    Tn_VpiNodeHandle_HandleByName(Tn_VerilogNode* node, Tn_VerilogScope* scope, const Tn_VpiContext& context,
                                  const Tn_Symbol& name, const Tn_VpiVerilogOptions& options, Tn_VpiErrorRecord& error)
        : Tn_VpiNodeQuery(node, scope, context, kAnyNumber, options, error), name(name) {}
    static const char* const kNoAnswer;
    Tn_Symbol name;
    Tn_VpiHandlePtr result;
};

struct Tn_VpiNodeHandle_HandleByIndex : Tn_VpiNodeQuery {
    Tn_VpiNodeHandle_HandleByIndex(Tn_VerilogNode* node, Tn_VerilogScope* scope, const Tn_VpiContext& context,
                                   int32_t index, const Tn_VpiVerilogOptions& options, Tn_VpiErrorRecord& error)
        : Tn_VpiNodeQuery(node, scope, context, kAnyNumber, options, error), index(index) {}
    static const char* const kNoAnswer;
    int32_t index;
    Tn_VpiHandlePtr result;
};

struct Tn_VpiNodeHandle_Iterate : Tn_VpiNodeQuery {
    using Tn_VpiNodeQuery::Tn_VpiNodeQuery;
    static const char* const kNoAnswer;
    Tn_VpiIteratorPtr result;
};

// One row: node class `type` answers `number` (or every number) by `answer`,
// which fills the query's result and returns true, or returns false to let
// the base class answer.
template <class Q>
struct Tn_VpiRow {
    int32_t type;
    int32_t number;
    bool (*answer)(Tn_VerilogNode& node, Q& q);
};

// The rows of one request family, indexed by node class.
template <class Q>
class Tn_VpiTable {
public:
    // The rows of one family of node classes.
    struct Part {
        const Tn_VpiRow<Q>* rows;
        size_t count;
        template <size_t N>
        Part(const Tn_VpiRow<Q> (&r)[N]) : rows(r), count(N) {}
    };
    // Rows may be written in several files (one per family of classes).
    explicit Tn_VpiTable(std::initializer_list<Part> parts);

    // Asks node's class, then its bases; false when none answered.
    bool answer(Tn_VerilogNode& node, Q& q) const;
    // Whether some row of the class itself (not its bases) names number.
    bool names(int32_t type, int32_t number) const;
    // Every number the rows of type and its bases name (not kAnyNumber).
    std::vector<int32_t> numbers(int32_t type) const;

private:
    struct Entry {
        int32_t number;
        const Tn_VpiRow<Q>* row;
    };
    // Per class: exact rows sorted by number, then the wildcard row (if any).
    std::vector<std::vector<Entry>> exact_;
    std::vector<const Tn_VpiRow<Q>*> any_;
    // The same, flattened per class over its bases in the order they are
    // asked, so that a query costs two array reads: each number some row
    // names has a column; a class's cell in that column holds the rows to
    // try (its chain's rows for the number, with the wildcards in between);
    // other numbers try the class's wildcards.
    struct Slot {
        uint32_t begin, end;  // into order_
    };
    std::vector<int32_t> columnOf_;  // by number, for 0 .. kDenseNumbers-1; -1 if no row names it
    std::vector<std::pair<int32_t, int32_t>> sparseColumns_;  // (number, column) for the others, sorted
    size_t columns_ = 0;
    std::vector<Slot> cells_;        // [type * columns_ + column]
    std::vector<Slot> wildcards_;    // by type
    std::vector<const Tn_VpiRow<Q>*> order_;
    static const int32_t kDenseNumbers = 2048;
    int32_t column(int32_t number) const;
};

// The tables, one per request family.
const Tn_VpiTable<Tn_VpiNodeHandle_Get>& tnVpiGetTable();
const Tn_VpiTable<Tn_VpiNodeHandle_GetStr>& tnVpiGetStrTable();
const Tn_VpiTable<Tn_VpiNodeHandle_GetValue>& tnVpiGetValueTable();
const Tn_VpiTable<Tn_VpiNodeHandle_Handle>& tnVpiHandleTable();
const Tn_VpiTable<Tn_VpiNodeHandle_HandleByName>& tnVpiHandleByNameTable();
const Tn_VpiTable<Tn_VpiNodeHandle_HandleByIndex>& tnVpiHandleByIndexTable();
const Tn_VpiTable<Tn_VpiNodeHandle_Iterate>& tnVpiIterateTable();

// What a name in an expression stands for: the declaration it resolved to
// (a simple name an elaborated copy left unresolved is looked up from the
// scope the handle sees it in), and for a port, its net or variable rather
// than its IO declaration (IEEE 1364: a reference to a net is the net).
Tn_VerilogDeclaration* tnVpiDenoted(const Tn_VerilogName& name, const Tn_VpiNodeQuery& q);

// An expression's self-determined value, computed without messages (a
// query must not report what elaboration already did).
Tn_VerilogValuePtr tnVpiQuietValue(const Tn_VerilogExpression& e);

// Asks the same request of target instead (a module instance of its module,
// a min:typ:max expression of the chosen expression ...), seen from
// seenFrom when given. The target's answer is final: what it does not
// answer is unanswered (no base class of the forwarding node is asked).
// False only when target is null.
template <class Q>
bool tnVpiForward(const Tn_VpiTable<Q>& table, Q& q, Tn_VerilogNode* target, Tn_VerilogScope* seenFrom = nullptr) {
    if (!target) return false;
    if (q.forwards >= 16) {
        q.unanswered = true;
        return true;
    }
    ++q.forwards;
    q.node = target;
    if (seenFrom) q.scope = seenFrom;
    if (!table.answer(*target, q)) q.unanswered = true;
    return true;
}

// A row of query type Q for node class Class: body sees the node as `n`
// (a Tn_Verilog<Class>&) and the query as `q`, and returns whether it answered.
#define TN_VPI_ROW(Q, Class, number, ...)                                                                  \
    Tn_VpiRow<Q> {                                                                                         \
        Tn_Verilog::Class, (number), [](Tn_VerilogNode& node_, Q& q) -> bool {                             \
            Tn_Verilog##Class& n = static_cast<Tn_Verilog##Class&>(node_);                                 \
            (void)n;                                                                                       \
            (void)q;                                                                                       \
            __VA_ARGS__                                                                                    \
        }                                                                                                  \
    }

// Shorthands: the answer is the expression.
#define TN_VPI_INT(Class, number, ...) TN_VPI_ROW(Tn_VpiNodeHandle_Get, Class, number, q.result = (__VA_ARGS__); return true;)
#define TN_VPI_STR(Class, number, ...) \
    TN_VPI_ROW(Tn_VpiNodeHandle_GetStr, Class, number, q.result = Port_String(__VA_ARGS__); return true;)
#define TN_VPI_VALUE(Class, ...) \
    TN_VPI_ROW(Tn_VpiNodeHandle_GetValue, Class, Tn_VpiNodeQuery::kAnyNumber, q.result = (__VA_ARGS__); return true;)
// A one-to-one relation: a handle on the node the expression gives (a
// relation whose target is absent yields null without error).
#define TN_VPI_ONE(Class, number, ...) \
    TN_VPI_ROW(Tn_VpiNodeHandle_Handle, Class, number, q.result = q.handleTo(__VA_ARGS__); return true;)
// A one-to-many relation over a node list field.
#define TN_VPI_MANY(Class, number, ...) \
    TN_VPI_ROW(Tn_VpiNodeHandle_Iterate, Class, number, q.result = tnVpiListIterator((__VA_ARGS__), q); return true;)

#endif
