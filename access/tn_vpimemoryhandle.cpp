/*
 * Memory handles, array-word handles and the iterators that make word handles. A memory handle
 * wraps the array node and answers its word count and an all-x value. A word handle carries the
 * array and its indices, answers name, size, type and range ends itself, and refuses values and
 * user data. Word iterators compute the bounds once through tnVpiArrayBounds and step an index
 * vector on each scan, so no list of words is ever built.
 */
#include "access/tn_vpimemoryhandle.h"

#include <string>

#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogtypedefs.h"
#include "verilog/numeric/tn_verilogevalcontext.h"
#include "verilog/numeric/tn_verilogvector.h"

bool tnVpiArrayBounds(const Tn_VerilogArrayVar& array, std::vector<std::pair<int32_t, int32_t>>& bounds) {
    (void)array.type();  // resolves the names of the bounds
    bounds.clear();
    for (Tn_VerilogRange* r : array.Range) {
        int32_t left, right;
        // A missing range or a non-constant bound makes the whole array wordless. bounds may be
        // left partly filled, but false is returned.
        if (!r || !r->bounds(left, right)) return false;
        bounds.emplace_back(left, right);
    }
    // An array with no dimensions also gives false, so a caller may read bounds[0] whenever this
    // succeeds.
    return !bounds.empty();
}

bool tnVpiIsMemory(const Tn_VerilogNode& n) {
    if (!n.isA(Tn_Verilog::ArrayVar)) return false;
    const Tn_VerilogArrayVar& a = static_cast<const Tn_VerilogArrayVar&>(n);
    // Both tests must hold: a reg array of two dimensions, or an array of integers, is not a
    // memory.
    return a.Range.size() == 1 && a.TypeDef && a.TypeDef->isA(Tn_Verilog::Reg);
}

Tn_VpiHandlePtr tnVpiOwnedInteger(int32_t value, const Tn_VerilogNode& at, Tn_VerilogScope* scope) {
    // The callback builds a new integer constant at the place of at, so the handle refers to a
    // node made for it rather than one taken from the design.
    return Tn_VpiHandlePtr(new Tn_VpiOwnedNodeHandle(scope, [&](Tn_VerilogNodeFactory& f) {
        Tn_VerilogIntegerConst* c = f.createIntegerConst(at.location());
        c->Value = value;
        return c;
    }));
}

Tn_VpiHandlePtr tnVpiBitRangeEnd(const Tn_VerilogTypeDef* t, bool left, Tn_VerilogScope* scope,
                                 const Tn_VpiContext& context) {
    if (!t) return Tn_VpiHandlePtr();
    if (t->isA(Tn_Verilog::Signal)) {
        const Tn_VerilogRange* r = static_cast<const Tn_VerilogSignal*>(t)->Range.get();
        // A signal declared without a range has no range ends, so a null handle is returned.
        Tn_VerilogExpression* e = r ? (left ? r->Msb.get() : r->Lsb.get()) : nullptr;
        return e ? Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(e, scope, context)) : Tn_VpiHandlePtr();
    }
    // integer and time have ranges no one writes: [31:0] and [63:0].
    if (t->isA(Tn_Verilog::IntegerVar)) return tnVpiOwnedInteger(left ? 31 : 0, *t, scope);
    if (t->isA(Tn_Verilog::TimeVar)) return tnVpiOwnedInteger(left ? 63 : 0, *t, scope);
    return Tn_VpiHandlePtr();
}

// ------------------------------------------------------------------ memories

Tn_VpiHandlePtr Tn_VpiMemoryHandle::handle(int32_t type, const Options& o, Error& e) {
    // Range ends and scope come from the generic node handle. Every other relation is refused,
    // with the error recorded against the array.
    if (type == vpiLeftRange || type == vpiRightRange || type == vpiScope) return Tn_VpiNodeHandle::handle(type, o, e);
    Tn_VpiNodeQuery(node(), contextScope(), context(), type, o, e).fail("Tn_Vpi::handle: No such object");
    return Tn_VpiHandlePtr();
}

Tn_VpiIteratorPtr Tn_VpiMemoryHandle::iterate(int32_t type, const Options& o, Error& e) {
    // Only vpiMemoryWord can be iterated; the words are seen from this handle's scope and context.
    if (type == vpiMemoryWord)
        return Tn_VpiIteratorPtr(new Tn_VpiMemoryWordItr(&array(), Tn_VpiItrOrigin(contextScope(), context())));
    Tn_VpiNodeQuery(node(), contextScope(), context(), type, o, e).fail("Tn_Vpi::iterate: No such object");
    return Tn_VpiNullItr::shared();
}

int32_t Tn_VpiMemoryHandle::get_int(int32_t property, const Options& o, Error& e) {
    if (property == vpiType) return vpiMemory;
    if (property == vpiSize) {  // the number of words
        std::vector<std::pair<int32_t, int32_t>> b;
        if (!tnVpiArrayBounds(array(), b)) return -1;
        // The size is |left - right| + 1, computed in 64 bits. For [0:2147483647] the difference
        // is -2147483647, which gives 2147483648 words; that does not fit in int32, so -1 is
        // returned.
        const int64_t n = static_cast<int64_t>(b[0].first) - b[0].second;
        return static_cast<int32_t>((n < 0 ? -n : n) + 1 > INT32_MAX ? -1 : (n < 0 ? -n : n) + 1);
    }
    return Tn_VpiNodeHandle::get_int(property, o, e);
}

// A memory holds no value before simulation starts: every bit is x. The
// value is its words side by side, the first word leftmost.
void Tn_VpiMemoryHandle::evaluate(p_vpi_value value, const Options& o, Error& e, const char* op, const char* failure) {
    std::vector<std::pair<int32_t, int32_t>> b;
    uint64_t bits = 0;
    if (tnVpiArrayBounds(array(), b)) {
        const int64_t n = static_cast<int64_t>(b[0].first) - b[0].second;
        // The total bit count is words times element width: 4 words of width 8 give 32 bits.
        bits = static_cast<uint64_t>((n < 0 ? -n : n) + 1) * array().width();
    }
    // A wordless array, or a value wider than the evaluator's limit, fails the query before the
    // caller's value is touched.
    if (bits == 0 || bits > Tn_VerilogEvalContext::kMaxWidth) {
        Tn_VpiNodeQuery(node(), contextScope(), context(), vpiType, o, e).fail(failure);
        return;
    }
    // A null value pointer only checks that a value could be formed.
    if (!value) return;
    tnVpiWriteValue(Tn_VerilogValue::createVector(Tn_VerilogVector(false, static_cast<uint32_t>(bits))), value, e, op);
}

void Tn_VpiMemoryHandle::get_value(p_vpi_value value, const Options& o, Error& e) {
    evaluate(value, o, e, "get_value", "Tn_Vpi::get_value: Could not evaluate");
}

void Tn_VpiMemoryHandle::get_sd_value(p_vpi_value value, const Options& o, Error& e) {
    evaluate(value, o, e, "get_sd_value", "Tn_Vpi::get_sd_value: Could not evaluate");
}

// --------------------------------------------------------------------- words

void Tn_VpiWordHandle::fail(const char* message, const Options& o, Error& e) const {
    // The failure is recorded against the array node, with vpiType as the query, because a word
    // has no node of its own.
    Tn_VpiNodeQuery(array_, scope_, context_, vpiType, o, e).fail(message);
}

Tn_VpiHandlePtr Tn_VpiWordHandle::handle(int32_t type, const Options& o, Error& e) {
    switch (type) {
    case vpiIndex:
        // Only a word of a one-dimensional array has an index handle; words of arrays with more
        // dimensions fall through to the failure.
        if (indices_.size() == 1) return tnVpiOwnedInteger(indices_[0], *array_, scope_);
        break;
    case vpiLeftRange:
    // The range ends come from the array's element type. For reg [7:0] they are handles to the
    // written 7 and 0; an integer element type gives 31 and 0.
    case vpiRightRange: return tnVpiBitRangeEnd(array_->TypeDef.get(), type == vpiLeftRange, scope_, context_);
    default: break;
    }
    fail("Tn_Vpi::handle: No such object relationship", o, e);
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiWordHandle::handle_by_name(const Port_String&, const Options& o, Error& e) {
    fail("Tn_Vpi::handle_by_name: No such object", o, e);
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiWordHandle::handle_by_index(int32_t, const Options& o, Error& e) {
    fail("Tn_Vpi::handle_by_index: No such object", o, e);
    return Tn_VpiHandlePtr();
}

Tn_VpiIteratorPtr Tn_VpiWordHandle::iterate(int32_t, const Options& o, Error& e) {
    fail("Tn_Vpi::iterate: No such object relationship", o, e);
    return Tn_VpiNullItr::shared();
}

int32_t Tn_VpiWordHandle::get_int(int32_t property, const Options& o, Error& e) {
    switch (property) {
    case vpiType: return type(o, e);
    // The size is the element's bit width, not the word count the memory handle reports.
    case vpiSize: return static_cast<int32_t>(array_->width());
    case vpiSigned: return array_->isSigned() ? 1 : 0;
    case vpiLineNo: return array_->location().line();
    default: fail("Tn_Vpi::get: No such property", o, e); return -1;
    }
}

Port_String Tn_VpiWordHandle::get_str(int32_t property, const Options& o, Error& e) {
    std::string index;
    // The indices are appended in order, so a word of m reads m[3], or m[1][2] in a
    // two-dimensional array.
    for (int32_t i : indices_) index += "[" + std::to_string(i) + "]";
    switch (property) {
    case vpiName: return Port_String((std::string(array_->Name.c_str()) + index).c_str());
    case vpiFullName: return Port_String((std::string(array_->fullPath().c_str()) + index).c_str());
    case vpiFile: return array_->location().file().str();
    default: fail("Tn_Vpi::get_str: No such property", o, e); return Port_String();
    }
}

void Tn_VpiMemoryWordHandle::get_value(p_vpi_value, const Options& o, Error& e) {
    fail("Tn_Vpi::get_value: Cannot evaluate memory word", o, e);
}

void Tn_VpiMemoryWordHandle::get_sd_value(p_vpi_value, const Options& o, Error& e) {
    fail("Tn_Vpi::get_sd_value: Cannot evaluate memory word", o, e);
}

bool Tn_VpiMemoryWordHandle::put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap&, const Options& o, Error& e) {
    // The data is deleted before the failure is recorded, so refused data is not left behind.
    delete data;  // the caller handed it over
    fail("Tn_Vpi::put_data: Cannot store data on a memory word handle", o, e);
    return false;
}

Tn_Vpi::s_data* Tn_VpiMemoryWordHandle::get_data(Tn_VpiUserDataMap&, const Options& o, Error& e) {
    fail("Tn_Vpi::get_data: Cannot retrieve data from a memory word handle", o, e);
    return nullptr;
}

int32_t Tn_VpiArrayWordHandle::type(const Options& o, Error& e) const {
    // The element's type definition is asked for its vpiType through the same table that ordinary
    // nodes use. A missing type definition, or no answer, gives -1.
    Tn_VerilogTypeDef* t = array()->TypeDef.get();
    if (!t) return -1;
    Tn_VpiNodeHandle_Get q(t, nullptr, Tn_VpiContext(), vpiType, o, e);
    return tnVpiGetTable().answer(*t, q) ? q.result : -1;
}

void Tn_VpiArrayWordHandle::get_value(p_vpi_value, const Options& o, Error& e) {
    fail("Tn_Vpi::get_value: Could not evaluate", o, e);
}

void Tn_VpiArrayWordHandle::get_sd_value(p_vpi_value, const Options& o, Error& e) {
    fail("Tn_Vpi::get_sd_value: Could not evaluate", o, e);
}

// A word has no node to key data by.
bool Tn_VpiArrayWordHandle::put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap&, const Options& o, Error& e) {
    delete data;
    fail("Tn_Vpi::put_data: Cannot store data on an array word handle", o, e);
    return false;
}

Tn_Vpi::s_data* Tn_VpiArrayWordHandle::get_data(Tn_VpiUserDataMap&, const Options& o, Error& e) {
    fail("Tn_Vpi::get_data: Cannot retrieve data from an array word handle", o, e);
    return nullptr;
}

// ----------------------------------------------------------------- iterators

Tn_VpiWordItr::Tn_VpiWordItr(Tn_VerilogArrayVar* array, const Tn_VpiItrOrigin& origin) : array_(array), origin_(origin) {
    // A null array or a non-constant bound leaves the iterator empty from the start. Otherwise at_
    // begins at the left bound of every dimension.
    done_ = !array || !tnVpiArrayBounds(*array, bounds_);
    for (const auto& b : bounds_) at_.push_back(b.first);
}

Tn_VpiHandlePtr Tn_VpiWordItr::scan() {
    if (done_) return Tn_VpiHandlePtr();
    // The handle is made before stepping, so the last word is still returned on the call that ends
    // the iteration.
    Tn_VpiHandlePtr h = make(at_);
    // The next index, the last dimension fastest.
    size_t k = at_.size();
    while (k-- > 0) {
        // This steps like an odometer. For bounds {[0:1],[3:2]} the words come as [0,3], [0,2],
        // [1,3], [1,2]; then every digit wraps and done_ is set.
        if (at_[k] != bounds_[k].second) {
            // The step direction follows the order of the bounds, so [7:0] counts down from 7 to
            // 0.
            at_[k] += bounds_[k].first <= bounds_[k].second ? 1 : -1;
            return h;
        }
        at_[k] = bounds_[k].first;
    }
    done_ = true;
    return h;
}
