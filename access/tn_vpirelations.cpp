// Relations: which node class answers which one-to-one relation (handle),
// one-to-many relation (iterate), and named or indexed child, and through
// which field. This file: scopes, declarations, instances, arrays and
// generate scopes; tn_vpicoderelations.cpp: processes, statements,
// expressions, primitives, UDPs and specify items.
#include "access/tn_vpicoderelations.h"
#include "access/tn_vpiiterators.h"
#include "access/tn_vpinodequery.h"

namespace {

typedef Tn_VpiNodeHandle_Handle H;
typedef Tn_VpiNodeHandle_Iterate I;
typedef Tn_VpiNodeHandle_HandleByName N;
typedef Tn_VpiNodeHandle_HandleByIndex X;
const int32_t kAny = Tn_VpiNodeQuery::kAnyNumber;

// Variables of a scope by the class of their type definition.
template <int32_t Var, int32_t Type>
bool variableOf(const Tn_VerilogNode& n) {
    if (!n.isA(Var)) return false;
    const Tn_VerilogTypeDef* t = static_cast<const Tn_VerilogObject&>(n).TypeDef.get();
    return t && t->isA(Type);
}

template <int32_t Var, int32_t Type>
Tn_VpiIteratorPtr variables(const Tn_NodeMapBase& map, const Tn_VpiNodeQuery& q) {
    return Tn_VpiIteratorPtr(new Tn_VpiFilterItr(map, &variableOf<Var, Type>, Tn_VpiItrOrigin(q)));
}

const Tn_VpiRow<H> kHandle[] = {
    TN_VPI_ONE(Declaration, vpiScope, n.Parent.get()),
    TN_VPI_ONE(Node, vpiScope, q.scope),
    TN_VPI_ROW(H, ModuleInstance, kAny, return tnVpiForward(tnVpiHandleTable(), q, n.Module.get(), n.Module.get());),
};

const Tn_VpiRow<I> kIterate[] = {
    TN_VPI_ROW(I, Region, vpiNet, q.result = variables<Tn_Verilog::ScalarVar, Tn_Verilog::Net>(n.Variable, q); return true;),
    TN_VPI_ROW(I, Region, vpiReg, q.result = variables<Tn_Verilog::ScalarVar, Tn_Verilog::Reg>(n.Variable, q); return true;),
    TN_VPI_MANY(Region, vpiParameter, n.Parameter),
    TN_VPI_MANY(Region, vpiIODecl, n.IODeclaration),
    TN_VPI_MANY(ConcurrentRegion, vpiModule, n.ModuleInstance),
    TN_VPI_MANY(ConcurrentRegion, vpiContAssign, n.ContAssign),
    TN_VPI_MANY(ConcurrentRegion, vpiProcess, n.Process),
    TN_VPI_MANY(ConcurrentRegion, vpiPrimitive, n.Primitive),
    TN_VPI_MANY(Module, vpiPort, n.Port),
    TN_VPI_ROW(I, ModuleInstance, kAny, return tnVpiForward(tnVpiIterateTable(), q, n.Module.get(), n.Module.get());),
};

const Tn_VpiRow<N> kHandleByName[] = {
    TN_VPI_ROW(N, Scope, kAny, Tn_VerilogDeclaration* d = n.findDeclaration(q.name);
               if (!d) d = n.findScope(q.name);
               q.result = q.handleTo(d, &n); return d != nullptr;),
    TN_VPI_ROW(N, ModuleInstance, kAny, return tnVpiForward(tnVpiHandleByNameTable(), q, n.Module.get(), n.Module.get());),
};

const Tn_VpiRow<X> kHandleByIndex[] = {
    TN_VPI_ROW(X, Scope, kAny, Tn_VerilogDeclaration* d = n.element(q.index); q.result = q.handleTo(d, &n);
               return d != nullptr;),
    TN_VPI_ROW(X, ModuleInstance, kAny, return tnVpiForward(tnVpiHandleByIndexTable(), q, n.Module.get(), n.Module.get());),
};

}  // namespace

const Tn_VpiTable<H>& tnVpiHandleTable() {
    static const Tn_VpiTable<H> table({kHandle, tnVpiCodeHandleRows()});
    return table;
}

const Tn_VpiTable<I>& tnVpiIterateTable() {
    static const Tn_VpiTable<I> table({kIterate, tnVpiCodeIterateRows()});
    return table;
}

const Tn_VpiTable<N>& tnVpiHandleByNameTable() {
    static const Tn_VpiTable<N> table({kHandleByName});
    return table;
}

const Tn_VpiTable<X>& tnVpiHandleByIndexTable() {
    static const Tn_VpiTable<X> table({kHandleByIndex});
    return table;
}
