/*
 * Implements VHDL entity and configuration nodes: they dump themselves as indented text, answer
 * kind queries, and turn into a Verilog module shell whose string attributes record the VHDL
 * names. Tn_VHDLDesignUnit creates the nodes, numbers them by creation order and keeps them in
 * nodes_ and list_. memoryReport walks list_ to total memory per node kind.
 */
#include "verilog/model/tn_vhdlnodes.h"

#include "util/tn_ostream.h"
#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

// Field lines sit one level deeper than the dump header: indent 0 writes two spaces, indent 1
// four.
void indentLine(Tn_OStream& out, int indent, const Port_String& text) {
    for (int i = 0; i <= indent; ++i) out.write("  ");
    out.write(text.c_str());
    out.write('\n');
}

// The attribute name = "text" (a string constant, 8 bits a character).
void addAttribute(Tn_VerilogNodeFactory& f, Tn_VerilogAttributes* list, const Tn_Location& where, const char* name,
                  const Tn_Symbol& text) {
    // The value is built from the symbol's characters and its length, and the attribute is
    // appended after any already in the list.
    Tn_VerilogAttribute* a = f.createAttribute(where);
    a->Name = name;
    Tn_VerilogVectorConst* value = f.createVectorConst(where);
    value->Value = Tn_VerilogVector(Tn_Verilog::String, false, 0, text.c_str(), static_cast<size_t>(text.GetLength()));
    a->Expr = value;
    list->Attribute.push_back(a);
}

// Name and definition name are both the unit's name; the secondary name separates an entity, which
// passes its architecture, from a configuration, which passes an empty symbol.
Tn_VerilogModule* shell(const Tn_VHDLLibUnit& unit, Tn_VerilogNodeFactory& f, Tn_VerilogScope* parent,
                        Tn_VerilogModuleInstance* instance, const Tn_Symbol& secondary) {
    Tn_VerilogAttributes* attributes = f.createAttributes(unit.location());
    Tn_VerilogModule* m = f.createModule(unit.location());
    m->setAttributes(attributes);
    m->Name = unit.Name;
    m->DefName = unit.Name;
    m->DefSecondaryName = secondary;
    m->Parent = parent;
    m->Instance = instance;
    return m;
}

}  // namespace

bool Tn_VHDLNode::isA(int32_t type) const {
    switch (nodeType()) {
    case ENTITY:
    // Entity and configuration also count as every kind from NODE through LIB_UNIT, which relies
    // on those kinds being numbered in a row: an entity is a Declaration but not a Configuration.
    case CONFIGURATION: return type == nodeType() || (type >= NODE && type <= LIB_UNIT);
    default: return type == nodeType();
    }
}

const char* Tn_VHDLNode::nodeTypeText(int32_t type) {
    // The order must follow the node kind numbers; a kind outside 0 to TYPE_COUNT-1 gives
    // "NoNodeType".
    static const char* const names[] = {"Node", "Declaration", "LibUnit", "Entity", "Configuration"};
    return type >= 0 && type < TYPE_COUNT ? names[type] : "NoNodeType";
}

// Anything not an entity is named a configuration; create makes only these two kinds.
const char* Tn_VHDLNode::typeName() const { return nodeType() == ENTITY ? "Tn_VHDLEntity" : "Tn_VHDLConfiguration"; }

// Header at indent, fields one level deeper through indentLine, closing brace back at indent, e.g.
// "Entity:Tn_VHDLEntity = 3 {".
void Tn_VHDLNode::dump(Tn_OStream& out, const char* label, int indent) const {
    for (int i = 0; i < indent; ++i) out.write("  ");
    out.write(Port_String::doFormat("%s:%s = %u {\n", label, typeName(), id()).c_str());
    dumpFields(out, indent);
    for (int i = 0; i < indent; ++i) out.write("  ");
    out.write("}\n");
}

void Tn_VHDLNode::dumpFields(Tn_OStream& out, int indent) const {
    indentLine(out, indent, Port_String::doFormat("Location = %s:%d", location().file().c_str(), location().line()));
}

void Tn_VHDLDeclaration::dumpFields(Tn_OStream& out, int indent) const {
    // Each dumpFields calls its base first, so an entity prints Location, then Name, then
    // Architecture.
    Tn_VHDLNode::dumpFields(out, indent);
    indentLine(out, indent, Port_String::doFormat("Name:Port_String = \"%s\"", Name.c_str()));
}

void Tn_VHDLEntity::dumpFields(Tn_OStream& out, int indent) const {
    Tn_VHDLDeclaration::dumpFields(out, indent);
    indentLine(out, indent, Port_String::doFormat("Architecture:Port_String = \"%s\"", Architecture.c_str()));
}

Tn_VerilogModule* Tn_VHDLEntity::instantiate(Tn_VerilogNodeFactory& f, Tn_VerilogScope* parent,
                                             Tn_VerilogModuleInstance* instance) const {
    Tn_VerilogModule* m = shell(*this, f, parent, instance, Architecture);
    addAttribute(f, m->Attributes(), location(), "TARN_VHDL_ENTITY", Name);
    // The entity mark is always added; the architecture mark only when an architecture name is
    // present.
    if (!Architecture.IsEmpty()) addAttribute(f, m->Attributes(), location(), "TARN_VHDL_ARCHITECTURE", Architecture);
    return m;
}

Tn_VerilogModule* Tn_VHDLConfiguration::instantiate(Tn_VerilogNodeFactory& f, Tn_VerilogScope* parent,
                                                    Tn_VerilogModuleInstance* instance) const {
    Tn_VerilogModule* m = shell(*this, f, parent, instance, Tn_Symbol());
    addAttribute(f, m->Attributes(), location(), "TARN_VHDL_CONFIGURATION", Name);
    return m;
}

Tn_VHDLNode* Tn_VHDLDesignUnit::create(int32_t type) {
    static_assert(alignof(Tn_VHDLEntity) <= Tn_Node::kNodeAlignment &&
                      alignof(Tn_VHDLConfiguration) <= Tn_Node::kNodeAlignment,
                  "node storage is 8-byte aligned");
    Tn_VHDLNode* n = nullptr;
    if (type == Tn_VHDLNode::ENTITY)
        n = new Tn_VHDLEntity();
    else if (type == Tn_VHDLNode::CONFIGURATION)
        n = new Tn_VHDLConfiguration();
    else
        return nullptr;
    // The id is the list size before the push, so ids run 0, 1, 2 in creation order; an unknown
    // kind returns before taking one, leaving no gap.
    n->setId(static_cast<uint32_t>(list_.size()));
    nodes_.emplace_back(n);
    list_.push_back(n);
    return n;
}

void Tn_VHDLDesignUnit::print(Tn_OStream& out) const {
    // Only the unit's own node is dumped, labelled by kind; nothing is written when it is null.
    if (node_) node_->dump(out, node_->nodeType() == Tn_VHDLNode::ENTITY ? "Entity" : "Configuration", 0);
}

void Tn_VHDLDesignUnit::memoryReport() const {
    // size holds the last node's objectSize for its kind, not a sum, and memory is size times
    // count: three entities of 48 bytes give 48, 3, 144. Kinds with no nodes get no row.
    unsigned long count[Tn_VHDLNode::TYPE_COUNT] = {0}, size[Tn_VHDLNode::TYPE_COUNT] = {0};
    for (const Tn_VHDLNode* n : list_) {
        ++count[n->nodeType()];
        size[n->nodeType()] = n->objectSize();
    }
    const char* const rule = "---------------------------------------------------------------";
    TN_ISSUE(StatusBlank);
    TN_ISSUE(MemoryReportTitle, name().c_str());
    TN_ISSUE(StatusBlank);
    TN_ISSUE(MemoryReportHeader, "NodeType", "Size", "Number", "Memory");
    TN_ISSUE(MemoryReportRule, rule);
    unsigned long totalNumber = 0, totalMemory = 0;
    for (int t = 0; t < Tn_VHDLNode::TYPE_COUNT; ++t) {
        if (!count[t]) continue;
        TN_ISSUE(MemoryReportRow, Tn_VHDLNode::nodeTypeText(t), size[t], count[t], size[t] * count[t]);
        totalNumber += count[t];
        totalMemory += size[t] * count[t];
    }
    TN_ISSUE(MemoryReportRule, rule);
    TN_ISSUE(MemoryReportTotals, "Totals", "", totalNumber, totalMemory);
}
