// Scopes: what each declares directly, the element lookups of arrays, and the
// upward searches names resolve by.
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"

#include <vector>

namespace {


// The element of a range-indexed array: elements are kept in range order,
// from the left bound towards the right one.
template <class T>
Tn_VerilogDeclaration* elementAt(const Tn_VerilogRange* range, const Tn_NodeList<T>& elements, int32_t index) {
    // Widening to int64 keeps the differences of extreme int32 bounds from overflowing. For [7:4],
    // left > right, so index 5 gives k = 7 - 5 = 2 and span 3, which selects elements[2]. For
    // [0:3], index 2 gives k = 2. The result is null without a range or bounds, for an index
    // outside the range, or when fewer elements were made than the range spans.
    int32_t left, right;
    if (!range || !range->bounds(left, right)) return nullptr;
    int64_t k = left <= right ? static_cast<int64_t>(index) - left : static_cast<int64_t>(left) - index;
    const int64_t span = left <= right ? static_cast<int64_t>(right) - left : static_cast<int64_t>(left) - right;
    if (k < 0 || k > span || k >= static_cast<int64_t>(elements.size())) return nullptr;
    return elements[static_cast<size_t>(k)];
}

// Up from a scope through the enclosing scopes inside its module, asking find.
Tn_VerilogDeclaration* upWithinModule(const Tn_VerilogScope* s, const Tn_Symbol& name,
                                      Tn_VerilogDeclaration* (Tn_VerilogScope::*find)(const Tn_Symbol&) const) {
    // find is a pointer to a virtual member, so each scope answers with its own override. The
    // check for a stop comes after the search, so the module or root itself is still searched, but
    // nothing beyond it is.
    for (; s; s = s->Parent) {
        if (Tn_VerilogDeclaration* d = (s->*find)(name)) return d;
        if (s->isRoot() || s->isA(Tn_Verilog::Module)) break;
    }
    return nullptr;
}

}  // namespace

// ----------------------------------------------------------------- any scope

Tn_VerilogTypePtr Tn_VerilogScope::type() const { return Tn_VerilogType::createBlock(); }

// A bare scope declares nothing; regions and instance arrays override these.
Tn_VerilogDeclaration* Tn_VerilogScope::findDeclaration(const Tn_Symbol&) const { return nullptr; }

Tn_VerilogDeclaration* Tn_VerilogScope::findScope(const Tn_Symbol&) const { return nullptr; }

// Each parent is asked through its virtual lookup, so a module or the root ends the climb by not
// going on to its own parent. where is written only on a hit.
Tn_VerilogDeclaration* Tn_VerilogScope::lookup(const Tn_Symbol& name, const Tn_VerilogScope** where) const {
    if (Tn_VerilogDeclaration* d = findDeclaration(name)) {
        if (where) *where = this;
        return d;
    }
    return Parent ? Parent->lookup(name, where) : nullptr;
}

// A loop, not a recursion: an elaborated hierarchy may be very deep.
Tn_VerilogDeclaration* Tn_VerilogScope::lookupScope(const Tn_Symbol& name) const {
    // A contained scope named name is preferred to a module that answers to that name itself.
    // Unlike lookup, the walk goes on past modules and stops only after the root.
    for (const Tn_VerilogScope* s = this; s; s = s->Parent) {
        if (Tn_VerilogDeclaration* d = s->findScope(name)) return d;
        if (s->isA(Tn_Verilog::Module) && s->hasOwnName(name)) return const_cast<Tn_VerilogScope*>(s);
        if (s->isRoot()) break;
    }
    return nullptr;
}

// The walk ends at the first scope that is not a module, such as a generate scope. A matching
// module above such a scope is therefore not found here, though countAncestorModules counts it.
bool Tn_VerilogScope::hasAncestorModule(const Tn_Symbol& defName) const {
    for (const Tn_VerilogScope* s = this; s && s->isA(Tn_Verilog::Module); s = s->Parent)
        if (s->definitionName() == defName) return true;
    return false;
}

// The count includes this scope when it is a module of that definition, and it counts through
// scopes of every kind up to the top.
int32_t Tn_VerilogScope::countAncestorModules(const Tn_Symbol& defName) const {
    int32_t n = 0;
    for (const Tn_VerilogScope* s = this; s; s = s->Parent)
        if (s->isA(Tn_Verilog::Module) && s->definitionName() == defName) ++n;
    return n;
}

// Tasks and functions resolve only within the enclosing module, never in the scopes holding its
// instance.
Tn_VerilogDeclaration* Tn_VerilogScope::lookupTask(const Tn_Symbol& name) const {
    return upWithinModule(this, name, &Tn_VerilogScope::findTask);
}

Tn_VerilogDeclaration* Tn_VerilogScope::lookupFunction(const Tn_Symbol& name) const {
    return upWithinModule(this, name, &Tn_VerilogScope::findFunction);
}

// ------------------------------------------------------------------- regions

Tn_VerilogDeclaration* Tn_VerilogRegion::findObject(const Tn_Symbol& name) const {
    // When a name appears in more than one list, this order decides the answer: ports, then
    // parameters, then variables.
    if (Tn_VerilogDeclaration* d = names_.find(IODeclaration, name)) return d;
    if (Tn_VerilogDeclaration* d = names_.find(Parameter, name)) return d;
    return Variable.find(name);
}

// Objects are tried before contained scopes, so an object shadows a scope of the same name here.
Tn_VerilogDeclaration* Tn_VerilogRegion::findDeclaration(const Tn_Symbol& name) const {
    if (Tn_VerilogDeclaration* d = findObject(name)) return d;
    return findScope(name);
}

Tn_VerilogDeclaration* Tn_VerilogRegion::findScope(const Tn_Symbol& name) const { return findBlock(name); }

Tn_VerilogDeclaration* Tn_VerilogRegion::findBlock(const Tn_Symbol& name) const { return names_.find(Block, name); }

// What an unnamed generate region holds, its parent declares: a search of
// a region goes on into its unnamed regions (and theirs), without recursion.
template <class Find>
Tn_VerilogDeclaration* findWithUnnamedRegions(const Tn_VerilogConcurrentRegion* region, Find find) {
    // The explicit stack takes the last pushed region first. At one level, later unnamed regions
    // are therefore searched before earlier ones, and each region's own unnamed regions are
    // searched before its siblings'.
    if (Tn_VerilogDeclaration* d = find(region)) return d;
    std::vector<const Tn_VerilogConcurrentRegion*> pending;
    for (Tn_VerilogGenerate* g : region->Generate)
        if (g && g->isUnnamed()) pending.push_back(g);
    while (!pending.empty()) {
        const Tn_VerilogConcurrentRegion* r = pending.back();
        pending.pop_back();
        if (Tn_VerilogDeclaration* d = find(r)) return d;
        for (Tn_VerilogGenerate* g : r->Generate)
            if (g && g->isUnnamed()) pending.push_back(g);
    }
    return nullptr;
}

Tn_VerilogDeclaration* Tn_VerilogConcurrentRegion::findObject(const Tn_Symbol& name) const {
    // The qualified call skips the virtual override. Calling r->findObject would restart the
    // unnamed-region search from r.
    return findWithUnnamedRegions(this, [&name](const Tn_VerilogConcurrentRegion* r) -> Tn_VerilogDeclaration* {
        if (Tn_VerilogDeclaration* d = r->Tn_VerilogRegion::findObject(name)) return d;
        return r->names_.find(r->GenVar, name);
    });
}

Tn_VerilogDeclaration* Tn_VerilogConcurrentRegion::findScope(const Tn_Symbol& name) const {
    typedef Tn_VerilogDeclaration* (Tn_VerilogScope::*Find)(const Tn_Symbol&) const;
    // The first list holding the name wins, in this order. The table is static, so it is built
    // only once.
    static const Find finds[] = {&Tn_VerilogScope::findBlock,     &Tn_VerilogScope::findTask,
                                 &Tn_VerilogScope::findFunction,  &Tn_VerilogScope::findModuleInstance,
                                 &Tn_VerilogScope::findModuleArray, &Tn_VerilogScope::findPrimitive,
                                 &Tn_VerilogScope::findPrimitiveArray, &Tn_VerilogScope::findGenerate,
                                 &Tn_VerilogScope::findGenerateArray};
    return findWithUnnamedRegions(this, [&name](const Tn_VerilogConcurrentRegion* r) -> Tn_VerilogDeclaration* {
        for (Find find : finds)
            if (Tn_VerilogDeclaration* d = (r->*find)(name)) return d;
        return nullptr;
    });
}

// Each restricted lookup searches the list of its name.
#define TN_FIND_IN(List)                                                                         \
    Tn_VerilogDeclaration* Tn_VerilogConcurrentRegion::find##List(const Tn_Symbol& name) const { \
        return names_.find(List, name);                                                          \
    }
// This defines the eight restricted finds, each a single name-index search of the list it is named
// after.
TN_FIND_IN(Task)
TN_FIND_IN(Function)
TN_FIND_IN(ModuleInstance)
TN_FIND_IN(ModuleArray)
TN_FIND_IN(Primitive)
TN_FIND_IN(PrimitiveArray)
TN_FIND_IN(Generate)
TN_FIND_IN(GenerateArray)
#undef TN_FIND_IN

// The root sees its own declarations only.
Tn_VerilogDeclaration* Tn_VerilogRoot::lookup(const Tn_Symbol& name, const Tn_VerilogScope** where) const {
    // This is the base lookup without the climb: a name not declared in the root is not found at
    // all.
    Tn_VerilogDeclaration* d = findDeclaration(name);
    if (d && where) *where = this;
    return d;
}


Port_String Tn_VerilogModule::describe() const { return Port_String::doFormat("module '%s'", Name.c_str()); }

// Specparams are searched only in the module's own list, after the search through its unnamed
// regions has missed.
Tn_VerilogDeclaration* Tn_VerilogModule::findObject(const Tn_Symbol& name) const {
    if (Tn_VerilogDeclaration* d = Tn_VerilogConcurrentRegion::findObject(name)) return d;
    return names_.find(SpecParam, name);
}

// Simple names stop at the module, which answers its own name; scope names
// go on through the whole hierarchy.
Tn_VerilogDeclaration* Tn_VerilogModule::lookup(const Tn_Symbol& name, const Tn_VerilogScope** where) const {
    // The module's own name counts only when no declaration of that name exists. It matches either
    // the instance name or the definition name.
    Tn_VerilogDeclaration* d = findDeclaration(name);
    if (!d && hasOwnName(name)) d = const_cast<Tn_VerilogModule*>(this);
    if (d && where) *where = this;
    return d;
}


Port_String Tn_VerilogGenerate::describe() const { return Port_String::doFormat("generate scope '%s'", Name.c_str()); }

// An element of a generate loop also declares its own copy of the genvar.
Tn_VerilogDeclaration* Tn_VerilogGenerate::findObject(const Tn_Symbol& name) const {
    // The genvar copy is checked last, so a declaration of the same name inside the element
    // shadows it.
    if (Tn_VerilogDeclaration* d = Tn_VerilogConcurrentRegion::findObject(name)) return d;
    return GenVar && GenVar->Name == name ? GenVar.get() : nullptr;
}

Port_String Tn_VerilogBlock::describe() const { return Port_String::doFormat("named block '%s'", Name.c_str()); }

// -------------------------------------------------------------------- arrays

Tn_VerilogDeclaration* Tn_VerilogInstanceArray::findDeclaration(const Tn_Symbol& name) const { return Variable.find(name); }

Port_String Tn_VerilogModuleArray::describe() const { return Port_String::doFormat("module array '%s'", Name.c_str()); }

Tn_VerilogDeclaration* Tn_VerilogModuleArray::element(int32_t index) const {
    return elementAt(Range, ModuleInstance, index);
}

Port_String Tn_VerilogPrimitive::describe() const {
    return Port_String::doFormat("%s '%s'", Tn_Verilog::PrimitiveTypeInfo.text(PrimitiveType), Name.c_str());
}

// Only the Comb and Seq primitive types have a description; any other value gives "UNKNOWN".
Port_String Tn_VerilogUdpDefn::describe() const {
    switch (PrimitiveType) {
    case Tn_Verilog::Comb: return "Combinational UDP";
    case Tn_Verilog::Seq: return "Sequential UDP";
    default: return "UNKNOWN";
    }
}

Port_String Tn_VerilogPrimitiveArray::describe() const {
    // An unnamed array is described without the empty quotes.
    if (Name.IsEmpty()) return "primitive array";

    return Port_String::doFormat("primitive array '%s'", Name.c_str());
}

Tn_VerilogDeclaration* Tn_VerilogPrimitiveArray::element(int32_t index) const {
    return elementAt(Range, Primitive, index);
}

Port_String Tn_VerilogGenerateArray::describe() const {
    return Port_String::doFormat("generate scope array '%s'", Name.c_str());
}

Tn_VerilogDeclaration* Tn_VerilogGenerateArray::element(int32_t index) const { return Generate.find(index); }

// ----------------------------------------------------------------- instances

Port_String Tn_VerilogModuleInstance::describe() const {
    return Port_String::doFormat("module instance '%s'", Name.c_str());
}

// An instance types like any scope, as a block.
Tn_VerilogTypePtr Tn_VerilogModuleInstance::type() const { return Tn_VerilogType::createBlock(); }

// The scope an instance denotes is its Module field, the module it instantiates, not the instance
// itself.
Tn_VerilogScope* Tn_VerilogModuleInstance::denotedScope() { return Module; }
