// Scopes: the declarations that hold declarations (regions, the root,
// modules, generate scopes, tasks and functions, named blocks, and the
// arrays of generate scopes), and the upward name searches through them.
// Fields and bases come from tn_verilognodes.def (TN_NODE_BODY); the members
// written here are implemented in verilog/model/tn_verilogscope.cpp and
// tn_verilogprocedure.cpp.
#ifndef TARN_TN_VERILOGSCOPES_H
#define TARN_TN_VERILOGSCOPES_H

#include <cstdint>
#include <vector>

#include "tarn/port_stringbase.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilognameindex.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogtype.h"
#include "verilog/numeric/tn_verilogevalcontext.h"
#include "verilog/numeric/tn_verilogvalue.h"

class Tn_VerilogScope : public Tn_VerilogDeclaration {
    TN_NODE_BODY(Scope)
public:
    Tn_VerilogTypePtr type() const override;
    Tn_VerilogScope* denotedScope() override { return this; }
    virtual bool isRoot() const { return false; }
    virtual bool isExpandedScope() const { return false; }
    // A declaration made directly in this scope: objects, then contained scopes.
    virtual Tn_VerilogDeclaration* findDeclaration(const Tn_Symbol& name) const;
    // A directly contained scope or instance.
    virtual Tn_VerilogDeclaration* findScope(const Tn_Symbol& name) const;
    virtual Tn_VerilogDeclaration* findTask(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findFunction(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findBlock(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findModuleInstance(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findModuleArray(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findPrimitive(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findPrimitiveArray(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findGenerate(const Tn_Symbol&) const { return nullptr; }
    virtual Tn_VerilogDeclaration* findGenerateArray(const Tn_Symbol&) const { return nullptr; }
    // The element of an instance or generate scope array of that index.
    virtual Tn_VerilogDeclaration* element(int32_t) const { return nullptr; }
    // Upward search: here, then outward (not beyond a module); where, when
    // given, receives the scope that held the declaration.
    virtual Tn_VerilogDeclaration* lookup(const Tn_Symbol& name, const Tn_VerilogScope** where = nullptr) const;
    // Upward search for a scope, through the whole hierarchy (a module
    // answers its own name on the way).
    Tn_VerilogDeclaration* lookupScope(const Tn_Symbol& name) const;
    Tn_VerilogDeclaration* lookupTask(const Tn_Symbol& name) const;
    Tn_VerilogDeclaration* lookupFunction(const Tn_Symbol& name) const;
    // Whether name is the scope's own (module: its name or definition name).
    virtual bool hasOwnName(const Tn_Symbol& name) const { return Name == name; }

    // Recursion questions asked of the scope an instance of defName is made
    // in. hasAncestorModule: this scope and the modules enclosing it, up to
    // the first scope that is not a module, include one of that definition.
    // countAncestorModules: how many of the enclosing module copies (through
    // every kind of scope) are of that definition. Both walk the parents.
    bool hasAncestorModule(const Tn_Symbol& defName) const;
    int32_t countAncestorModules(const Tn_Symbol& defName) const;
    // The definition name a module answers to; empty for other scopes.
    virtual Tn_Symbol definitionName() const { return Tn_Symbol(); }
};

class Tn_VerilogRegion : public Tn_VerilogScope {
    TN_NODE_BODY(Region)
public:
    Tn_VerilogDeclaration* findDeclaration(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findScope(const Tn_Symbol& name) const override;
    // The object lists only (ports, parameters, variables, genvars, specparams).
    virtual Tn_VerilogDeclaration* findObject(const Tn_Symbol& name) const;
    Tn_VerilogDeclaration* findBlock(const Tn_Symbol& name) const override;

protected:
    // Lookups in the long declaration lists of this region and its subclasses.
    Tn_VerilogNameIndex names_;
};

class Tn_VerilogConcurrentRegion : public Tn_VerilogRegion {
    TN_NODE_BODY(ConcurrentRegion)
public:
    Tn_VerilogDeclaration* findObject(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findScope(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findTask(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findFunction(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findModuleInstance(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findModuleArray(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findPrimitive(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findPrimitiveArray(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findGenerate(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* findGenerateArray(const Tn_Symbol& name) const override;
};

class Tn_VerilogRoot : public Tn_VerilogConcurrentRegion {
    TN_NODE_BODY(Root)
public:
    bool isRoot() const override { return true; }
    Tn_VerilogDeclaration* lookup(const Tn_Symbol& name, const Tn_VerilogScope** where = nullptr) const override;
};

class Tn_VerilogModule : public Tn_VerilogConcurrentRegion {
    TN_NODE_BODY(Module)
public:
    Port_String describe() const override;
    Tn_VerilogDeclaration* findObject(const Tn_Symbol& name) const override;
    Tn_VerilogDeclaration* lookup(const Tn_Symbol& name, const Tn_VerilogScope** where = nullptr) const override;
    bool hasOwnName(const Tn_Symbol& name) const override { return Name == name || DefName == name; }
    Tn_Symbol definitionName() const override { return DefName; }
};

class Tn_VerilogGenerate : public Tn_VerilogConcurrentRegion {
    TN_NODE_BODY(Generate)
public:
    Port_String describe() const override;
    bool isExpandedScope() const override { return true; }
    // An unnamed region (generate ... endgenerate, an unnamed branch) is no
    // scope of its own: what it declares, its parent declares.
    bool isUnnamed() const { return Name.IsEmpty(); }
    Tn_VerilogDeclaration* findObject(const Tn_Symbol& name) const override;
};

class Tn_VerilogProcedure : public Tn_VerilogRegion { TN_NODE_BODY(Procedure) };

class Tn_VerilogTask : public Tn_VerilogProcedure {
    TN_NODE_BODY(Task)
public:
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
};

class Tn_VerilogFunction : public Tn_VerilogProcedure {
    TN_NODE_BODY(Function)
public:
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    // Inside the function its name stands for the result variable: the
    // function declares itself, and sizes like its result.
    Tn_VerilogDeclaration* findObject(const Tn_Symbol& name) const override;
    uint32_t width() const override;
    bool isSigned() const override;
    bool isReal() const override;
    bool bounds(int32_t& msb, int32_t& lsb) const override;
    // The result's type definition (a reg, integer, real ...) or range, as written.
    Tn_VerilogTypePtr resultType() const;
    // The value a call with constant arguments returns; null when it cannot
    // be computed (defined in verilog/check/).
    Tn_VerilogValuePtr evaluateConstantCall(const std::vector<Tn_VerilogValuePtr>& arguments,
                                            const Tn_VerilogEvalContext& ctx) const;
};

class Tn_VerilogBlock : public Tn_VerilogRegion {
    TN_NODE_BODY(Block)
public:
    Port_String describe() const override;
};

class Tn_VerilogScopeArray : public Tn_VerilogScope {
    TN_NODE_BODY(ScopeArray)
public:
    bool isExpandedScope() const override { return true; }
};

class Tn_VerilogGenerateArray : public Tn_VerilogScopeArray {
    TN_NODE_BODY(GenerateArray)
public:
    Port_String describe() const override;
    Tn_VerilogDeclaration* element(int32_t index) const override;
};

#endif
