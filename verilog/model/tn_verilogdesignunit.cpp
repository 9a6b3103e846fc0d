/*
 * Prints and marks a unit that holds a parsed module or UDP beside its root; either may be absent,
 * and each is handled separately.
 */
#include "verilog/model/tn_verilogdesignunit.h"

#include "util/tn_ostream.h"
#include "verilog/model/tn_verilogscopes.h"

void Tn_VerilogDesignUnit::print(Tn_OStream& out) const {
    if (root()) root()->dump(out, "Root", 0);
    if (node_) node_->dump(out, node_->typeName() + 10, 0);
}

void Tn_VerilogDesignUnit::mark() {
    Tn_VerilogLibraryUnit::mark();
    Tn_VerilogMarker marker(nodes(), marks_);
    if (node_) node_->accept(marker);
}

