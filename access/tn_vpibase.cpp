/*
 * Implements the design-access root. Every query that takes a reference handle goes through
 * forward, which clears the shared error record. With a null handle it records a fixed message and
 * gives a neutral result; otherwise it passes the request, with the run's options and error
 * record, to the handle itself. Queries without a reference start from a root handle that is made
 * on demand, or, for files, from the stored file list. Strings handed back are copied into a
 * 16-slot ring. A plusarg chooses whether dumping prints the design's own nodes or walks the
 * interface.
 */
#include "access/tn_vpibase.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "access/tn_vpidumper.h"
#include "access/tn_vpiiterators.h"
#include "access/tn_vpinodehandle.h"
#include "access/tn_vpinullitr.h"
#include "util/tn_ostream.h"
#include "verilog/check/tn_verilogexpressioncache.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogscopes.h"


Tn_Vpi::~Tn_Vpi() {}
Tn_Vpi::s_data::~s_data() {}
Tn_VpiHandle::~Tn_VpiHandle() {}
Tn_VpiIterator::~Tn_VpiIterator() {}

// Members are initialised in declaration order, and design_ comes before options_, so design_
// already holds the moved design when options_ reads its options; with a null design options_ is
// built from a null pointer.
Tn_VpiBase::Tn_VpiBase(std::unique_ptr<Tn_VerilogDesign> design, const Tn_VerilogFileList& files, int32_t errorCount)
    : design_(std::move(design)),
      files_(files),
      errorCount_(errorCount),
      options_(design_ ? &design_->options() : nullptr) {
    // Without a design expressions_ stays null, and forward then opens its cache scope on a null
    // pointer.
    if (design_) expressions_ = std::make_unique<Tn_VerilogExpressionCache>(design_->nodes());
}

Tn_VpiBase::~Tn_VpiBase() {}

template <class R, class F>
R Tn_VpiBase::forward(const Tn_VpiHandlePtr& ref, const char* nullMessage, R neutral, F f) {
    // Clearing first means chk_error after any forwarded call tells only of that call's failure.
    error_.clear();
    if (!ref) {
        error_.set(nullMessage);
        return neutral;
    }
    // The scope object lives until f returns, so the expression cache is in force for the whole of
    // the handle's work.
    Tn_VerilogExpressionCache::Scope kept(expressions_.get());
    return f(*ref);
}

Tn_VpiHandlePtr Tn_VpiBase::handle(int32_t type, Tn_VpiHandlePtr ref) {
    return forward(ref, "Tn_Vpi::handle: null handle not allowed", Tn_VpiHandlePtr(),
                   [&](Tn_VpiHandle& h) { return h.handle(type, options_, error_); });
}

Tn_VpiHandlePtr Tn_VpiBase::handle_by_name(const char* name, Tn_VpiHandlePtr ref) {
    return forward(ref, "Tn_Vpi::handle_by_name: null handle not allowed", Tn_VpiHandlePtr(),
                   [&](Tn_VpiHandle& h) { return h.handle_by_name(Port_String(name), options_, error_); });
}

// A fresh handle is made on every call, over the root that design_ holds; the root is passed as
// both arguments.
Tn_VpiHandlePtr Tn_VpiBase::rootHandle() const {
    Tn_VerilogRoot* root = design_ ? design_->root() : nullptr;
    if (!root) return Tn_VpiHandlePtr();
    return Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(root, root));
}

// Gives null, with no error set, when there is no design or name is null. Each part is looked up
// under the handle of the part before it, and a failed lookup ends the loop with null and its
// error kept. Example: "top.\a.b .x" gives "top"; then, from the backslash, the part runs to the
// space and on to the next dot, "\a.b " trimmed to "\a.b"; then "x". Because the loop runs while
// at <= size, a name ending in a dot also looks up an empty last part.
Tn_VpiHandlePtr Tn_VpiBase::handle_by_name(const char* name) {
    error_.clear();
    Tn_VpiHandlePtr h = rootHandle();
    if (!h || !name) return Tn_VpiHandlePtr();
    // A full name: each dotted part is a child of the one before (an escaped
    // identifier runs to its white space and may hold dots).
    const std::string text(name);
    size_t at = 0;
    while (h && at <= text.size()) {
        size_t end = at;
        if (end < text.size() && text[end] == '\\') end = text.find_first_of(" \t\n", end);
        end = text.find('.', end == std::string::npos ? text.size() : end);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(at, end - at);
        while (!part.empty() && part.back() == ' ') part.pop_back();
        h = h->handle_by_name(Port_String(part.c_str()), options_, error_);
        at = end + 1;
    }
    return h;
}

Tn_VpiHandlePtr Tn_VpiBase::handle_by_index(int32_t index, Tn_VpiHandlePtr ref) {
    return forward(ref, "Tn_Vpi::handle_by_index: null handle not allowed", Tn_VpiHandlePtr(),
                   [&](Tn_VpiHandle& h) { return h.handle_by_index(index, options_, error_); });
}

Tn_VpiIteratorPtr Tn_VpiBase::iterate(int32_t type, Tn_VpiHandlePtr ref) {
    // A null ref records the message and gives the shared empty iterator.
    return forward(ref, "Tn_Vpi::iterate: refHandle is null", Tn_VpiNullItr::shared(),
                   [&](Tn_VpiHandle& h) { return h.iterate(type, options_, error_); });
}

// Without a reference only top-level kinds are served: modules, UDP instances and UDP definitions
// from the root handle, and files from the stored file list. A run without a design yields the
// empty iterator with no error.
Tn_VpiIteratorPtr Tn_VpiBase::iterate(int32_t type) {
    error_.clear();
    switch (type) {
    case vpiModule:
    case vpiUdp:
    case vpiUdpDefn: {
        Tn_VpiHandlePtr root = rootHandle();
        if (!root) return Tn_VpiNullItr::shared();
        return root->iterate(type, options_, error_);
    }
    case tnVpiFile:
    case vpiFile: return Tn_VpiIteratorPtr(new Tn_VpiFileItr(files_));
    default:
        error_.set("Tn_Vpi::iterate: type must be vpiModule when refHandle is null");
        return Tn_VpiNullItr::shared();
    }
}

// Only clears the error record before scanning; with a null iterator it gives null, which the
// dumper uses at its end to clear the record.
Tn_VpiHandlePtr Tn_VpiBase::scan(Tn_VpiIteratorPtr iterator) {
    error_.clear();
    return iterator ? iterator->scan() : Tn_VpiHandlePtr();
}

int32_t Tn_VpiBase::get_int(int32_t property, Tn_VpiHandlePtr ref) {
    return forward(ref, "Tn_Vpi::get_int: refHandle must not be null", int32_t(-1),
                   [&](Tn_VpiHandle& h) { return h.get_int(property, options_, error_); });
}

const char* Tn_VpiBase::get_str(int32_t property, Tn_VpiHandlePtr ref) {
    // The handle's string is copied into the ring by keep, so the pointer stays readable after the
    // temporary is gone; the null-handle answer goes through keep as well.
    return keep(forward(ref, "Tn_Vpi::get_str: refHandle must not be null", Port_String(),
                        [&](Tn_VpiHandle& h) { return h.get_str(property, options_, error_); }));
}

void Tn_VpiBase::get_value(Tn_VpiHandlePtr ref, p_vpi_value value) {
    forward(ref, "Tn_Vpi::get_value: refHandle must not be null", 0, [&](Tn_VpiHandle& h) {
        h.get_value(value, options_, error_);
        return 0;
    });
}

void Tn_VpiBase::get_sd_value(Tn_VpiHandlePtr ref, p_vpi_value value) {
    forward(ref, "Tn_Vpi::get_sd_value: refHandle must not be null", 0, [&](Tn_VpiHandle& h) {
        h.get_sd_value(value, options_, error_);
        return 0;
    });
}

bool Tn_VpiBase::put_data(Tn_VpiHandlePtr ref, s_data* data) {
    return forward(ref, "Tn_Vpi::put_data: refHandle must not be null", false,
                   [&](Tn_VpiHandle& h) { return h.put_data(data, userData_, options_, error_); });
}

Tn_Vpi::s_data* Tn_VpiBase::get_data(Tn_VpiHandlePtr ref) {
    return forward(ref, "Tn_Vpi::get_data: refHandle must not be null", static_cast<s_data*>(nullptr),
                   [&](Tn_VpiHandle& h) { return h.get_data(userData_, options_, error_); });
}

// Only drops this caller's reference; the result is always 1.
int32_t Tn_VpiBase::free_object(Tn_VpiIteratorPtr& iterator) {
    iterator = Tn_VpiIteratorPtr();
    return 1;
}

int32_t Tn_VpiBase::free_object(Tn_VpiHandlePtr& handle) {
    handle = Tn_VpiHandlePtr();
    return 1;
}

int32_t Tn_VpiBase::chk_error(p_vpi_error_info info) { return error_.fill(info); }

bool Tn_VpiBase::has_plusarg(const char* text) const { return options_.has_plusarg(Port_String(text)); }

const char* Tn_VpiBase::plusarg_value(const char* text) { return keep(options_.plusarg_value(Port_String(text))); }

// Flushing stdout first lets C stdio output already buffered appear before the dump written to
// std::cout.
void Tn_VpiBase::dump() {
    std::fflush(stdout);
    dump(std::cout);
    std::cout.flush();
}

// Each call takes the next of the 16 slots in turn: with ringNext_ at 15 it writes slot 15 and
// moves to 0. A returned pointer stays valid until the 16th later call writes its slot again.
const char* Tn_VpiBase::keep(const Port_String& s) {
    std::string& slot = ring_[ringNext_];
    ringNext_ = (ringNext_ + 1) % ring_.size();
    slot.assign(s.c_str(), static_cast<size_t>(s.GetLength()));
    return slot.c_str();
}

namespace {

// "tarn+dump=node": the design's own node dump; "vpi" (the default): the walk
// over the interface; any other mode writes nothing.
void dumpDesign(Tn_VpiBase& root, std::ostream& out) {
    // The mode comes from the "tarn+dump=" plusarg, and is "vpi" when that plusarg is absent.
    const std::string mode = Tn_VpiDumper::mode(root);
    if (mode == "node") {
        // Node mode without a design writes nothing.
        if (!root.design()) return;
        Tn_OStringStream text;
        root.design()->print(text);
        out << text.str().c_str();
    } else if (mode == "vpi") {
        Tn_VpiDumper(root, out).dump();
    }
}

}  // namespace

void Tn_VpiDesign::dump(std::ostream& out) { dumpDesign(*this, out); }

// The data design keeps its lists in source order, as the full one does, so
// the same walk serves.
void Tn_VpiDataDesign::dump(std::ostream& out) { dumpDesign(*this, out); }
