/*
 * Node handles turn each request into a short-lived query holding the node, its scope, its
 * context, the options and the error record, and hand that query to the request family's table;
 * the method then returns the query's result slot. A failure is recorded through the query's fail,
 * so the error carries a source location. Owned handles refuse caller data and delete what they
 * are given, while non-owned handles keep it in the user data map under their node. File handles
 * answer only iteration over their includes or the reading order, their type and their name, and
 * set the error for every other request.
 */
#include "access/tn_vpinodehandle.h"

#include "access/tn_vpiiterators.h"
#include "access/tn_vpiuserdatamap.h"

namespace {

// Asks the table; a request no class answers records the query's message.
template <class Q>
bool ask(const Tn_VpiTable<Q>& table, Q& q) {
    // A table can return true and still mark the query unanswered: a forward reached a target that
    // did not answer, or the 16-forward bound was hit. Both count as failure. Forwarding changes
    // q.node, so the message points at the last node tried.
    if (table.answer(*q.node, q) && !q.unanswered) return true;
    q.fail(Q::kNoAnswer);  // at the last node asked
    return false;
}

}  // namespace

Tn_VpiHandlePtr Tn_VpiNodeHandle::handle(int32_t type, const Options& o, Error& e) {
    Tn_VpiNodeHandle_Handle q(node(), contextScope(), context(), type, o, e);
    // On failure the result stays an empty handle, so the caller gets a null handle together with
    // the error.
    ask(tnVpiHandleTable(), q);
    return q.result;
}

Tn_VpiHandlePtr Tn_VpiNodeHandle::handle_by_name(const Port_String& name, const Options& o, Error& e) {
    Tn_VpiNodeHandle_HandleByName q(node(), contextScope(), context(), Tn_Symbol(name), o, e);
    ask(tnVpiHandleByNameTable(), q);
    return q.result;
}

Tn_VpiHandlePtr Tn_VpiNodeHandle::handle_by_index(int32_t index, const Options& o, Error& e) {
    Tn_VpiNodeHandle_HandleByIndex q(node(), contextScope(), context(), index, o, e);
    ask(tnVpiHandleByIndexTable(), q);
    return q.result;
}

Tn_VpiIteratorPtr Tn_VpiNodeHandle::iterate(int32_t type, const Options& o, Error& e) {
    Tn_VpiNodeHandle_Iterate q(node(), contextScope(), context(), type, o, e);
    // The caller never receives a null iterator: a failed or empty answer becomes the shared null
    // iterator.
    if (!ask(tnVpiIterateTable(), q) || !q.result) return Tn_VpiNullItr::shared();
    return q.result;
}

int32_t Tn_VpiNodeHandle::get_int(int32_t property, const Options& o, Error& e) {
    Tn_VpiNodeHandle_Get q(node(), contextScope(), context(), property, o, e);
    // -1 on failure, which is also the default of the query's result field.
    return ask(tnVpiGetTable(), q) ? q.result : -1;
}

Port_String Tn_VpiNodeHandle::get_str(int32_t property, const Options& o, Error& e) {
    Tn_VpiNodeHandle_GetStr q(node(), contextScope(), context(), property, o, e);
    return ask(tnVpiGetStrTable(), q) ? q.result : Port_String();
}

void Tn_VpiNodeHandle::get_value(p_vpi_value value, const Options& o, Error& e) {
    Tn_VpiNodeHandle_GetValue q(node(), contextScope(), context(), vpiType, o, e);
    // A null record returns before any table is asked, and no error is set.
    if (!value) return;
    // ask is not used here because a null value, or one that isNull, also counts as failure.
    // q.node is reset to this handle's node, so the message names the object asked rather than a
    // forwarding target.
    if (!tnVpiGetValueTable().answer(*node(), q) || q.unanswered || !q.result || q.result->isNull()) {
        q.node = node();
        q.fail(Tn_VpiNodeHandle_GetValue::kNoAnswer);
        return;
    }
    // tnVpiWriteValue sets e when the requested format is unsupported. Failing again with the same
    // message adds this node's location and level to the error.
    if (!tnVpiWriteValue(q.result, value, e, "get_value")) {
        // At the object asked about.
        const char* message = e.message();
        q.node = node();
        q.fail(message);
    }
}

void Tn_VpiNodeHandle::get_sd_value(p_vpi_value, const Options& o, Error& e) {
    // Only memories and their words have strength-and-delay values.
    Tn_VpiNodeQuery q(node(), contextScope(), context(), vpiType, o, e);
    // Every node handle fails here, at its own node.
    q.fail("Tn_Vpi::get_sd_value: Not Implemented for this object");
}

bool Tn_VpiNonOwnedNodeHandle::put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap& map, const Options&, Error&) {
    // The data is stored under the design node, so get_data through any other non-owned handle on
    // the same node finds it.
    map.put(node_, data);
    return true;
}

Tn_Vpi::s_data* Tn_VpiNonOwnedNodeHandle::get_data(Tn_VpiUserDataMap& map, const Options&, Error&) {
    return map.get(node_);
}

Tn_VpiOwnedNodeHandle::~Tn_VpiOwnedNodeHandle() {}

bool Tn_VpiOwnedNodeHandle::put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap&, const Options& o, Error& e) {
    // The data is deleted before the failure is recorded, because this handle has nowhere to keep
    // it.
    delete data;  // the caller handed it over
    // A query is built only to report the failure with the node's location. A default context
    // matches the one this handle was constructed with.
    Tn_VpiNodeQuery(node_, scope_, Tn_VpiContext(), vpiType, o, e)
        .fail("Tn_Vpi::put_data: Cannot store data on a transient handle");
    return false;
}

Tn_Vpi::s_data* Tn_VpiOwnedNodeHandle::get_data(Tn_VpiUserDataMap&, const Options& o, Error& e) {
    Tn_VpiNodeQuery(node_, scope_, Tn_VpiContext(), vpiType, o, e)
        .fail("Tn_Vpi::get_data: Cannot retrieve data from from a transient handle");
    return nullptr;
}

// File handles: their name, the files they include and the reading order.
Tn_VpiHandlePtr Tn_VpiFileHandle::handle(int32_t, const Options&, Error& e) {
    // File handles set the error directly, with no source location.
    e.set("Tn_Vpi::handle: Not Implemented for this object");
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiFileHandle::handle_by_name(const Port_String&, const Options&, Error& e) {
    e.set("Tn_Vpi::handle_by_name: Not Implemented for this object");
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiFileHandle::handle_by_index(int32_t, const Options&, Error& e) {
    e.set("Tn_Vpi::handle_by_index: Not Implemented for this object");
    return Tn_VpiHandlePtr();
}

Tn_VpiIteratorPtr Tn_VpiFileHandle::iterate(int32_t type, const Options&, Error& e) {
    // Each call builds a new iterator over the file list. The handle keeps that list by reference,
    // so the list must outlive the handle.
    if (type == tnVpiIncludedFile || type == vpiFile) return Tn_VpiIteratorPtr(new Tn_VpiFileIncludeItr(files_, name_));
    if (type == tnVpiFileOrder || type == vpiDefFile) return Tn_VpiIteratorPtr(new Tn_VpiFileOrderItr(files_, name_));
    // An unknown type sets the error and still returns the shared null iterator, never null.
    e.set("Tn_Vpi::iterate: No such property");
    return Tn_VpiNullItr::shared();
}

int32_t Tn_VpiFileHandle::get_int(int32_t property, const Options&, Error& e) {
    // vpiType is the only integer property a file handle answers.
    if (property == vpiType) return tnVpiFile;
    e.set("Tn_Vpi::get: No such property");
    return -1;
}

Port_String Tn_VpiFileHandle::get_str(int32_t property, const Options&, Error& e) {
    // vpiName is the only string property a file handle answers.
    if (property == vpiName) return name_;
    e.set("Tn_Vpi::get_str: No such property");
    return Port_String();
}

void Tn_VpiFileHandle::get_value(p_vpi_value, const Options&, Error& e) {
    e.set("Tn_Vpi::get_value: Not Implemented for this object");
}

void Tn_VpiFileHandle::get_sd_value(p_vpi_value, const Options&, Error& e) {
    e.set("Tn_Vpi::get_sd_value: Not Implemented for this object");
}

bool Tn_VpiFileHandle::put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap&, const Options&, Error& e) {
    // Deleted for the same reason as on owned node handles.
    delete data;  // handed over, as to any handle that cannot keep it
    e.set("Tn_Vpi::put_data: Not Implemented for this object");
    return false;
}

Tn_Vpi::s_data* Tn_VpiFileHandle::get_data(Tn_VpiUserDataMap&, const Options&, Error& e) {
    e.set("Tn_Vpi::get_data: Not Implemented for this object");
    return nullptr;
}
