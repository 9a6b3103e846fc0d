// VHDL units a library may hold (written by VHDL tools sharing the
// library): an entity, with the architecture it names, or a configuration.
// Tarn never compiles VHDL; elaboration binds an instance to such a unit
// through a module shell whose attributes name it.
#ifndef TARN_TN_VHDLNODES_H
#define TARN_TN_VHDLNODES_H

#include <memory>
#include <vector>

#include "library/tn_libraryunit.h"
#include "library/tn_node.h"

class Tn_VerilogModule;
class Tn_VerilogModuleInstance;
class Tn_VerilogNodeFactory;
class Tn_VerilogScope;

class Tn_VHDLNode : public Tn_Node {
public:
    enum Type { NODE = 0, DECLARATION = 1, LIB_UNIT = 2, ENTITY = 3, CONFIGURATION = 4, TYPE_COUNT = 5 };

    void dump(Tn_OStream& out, const char* label, int indent) const override;
    bool isA(int32_t type) const override;
    const char* typeName() const override;
    // "Entity", "Configuration", ...; "NoNodeType" out of range.
    static const char* nodeTypeText(int32_t type);

    template <class T>
    static T* cast(Tn_VHDLNode* n) {
        return n && n->isA(T::TYPE) ? static_cast<T*>(n) : nullptr;
    }

protected:
    Tn_VHDLNode() {}
    virtual void dumpFields(Tn_OStream& out, int indent) const;
};

class Tn_VHDLDeclaration : public Tn_VHDLNode {
public:
    static const int32_t TYPE = DECLARATION;
    Tn_Symbol Name;

protected:
    void dumpFields(Tn_OStream& out, int indent) const override;
};

class Tn_VHDLLibUnit : public Tn_VHDLDeclaration {
public:
    static const int32_t TYPE = LIB_UNIT;
    // The module shell standing for this unit in an elaborated design: made
    // through factory, no ports or items, attributes naming the unit.
    virtual Tn_VerilogModule* instantiate(Tn_VerilogNodeFactory& factory, Tn_VerilogScope* parent,
                                          Tn_VerilogModuleInstance* instance) const = 0;
};

class Tn_VHDLEntity : public Tn_VHDLLibUnit {
public:
    static const int32_t TYPE = ENTITY;
    Tn_Symbol Architecture;

    int32_t nodeType() const override { return TYPE; }
    uint32_t objectSize() const override { return sizeof(*this); }
    Tn_VerilogModule* instantiate(Tn_VerilogNodeFactory& factory, Tn_VerilogScope* parent,
                                  Tn_VerilogModuleInstance* instance) const override;

protected:
    void dumpFields(Tn_OStream& out, int indent) const override;
};

class Tn_VHDLConfiguration : public Tn_VHDLLibUnit {
public:
    static const int32_t TYPE = CONFIGURATION;
    int32_t nodeType() const override { return TYPE; }
    uint32_t objectSize() const override { return sizeof(*this); }
    Tn_VerilogModule* instantiate(Tn_VerilogNodeFactory& factory, Tn_VerilogScope* parent,
                                  Tn_VerilogModuleInstance* instance) const override;
};

// A VHDL library unit: owns its nodes; its node is the entity or
// configuration. The secondary name is the architecture (entities) or empty.
class Tn_VHDLDesignUnit : public Tn_LibraryUnit {
public:
    Tn_VHDLDesignUnit(const Port_String& libraryName, const Port_String& name, const Port_String& secondary)
        : Tn_LibraryUnit(libraryName, name, secondary) {}

    int32_t unitKind() const override { return VHDL_DESIGN_UNIT; }
    void print(Tn_OStream& out) const override;
    void accept(Tn_LibraryUnitVisitor& v) override { v.visit(this); }
    void memoryReport() const override;
    void mark() override {}
    void sweep() override {}

    // A new node of a concrete type, owned by the unit; null otherwise.
    Tn_VHDLNode* create(int32_t type);
    const std::vector<Tn_VHDLNode*>& nodeList() const { return list_; }
    Tn_VHDLLibUnit* node() const { return node_; }
    void setNode(Tn_VHDLLibUnit* n) { node_ = n; }

private:
    std::vector<std::unique_ptr<Tn_VHDLNode>> nodes_;
    std::vector<Tn_VHDLNode*> list_;
    Tn_VHDLLibUnit* node_ = nullptr;
};

#endif
