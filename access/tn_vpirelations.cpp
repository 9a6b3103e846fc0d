// Relations: which node class answers which one-to-one relation (handle),
// one-to-many relation (iterate), and named or indexed child, and through
// which field. This file: scopes, declarations, instances, arrays and
// generate scopes; tn_vpicoderelations.cpp: processes, statements,
// expressions, primitives, UDPs and specify items.
//
// What a caller sees of the tree:
// - An unnamed generate region (generate ... endgenerate, an unnamed
//   branch) is no object: what it holds, the enclosing scope holds. The
//   relations of a scope walk it and its unnamed regions, depth first.
// - Arrays of instances and of generate scopes are objects, but not scopes:
//   vpiScope of an element is the scope the array is declared in.
// - Under "tarn+vpi+flattengenerate" no generate scope or generate scope
//   array is an object: every relation of a module walks its generate
//   scopes too (elements of generate arrays in index order), 1009 and 1010
//   give nothing, and vpiScope of what a generate scope holds is the
//   module. Names do not change: vpiName stays the declared name and
//   vpiFullName keeps the whole path ("top.g[1].w"), so that full names
//   stay unique and handle_by_name finds them.
#include <string>
#include <unordered_set>
#include <vector>

#include "access/tn_vpicoderelations.h"
#include "access/tn_vpiiterators.h"
#include "access/tn_vpimemoryhandle.h"
#include "access/tn_vpinodequery.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogtypedefs.h"

namespace {

typedef Tn_VpiNodeHandle_Handle H;
typedef Tn_VpiNodeHandle_Iterate I;
typedef Tn_VpiNodeHandle_HandleByName N;
typedef Tn_VpiNodeHandle_HandleByIndex X;
const int32_t kAny = Tn_VpiNodeQuery::kAnyNumber;

// ------------------------------------------------------------ presentation

// Whether a scope is hidden from the caller (its contents are its parent's).
bool hidden(const Tn_VerilogScope& s, bool flatten) {
    if (s.isA(Tn_Verilog::Generate)) return flatten || static_cast<const Tn_VerilogGenerate&>(s).isUnnamed();
    return flatten && s.isA(Tn_Verilog::GenerateArray);
}

// The scope a caller sees for s: the nearest presented scope from s outward.
Tn_VerilogScope* presentedScope(Tn_VerilogScope* s, bool flatten) {
    while (s && (s->isA(Tn_Verilog::ScopeArray) || hidden(*s, flatten))) s = s->Parent;
    return s;
}

// The root is no object of the interface: what it holds has no scope.
Tn_VpiHandlePtr scopeHandle(Tn_VerilogScope* s, const Tn_VpiNodeQuery& q) {
    s = presentedScope(s, q.flattenGenerate());
    return s && !s->isRoot() ? q.handleTo(s, s) : Tn_VpiHandlePtr();
}

// The regions whose contents are presented as n's: n and the hidden
// generate scopes within it, depth first in the order of the tree (without
// recursion: generate scopes nest as deep as the source writes them).
std::vector<Tn_VerilogRegion*> regionsOf(Tn_VerilogRegion& n, bool flatten) {
    if (!n.isA(Tn_Verilog::ConcurrentRegion)) return {&n};
    std::vector<Tn_VerilogRegion*> out;
    std::vector<Tn_VerilogConcurrentRegion*> pending{static_cast<Tn_VerilogConcurrentRegion*>(&n)};
    std::vector<Tn_VerilogConcurrentRegion*> inner;
    while (!pending.empty()) {
        Tn_VerilogConcurrentRegion* r = pending.back();
        pending.pop_back();
        out.push_back(r);
        inner.clear();
        for (Tn_VerilogGenerate* g : r->Generate)
            if (g && (flatten || g->isUnnamed())) inner.push_back(g);
        if (flatten)
            for (Tn_VerilogGenerateArray* a : r->GenerateArray)
                if (a)
                    for (const auto& e : a->Generate.raw())
                        if (e.second) inner.push_back(static_cast<Tn_VerilogGenerate*>(e.second));
        pending.insert(pending.end(), inner.rbegin(), inner.rend());
    }
    return out;
}

// One iterator over make(region) for each region presented as n's.
template <class R, class Make>
Tn_VpiIteratorPtr overRegions(Tn_VerilogRegion& n, const Tn_VpiNodeQuery& q, Make make) {
    std::vector<Tn_VerilogRegion*> regions = regionsOf(n, q.flattenGenerate());
    if (regions.size() == 1) return make(static_cast<R&>(*regions[0]));
    std::vector<Tn_VpiIteratorPtr> parts;
    for (Tn_VerilogRegion* r : regions) parts.push_back(make(static_cast<R&>(*r)));
    return Tn_VpiIteratorPtr(new Tn_VpiIteratorItr(std::move(parts)));
}

// A row of class Class (a region) whose iterator is made per presented
// region `r` (a Tn_Verilog<Class>&) by the expression.
#define TN_REGION_MANY(Class, number, ...)                                                              \
    TN_VPI_ROW(I, Class, number, q.result = overRegions<Tn_Verilog##Class>(n, q, [&](Tn_Verilog##Class& r) { \
        return Tn_VpiIteratorPtr(__VA_ARGS__);                                                          \
    });                                                                                                 \
               return true;)

// ------------------------------------------------------------------ filters

// Variables of a scope by their shape (Var: ScalarVar, ArrayVar, or either
// as Variable) and the class of their type definition.
template <int32_t Var, int32_t Type>
bool variableOf(const Tn_VerilogNode& n) {
    if (!n.isA(Var)) return false;
    const Tn_VerilogTypeDef* t = static_cast<const Tn_VerilogObject&>(n).TypeDef.get();
    return t && t->isA(Type);
}

// The scalar variables (Tn_VpiScalarVarItr), array variables
// (Tn_VpiArrayVarItr) and variables of either shape (Tn_VpiVariableItr) of
// a by-name map, by type.
template <int32_t Var, int32_t Type>
Tn_VpiIterator* variables(const Tn_NodeMapBase& map, const Tn_VpiNodeQuery& q) {
    return new Tn_VpiFilterItr(map, &variableOf<Var, Type>, Tn_VpiItrOrigin(q));
}

bool namedGenerate(const Tn_VerilogNode& n) { return !static_cast<const Tn_VerilogGenerate&>(n).isUnnamed(); }

template <class T>
Tn_VpiIterator* list(const Tn_NodeList<T>& l, const Tn_VpiNodeQuery& q, Tn_VpiNodeFilter filter = nullptr);

// The attributes written on a node (none without a list).
Tn_VpiIterator* attributes(const Tn_VerilogAttributedNode* n, const Tn_VpiNodeQuery& q) {
    if (!n || !n->Attributes()) return new Tn_VpiNullItr;
    return list(n->Attributes()->Attribute, q);
}

template <class T>
Tn_VpiIterator* list(const Tn_NodeList<T>& l, const Tn_VpiNodeQuery& q, Tn_VpiNodeFilter filter) {
    return new Tn_VpiListItr<T>(l, Tn_VpiItrOrigin(q), filter);
}

// Named blocks, tasks and functions.
Tn_VpiIterator* internalScopes(Tn_VerilogConcurrentRegion& r, const Tn_VpiNodeQuery& q) {
    return new Tn_VpiIteratorItr({Tn_VpiIteratorPtr(list(r.Block, q)), Tn_VpiIteratorPtr(list(r.Task, q)),
                                  Tn_VpiIteratorPtr(list(r.Function, q))});
}

// ----------------------------------------------------------- UDP definitions

// The definitions of the UDP instances of the regions given (and, when
// whole, of everything below them), one per definition name. Each UDP
// instance owns a copy of its definition; the first copy met stands for it.
Tn_VpiIterator* udpDefinitions(std::vector<Tn_VerilogRegion*> regions, bool whole, const Tn_VpiNodeQuery& q) {
    std::vector<Tn_VpiHandlePtr> found;
    std::unordered_set<Tn_Symbol> names;
    auto take = [&](const Tn_NodeList<Tn_VerilogPrimitive>& primitives) {
        for (Tn_VerilogPrimitive* p : primitives)
            if (p && p->UdpDefn && names.insert(p->UdpDefn->DefName).second)
                found.push_back(q.handleTo(p->UdpDefn.get(), p->UdpDefn.get()));
    };
    std::vector<Tn_VerilogConcurrentRegion*> pending;
    for (size_t i = regions.size(); i-- > 0;)
        if (regions[i]->isA(Tn_Verilog::ConcurrentRegion))
            pending.push_back(static_cast<Tn_VerilogConcurrentRegion*>(regions[i]));
    while (!pending.empty()) {
        Tn_VerilogConcurrentRegion* r = pending.back();
        pending.pop_back();
        take(r->Primitive);
        for (Tn_VerilogPrimitiveArray* a : r->PrimitiveArray)
            if (a) take(a->Primitive);
        if (!whole) continue;
        std::vector<Tn_VerilogConcurrentRegion*> inner;
        for (Tn_VerilogModuleInstance* m : r->ModuleInstance)
            if (m && m->Module) inner.push_back(m->Module);
        for (Tn_VerilogModuleArray* a : r->ModuleArray)
            if (a)
                for (Tn_VerilogModuleInstance* m : a->ModuleInstance)
                    if (m && m->Module) inner.push_back(m->Module);
        for (Tn_VerilogGenerate* g : r->Generate)
            if (g) inner.push_back(g);
        for (Tn_VerilogGenerateArray* a : r->GenerateArray)
            if (a)
                for (const auto& e : a->Generate.raw())
                    if (e.second) inner.push_back(static_cast<Tn_VerilogGenerate*>(e.second));
        pending.insert(pending.end(), inner.rbegin(), inner.rend());
    }
    return new Tn_VpiHandleItr(std::move(found));
}

// ------------------------------------------------------------------- ranges

Tn_VpiHandlePtr endOf(const Tn_VerilogRange* r, bool left, const Tn_VpiNodeQuery& q) {
    return q.handleTo(r ? (left ? r->Msb.get() : r->Lsb.get()) : nullptr);
}

// An end of the range a function's result is declared with (a type or a range).
Tn_VpiHandlePtr resultEnd(const Tn_VerilogFunction& f, bool left, const Tn_VpiNodeQuery& q) {
    Tn_VerilogNode* r = f.ReturnType.get();
    if (Tn_VerilogRange* range = Tn_VerilogNode::cast<Tn_VerilogRange>(r)) return endOf(range, left, q);
    if (Tn_VerilogTypeDef* t = Tn_VerilogNode::cast<Tn_VerilogTypeDef>(r)) return tnVpiBitRangeEnd(t, left, q.scope, q.context);
    return Tn_VpiHandlePtr();
}

// The element type of an array (what its words are: vpiReg, vpiNet ...).
int32_t elementType(Tn_VerilogArrayVar& a, const Tn_VpiNodeQuery& q) {
    Tn_VerilogTypeDef* t = a.TypeDef.get();
    if (!t) return -1;
    Tn_VpiNodeHandle_Get g(t, q.scope, q.context, vpiType, q.options, q.error);
    return tnVpiGetTable().answer(*t, g) ? g.result : -1;
}

// ------------------------------------------------------------------- names

// "u[3]": an element of the array u.
bool splitElementName(const std::string& name, std::string& array, int32_t& index) {
    if (name.size() < 4 || name.back() != ']') return false;
    const size_t open = name.rfind('[');
    if (open == std::string::npos || open == 0) return false;
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    size_t at = digits[0] == '-' ? 1 : 0;
    if (at >= digits.size() || digits.size() > 11) return false;
    for (size_t i = at; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return false;
    const long long v = std::stoll(digits);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    array = name.substr(0, open);
    index = static_cast<int32_t>(v);
    return true;
}

// A port's name stands for its net or variable (the I/O declaration is
// reached through vpiIODecl), as a name in an expression does.
Tn_VerilogDeclaration* directChild(const Tn_VerilogScope& s, const Tn_Symbol& name) {
    Tn_VerilogDeclaration* d = s.findDeclaration(name);
    if (!d) return s.findScope(name);
    if (d->isA(Tn_Verilog::IODeclaration))
        if (Tn_VerilogVariable* v = static_cast<Tn_VerilogIODeclaration*>(d)->redeclaration()) return v;
    return d;
}

// ------------------------------------------------------------------- rows

const Tn_VpiRow<H> kHandle[] = {
    TN_VPI_ROW(H, Node, vpiScope, q.result = scopeHandle(q.scope, q); return true;),
    TN_VPI_ROW(H, Declaration, vpiScope, q.result = scopeHandle(n.Parent.get(), q); return true;),
    // A declaration without a range written has no range ends (null, no error).
    TN_VPI_ROW(H, Declaration, vpiLeftRange, q.result = Tn_VpiHandlePtr(); return true;),
    TN_VPI_ROW(H, Declaration, vpiRightRange, q.result = Tn_VpiHandlePtr(); return true;),
    TN_VPI_ROW(H, Object, vpiLeftRange, q.result = tnVpiBitRangeEnd(n.TypeDef.get(), true, q.scope, q.context); return true;),
    TN_VPI_ROW(H, Object, vpiRightRange, q.result = tnVpiBitRangeEnd(n.TypeDef.get(), false, q.scope, q.context); return true;),
    // An array's range is its first dimension.
    TN_VPI_ONE(ArrayVar, vpiLeftRange, n.Range.empty() || !n.Range[0] ? nullptr : n.Range[0]->Msb.get()),
    TN_VPI_ONE(ArrayVar, vpiRightRange, n.Range.empty() || !n.Range[0] ? nullptr : n.Range[0]->Lsb.get()),
    TN_VPI_ROW(H, Parameter, vpiLeftRange, q.result = endOf(n.Range.get(), true, q); return true;),
    TN_VPI_ROW(H, Parameter, vpiRightRange, q.result = endOf(n.Range.get(), false, q); return true;),
    TN_VPI_ROW(H, SpecParam, vpiLeftRange, q.result = endOf(n.Range.get(), true, q); return true;),
    TN_VPI_ROW(H, SpecParam, vpiRightRange, q.result = endOf(n.Range.get(), false, q); return true;),
    // An IO declaration's own range; without one, the range of its net or variable.
    TN_VPI_ROW(H, IODeclaration, vpiLeftRange, q.result = endOf(n.Range ? n.Range.get() : n.effectiveRange(), true, q);
               return true;),
    TN_VPI_ROW(H, IODeclaration, vpiRightRange, q.result = endOf(n.Range ? n.Range.get() : n.effectiveRange(), false, q);
               return true;),
    // A function's result range.
    TN_VPI_ROW(H, Function, vpiLeftRange, q.result = resultEnd(n, true, q); return true;),
    TN_VPI_ROW(H, Function, vpiRightRange, q.result = resultEnd(n, false, q); return true;),
    TN_VPI_ROW(H, InstanceArray, vpiLeftRange, q.result = endOf(n.Range.get(), true, q); return true;),
    TN_VPI_ROW(H, InstanceArray, vpiRightRange, q.result = endOf(n.Range.get(), false, q); return true;),
    TN_VPI_ROW(H, Range, vpiLeftRange, q.result = endOf(&n, true, q); return true;),
    TN_VPI_ROW(H, Range, vpiRightRange, q.result = endOf(&n, false, q); return true;),
    TN_VPI_ROW(H, TypeDef, vpiLeftRange, q.result = tnVpiBitRangeEnd(&n, true, q.scope, q.context); return true;),
    TN_VPI_ROW(H, TypeDef, vpiRightRange, q.result = tnVpiBitRangeEnd(&n, false, q.scope, q.context); return true;),
    // The index of a module copy or generate scope within its array.
    TN_VPI_ONE(ConcurrentRegion, vpiIndex, n.Index.get()),
    // The value a parameter has (its override when overridden).
    TN_VPI_ONE(Parameter, vpiExpr, n.valueExpression()),
    TN_VPI_ONE(SpecParam, vpiExpr, n.valueExpression()),
    // An I/O declaration's expression is the net or variable it declares.
    TN_VPI_ONE(IODeclaration, vpiExpr, n.redeclaration()),
    TN_VPI_ONE(ScalarVar, vpiExpr, n.InitExpr.get()),
    TN_VPI_ONE(ScalarVar, vpiDelay,
               n.TypeDef && n.TypeDef->isA(Tn_Verilog::Net) ? static_cast<Tn_VerilogNet*>(n.TypeDef.get())->Delay.get()
                                                           : nullptr),
    TN_VPI_ONE(Net, vpiDelay, n.Delay.get()),
    TN_VPI_ONE(Port, vpiHighConn, n.HiConn.get()),
    TN_VPI_ONE(Port, vpiLowConn, n.LoConn.get()),
    TN_VPI_ROW(H, ModuleInstance, kAny, return tnVpiForward(tnVpiHandleTable(), q, n.Module.get(), n.Module.get());),
};

const Tn_VpiRow<I> kIterate[] = {
    // Every scope: its variables by type, parameters, I/O declarations, blocks.
    TN_REGION_MANY(Region, vpiNet, (variables<Tn_Verilog::ScalarVar, Tn_Verilog::Net>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiReg, (variables<Tn_Verilog::ScalarVar, Tn_Verilog::Reg>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiNamedEvent, (variables<Tn_Verilog::ScalarVar, Tn_Verilog::Event>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiNetArray, (variables<Tn_Verilog::ArrayVar, Tn_Verilog::Net>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiRegArray, (variables<Tn_Verilog::ArrayVar, Tn_Verilog::Reg>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiNamedEventArray, (variables<Tn_Verilog::ArrayVar, Tn_Verilog::Event>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiIntegerVar, (variables<Tn_Verilog::Variable, Tn_Verilog::IntegerVar>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiTimeVar, (variables<Tn_Verilog::Variable, Tn_Verilog::TimeVar>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiRealVar, (variables<Tn_Verilog::Variable, Tn_Verilog::RealVar>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiVariables, (variables<Tn_Verilog::Variable, Tn_Verilog::VarType>(r.Variable, q))),
    TN_REGION_MANY(Region, vpiMemory, (new Tn_VpiMemoryItr(r.Variable, Tn_VpiItrOrigin(q)))),
    TN_REGION_MANY(Region, vpiParameter, (list(r.Parameter, q))),
    TN_REGION_MANY(Region, vpiIODecl, (list(r.IODeclaration, q))),
    TN_REGION_MANY(Region, vpiInternalScope, (list(r.Block, q))),

    // Modules, generate scopes and the root.
    TN_REGION_MANY(ConcurrentRegion, vpiInternalScope, (internalScopes(r, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiContAssign, (list(r.ContAssign, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiDefParam, (list(r.DefParam, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiFunction, (list(r.Function, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiTask, (list(r.Task, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiModule, (list(r.ModuleInstance, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiPrimitive, (list(r.Primitive, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiUdp, (new Tn_VpiPrimitiveItr<Tn_Verilog::Udp>(r.Primitive, Tn_VpiItrOrigin(q)))),
    TN_REGION_MANY(ConcurrentRegion, vpiModuleArray, (list(r.ModuleArray, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiPrimitiveArray, (list(r.PrimitiveArray, q))),
    TN_REGION_MANY(ConcurrentRegion, vpiProcess, (list(r.Process, q))),
    TN_REGION_MANY(ConcurrentRegion, tnVpiGenerateItem, (list(r.GenerateStatement, q))),
    // Generate scopes and their arrays are no objects when flattened.
    TN_REGION_MANY(ConcurrentRegion, tnVpiGenerateScope,
                   (q.flattenGenerate() ? static_cast<Tn_VpiIterator*>(new Tn_VpiNullItr)
                                        : list(r.Generate, q, &namedGenerate))),
    TN_REGION_MANY(ConcurrentRegion, tnVpiGenerateScopeArray,
                   (q.flattenGenerate() ? static_cast<Tn_VpiIterator*>(new Tn_VpiNullItr) : list(r.GenerateArray, q))),
    TN_VPI_ROW(I, ConcurrentRegion, vpiUdpDefn,
               q.result = Tn_VpiIteratorPtr(udpDefinitions(regionsOf(n, q.flattenGenerate()), false, q)); return true;),
    // The root: every UDP definition of the design.
    TN_VPI_ROW(I, Root, vpiUdpDefn, q.result = Tn_VpiIteratorPtr(udpDefinitions({&n}, true, q)); return true;),

    TN_VPI_MANY(Module, vpiPort, n.Port),
    TN_VPI_MANY(Module, vpiModPath, n.Path),
    TN_VPI_MANY(Module, vpiSpecParam, n.SpecParam),
    TN_VPI_MANY(Module, vpiTchk, n.Tchk),
    TN_VPI_MANY(Module, tnVpiPulseControl, n.PulseControl),
    // The generate variables a module (or the root) declares.
    TN_VPI_MANY(ConcurrentRegion, tnVpiGenVar, n.GenVar),
    // The generate variables of a generate scope: an element's own copy of
    // the loop variable, then those it declares.
    TN_VPI_ROW(I, Generate, tnVpiGenVar, std::vector<Tn_VpiIteratorPtr> parts;
               if (n.GenVar) parts.push_back(Tn_VpiIteratorPtr(new Tn_VpiHandleItr({q.handleTo(n.GenVar.get())})));
               parts.push_back(Tn_VpiIteratorPtr(list(n.Tn_VerilogConcurrentRegion::GenVar, q)));
               q.result = Tn_VpiIteratorPtr(new Tn_VpiIteratorItr(std::move(parts))); return true;),

    // Arrays: their elements, and what an instance array declares for its connections.
    TN_VPI_MANY(InstanceArray, vpiContAssign, n.ContAssign),
    TN_VPI_ROW(I, InstanceArray, vpiNet,
               q.result = Tn_VpiIteratorPtr(variables<Tn_Verilog::ScalarVar, Tn_Verilog::Net>(n.Variable, q)); return true;),
    TN_VPI_MANY(ModuleArray, vpiModule, n.ModuleInstance),
    TN_VPI_MANY(PrimitiveArray, vpiPrimitive, n.Primitive),
    TN_VPI_ROW(I, GenerateArray, tnVpiGenerateScope,
               q.result = q.flattenGenerate() ? Tn_VpiNullItr::shared()
                                              : Tn_VpiIteratorPtr(new Tn_VpiMapItr(n.Generate.raw(), Tn_VpiItrOrigin(q)));
               return true;),

    // An array variable: its dimensions, and its words (as memory words
    // for a memory, else as words of the element type).
    TN_VPI_MANY(ArrayVar, vpiRange, n.Range),
    TN_VPI_ROW(I, ArrayVar, kAny,
               if (q.number == vpiMemoryWord && tnVpiIsMemory(n)) {
                   q.result = Tn_VpiIteratorPtr(new Tn_VpiMemoryWordItr(&n, Tn_VpiItrOrigin(q)));
                   return true;
               }
               if (q.number != vpiMemoryWord && q.number != elementType(n, q)) return false;
               q.result = Tn_VpiIteratorPtr(new Tn_VpiArrayWordItr(&n, Tn_VpiItrOrigin(q))); return true;),

    // Attributes of any node; an instance has its own and its module's.
    TN_VPI_ROW(I, AttributedNode, vpiAttribute, q.result = Tn_VpiIteratorPtr(attributes(&n, q)); return true;),
    TN_VPI_ROW(I, ModuleInstance, vpiAttribute,
               q.result = Tn_VpiIteratorPtr(new Tn_VpiIteratorItr({Tn_VpiIteratorPtr(attributes(&n, q)),
                                                                  Tn_VpiIteratorPtr(attributes(n.Module.get(), q))}));
               return true;),
    // What an instance (or an instance array) is given: parameter values and port connections.
    TN_VPI_MANY(ModuleInstance, vpiParamAssign, n.ParamAssignment),
    TN_VPI_MANY(ModuleInstance, tnVpiPortConnection, n.PortConnection),
    TN_VPI_MANY(ModuleArray, tnVpiPortConnection, n.PortConnection),

    TN_VPI_ROW(I, ModuleInstance, kAny, return tnVpiForward(tnVpiIterateTable(), q, n.Module.get(), n.Module.get());),
};

const Tn_VpiRow<N> kHandleByName[] = {
    // A direct child; "u[3]" names an element of the array u.
    TN_VPI_ROW(N, Scope, kAny, Tn_VerilogDeclaration* d = directChild(n, q.name);
               std::string array; int32_t index = 0;
               if (!d && splitElementName(q.name.c_str(), array, index)) {
                   Tn_VerilogDeclaration* a = directChild(n, Tn_Symbol(array.c_str()));
                   Tn_VerilogScope* s = a ? a->denotedScope() : nullptr;
                   if (s && s->isA(Tn_Verilog::ScopeArray)) d = s->element(index);
               }
               q.result = q.handleTo(d, &n); return d != nullptr;),
    TN_VPI_ROW(N, ModuleInstance, kAny, return tnVpiForward(tnVpiHandleByNameTable(), q, n.Module.get(), n.Module.get());),
};

const Tn_VpiRow<X> kHandleByIndex[] = {
    // Elements of module, primitive and generate scope arrays, by their index.
    TN_VPI_ROW(X, Scope, kAny, Tn_VerilogDeclaration* d = n.element(q.index); q.result = q.handleTo(d, &n);
               return d != nullptr;),
    // Words of a one-dimensional array.
    TN_VPI_ROW(X, ArrayVar, kAny, std::vector<std::pair<int32_t, int32_t>> b;
               if (!tnVpiArrayBounds(n, b) || b.size() != 1) return false;
               const int32_t lo = b[0].first < b[0].second ? b[0].first : b[0].second;
               const int32_t hi = b[0].first < b[0].second ? b[0].second : b[0].first;
               if (q.index < lo || q.index > hi) return false;
               if (tnVpiIsMemory(n))
                   q.result = Tn_VpiHandlePtr(new Tn_VpiMemoryWordHandle(&n, q.scope, q.context, {q.index}));
               else
                   q.result = Tn_VpiHandlePtr(new Tn_VpiArrayWordHandle(&n, q.scope, q.context, {q.index}));
               return true;),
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
