/*
 * Builds and queries the per-request dispatch tables. Each table's constructor flattens every node
 * class's rows, together with those of its base classes, into one array, order_. For each class
 * and number, a slot gives the range of that array to try, so answering takes a column lookup, one
 * slot read and a scan. The same file defines the helpers shared by the rows: the no-answer
 * messages, handle creation, failure recording at a location, option readers, name resolution and
 * quiet evaluation. It also instantiates the tables for the seven query types.
 */
#include "access/tn_vpinodequery.h"

#include <algorithm>

#include "access/tn_vpinodehandle.h"
#include "options/tn_verilogoptions.h"

const char* const Tn_VpiNodeHandle_Get::kNoAnswer = "Tn_Vpi::get: No such property";
const char* const Tn_VpiNodeHandle_GetStr::kNoAnswer = "Tn_Vpi::get_str: No such property";
const char* const Tn_VpiNodeHandle_GetValue::kNoAnswer = "Tn_Vpi::get_value: Could not evaluate";
const char* const Tn_VpiNodeHandle_Handle::kNoAnswer = "Tn_Vpi::handle: No such object";
const char* const Tn_VpiNodeHandle_HandleByName::kNoAnswer = "Tn_Vpi::handle_by_name: No such object";
const char* const Tn_VpiNodeHandle_HandleByIndex::kNoAnswer = "Tn_Vpi::handle_by_index: No such object";
const char* const Tn_VpiNodeHandle_Iterate::kNoAnswer = "Tn_Vpi::iterate: No such objects";

Tn_VpiHandlePtr Tn_VpiNodeQuery::handleTo(Tn_VerilogNode* n) const { return handleTo(n, scope); }

Tn_VpiHandlePtr Tn_VpiNodeQuery::handleTo(Tn_VerilogNode* n, Tn_VerilogScope* seenFrom) const {
    if (!n) return Tn_VpiHandlePtr();
    // Handles made by rows are non-owned and carry the query's context.
    return Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(n, seenFrom, context));
}

void Tn_VpiNodeQuery::fail(const char* message, int32_t level) const {
    // Without a node the failure carries an empty location.
    Tn_Location at = node ? node->location() : Tn_Location();
    // Module copies made for instances keep the place of their definition.
    if (at.line() == 0 && node && node->isA(Tn_Verilog::Module)) at = static_cast<Tn_VerilogModule*>(node)->DefLocation;
    error.set(message, at.file().c_str(), at.line());
    error.setLevel(level);
}

// Only the presence of the plusarg matters.
bool Tn_VpiNodeQuery::flattenGenerate() const { return options.has_plusarg(Port_String("tarn+vpi+flattengenerate")); }

int Tn_VpiNodeQuery::delaySelection() const {
    const Tn_VerilogOptions* o = options.options();
    // Without Verilog options the typ delay (1) is selected.
    return o ? o->delaySelection() : 1;
}

Tn_VerilogDeclaration* tnVpiDenoted(const Tn_VerilogName& name, const Tn_VpiNodeQuery& q) {
    Tn_VerilogDeclaration* d = name.declaration();
    // The fallback lookup applies only to unresolved simple names and needs the query's scope.
    if (!d && q.scope && name.isA(Tn_Verilog::SimpleName))
        d = q.scope->lookup(static_cast<const Tn_VerilogSimpleName&>(name).Name);
    // An IO declaration with a redeclared net or variable denotes that net or variable.
    if (const Tn_VerilogIODeclaration* io = Tn_VerilogNode::cast<Tn_VerilogIODeclaration>(d))
        if (Tn_VerilogVariable* v = io->redeclaration()) d = v;
    return d;
}

Tn_VerilogValuePtr tnVpiQuietValue(const Tn_VerilogExpression& e) {
    return e.evaluate(Tn_VerilogEvalContext(false, true, true, 0));
}

template <class Q>
Tn_VpiTable<Q>::Tn_VpiTable(std::initializer_list<Part> parts)
    : exact_(Tn_Verilog::NodeTypeCount), any_(Tn_Verilog::NodeTypeCount, nullptr) {
    // A later wildcard row for a class replaces an earlier one. Exact rows accumulate.
    for (const Part& part : parts)
        for (size_t i = 0; i < part.count; ++i) {
            const Tn_VpiRow<Q>& r = part.rows[i];
            if (r.number == Tn_VpiNodeQuery::kAnyNumber)
                any_[r.type] = &r;
            else
                exact_[r.type].push_back(Entry{r.number, &r});
        }
    // Stable: of two rows for one class and number, the first written answers first.
    for (auto& v : exact_)
        std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
    // Columns: every number some row names.
    std::vector<int32_t> numbers;
    // Collects the distinct numbers named by any class.
    for (const auto& v : exact_)
        for (const Entry& e : v) numbers.push_back(e.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // Columns are numbered in ascending number order. For example, numbers {3, 7, 5000} get
    // columns 0, 1 and 2, with columnOf_[3]=0, columnOf_[7]=1 and the sparse entry (5000, 2). The
    // sparse list comes out sorted, as lower_bound in column requires.
    columnOf_.assign(kDenseNumbers, -1);
    for (int32_t n : numbers) {
        const int32_t c = static_cast<int32_t>(columns_++);
        if (n >= 0 && n < kDenseNumbers)
            columnOf_[n] = c;
        else
            sparseColumns_.emplace_back(n, c);
    }
    // A cell is made for every class in every column, including classes that name no number.
    cells_.resize(Tn_Verilog::NodeTypeCount * columns_);
    wildcards_.resize(Tn_Verilog::NodeTypeCount);
    for (int32_t type = 0; type < Tn_Verilog::NodeTypeCount; ++type) {
        std::vector<int32_t> chain;
        // The chain runs from the class up to Node, most derived first. It ends only once Node is
        // reached.
        for (int32_t t = type;; t = Tn_Verilog::nodeBaseType(t)) {
            chain.push_back(t);
            if (t == Tn_Verilog::Node) break;
        }
        Slot any{static_cast<uint32_t>(order_.size()), 0};
        for (int32_t t : chain)
            if (any_[t]) order_.push_back(any_[t]);
        any.end = static_cast<uint32_t>(order_.size());
        wildcards_[type] = any;
        for (int32_t n : numbers) {
            // When no class in the chain names n, the cell reuses the wildcard range instead of
            // copying rows.
            bool named = false;
            for (int32_t t : chain)
                for (const Entry& e : exact_[t]) named = named || e.number == n;
            Slot& cell = cells_[type * columns_ + static_cast<size_t>(column(n))];
            if (!named) {
                cell = any;
                continue;
            }
            // Each class contributes its exact rows for n, then its wildcard, so a class's
            // wildcard is tried before its base's exact rows. For example, if Derived has wildcard
            // W_D and Base has row R_B for 5 plus wildcard W_B, the cell (Derived, 5) tries W_D,
            // then R_B, then W_B.
            cell.begin = static_cast<uint32_t>(order_.size());
            for (int32_t t : chain) {
                for (const Entry& e : exact_[t])
                    if (e.number == n) order_.push_back(e.row);
                if (any_[t]) order_.push_back(any_[t]);
            }
            cell.end = static_cast<uint32_t>(order_.size());
        }
    }
}

template <class Q>
int32_t Tn_VpiTable<Q>::column(int32_t number) const {
    if (number >= 0 && number < kDenseNumbers) return columnOf_[number];
    // Pairing with INT32_MIN finds the first sparse entry whose number is not below the one
    // sought.
    auto it = std::lower_bound(sparseColumns_.begin(), sparseColumns_.end(), std::make_pair(number, INT32_MIN));
    return it != sparseColumns_.end() && it->first == number ? it->second : -1;
}

template <class Q>
bool Tn_VpiTable<Q>::answer(Tn_VerilogNode& node, Q& q) const {
    const int32_t type = node.nodeType();
    const int32_t c = column(q.number);
    // A number that no row names falls back to the class chain's wildcards.
    const Slot& slot = c < 0 ? wildcards_[type] : cells_[static_cast<size_t>(type) * columns_ + c];
    // The first row that returns true ends the scan, and later rows are not asked.
    for (uint32_t i = slot.begin; i < slot.end; ++i)
        if (order_[i]->answer(node, q)) return true;
    return false;
}

template <class Q>
bool Tn_VpiTable<Q>::names(int32_t type, int32_t number) const {
    // Only the class's own exact rows count. Wildcards and base classes are ignored.
    for (const Entry& e : exact_[type])
        if (e.number == number) return true;
    return false;
}

template <class Q>
std::vector<int32_t> Tn_VpiTable<Q>::numbers(int32_t type) const {
    std::vector<int32_t> out;
    // The union is built over the whole chain with duplicates dropped, then sorted ascending.
    for (int32_t t = type;; t = Tn_Verilog::nodeBaseType(t)) {
        for (const Entry& e : exact_[t])
            if (std::find(out.begin(), out.end(), e.number) == out.end()) out.push_back(e.number);
        if (t == Tn_Verilog::Node) break;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Explicit instantiations are required because the member templates are defined only in this file.
template class Tn_VpiTable<Tn_VpiNodeHandle_Get>;
template class Tn_VpiTable<Tn_VpiNodeHandle_GetStr>;
template class Tn_VpiTable<Tn_VpiNodeHandle_GetValue>;
template class Tn_VpiTable<Tn_VpiNodeHandle_Handle>;
template class Tn_VpiTable<Tn_VpiNodeHandle_HandleByName>;
template class Tn_VpiTable<Tn_VpiNodeHandle_HandleByIndex>;
template class Tn_VpiTable<Tn_VpiNodeHandle_Iterate>;
