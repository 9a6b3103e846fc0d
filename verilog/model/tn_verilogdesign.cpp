/*
 * Writes a design's text dump; a design without a root prints only the two dotted lines with blank
 * lines between them.
 */
#include "verilog/model/tn_verilogdesign.h"

#include "util/tn_ostream.h"
#include "verilog/model/tn_verilogscopes.h"

void Tn_VerilogDesign::print(Tn_OStream& out) const {
    const char* const dots = ".......................................";
    out.write(dots);
    out.write("\n\n");
    if (root()) root()->dump(out, "Root", 0);
    out.write("\n");
    out.write(dots);
    out.write("\n");
}
