// Primitives: the terminals of gates and UDP instances, and the
// declarations of UDP definitions.
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogtypedefs.h"

using namespace Tn_Verilog;

namespace {

Tn_VerilogTypePtr result(bool ok) { return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError(); }

}  // namespace

// ------------------------------------------------------------------ terminals

Tn_VerilogTypePtr Tn_VerilogTermConnection::check(Tn_VerilogElabContext& ctx) {
    if (!Value) return Tn_VerilogType::createVoid();
    const bool input = Direction == InputPort;
    Tn_VerilogTypePtr t = Value->typeAs(ctx, input ? Tn_Verilog::Value : LValue);
    if (t->isError()) return t;
    if (input) {
        if (t->isValueType() || t->isUnknown()) return t;
        TN_ISSUE_LOC(InputTerminalIllegal, Value->location(), static_cast<int>(Index));
        return Tn_VerilogType::createError();
    }
    if (Value->isNetLValue()) return t;
    if (Direction == InoutPort)
        TN_ISSUE_LOC(InoutTerminalNotNet, Value->location(), static_cast<int>(Index));
    else
        TN_ISSUE_LOC(OutputTerminalNotNet, Value->location(), static_cast<int>(Index));
    return Tn_VerilogType::createError();
}

// ----------------------------------------------------------------- primitives

Tn_VerilogTypePtr Tn_VerilogPrimitive::check(Tn_VerilogElabContext& ctx) {
    // The elements of an array share what is written once on the array
    // (attributes, delays, the definition): the first reports it.
    Tn_VerilogPrimitiveArray* array = Parent ? Tn_VerilogNode::cast<Tn_VerilogPrimitiveArray>(Parent.get()) : nullptr;
    const bool first = !array || array->Primitive.empty() || array->Primitive.front() == this;
    bool ok = !first || checkAttributes(ctx);
    if (first && Delay && Delay->check(ctx)->isError()) ok = false;
    // The terminals of UDP instance syntax are not counted by the parser:
    // it does not know the definition yet.
    // A UDP no module instantiates stands at the top with nothing connected.
    const bool top = Parent && Parent->isRoot();
    if (PrimitiveType == Udp && UdpDefn && first && !top) {
        const int32_t ports = UdpDefn->inputCount() + 1;
        if (static_cast<int32_t>(Terminal.size()) != ports) {
            TN_ISSUE_LOC(UdpTerminalCount, location(), Name.c_str(), DefName.c_str(),
                     static_cast<int>(Terminal.size()), static_cast<int>(ports));
            return Tn_VerilogType::createError();
        }
    }
    // An element's terminals may name the nets of its array.
    if (array) ctx.pushScope(array);
    for (Tn_VerilogTermConnection* t : Terminal)
        if (t && t->check(ctx)->isError()) ok = false;
    if (array) ctx.popScope();
    return result(ok);
}

// ---------------------------------------------------------- UDP definitions

int32_t Tn_VerilogUdpDefn::inputCount() const {
    int32_t n = 0;
    for (Tn_VerilogIODeclaration* io : IODeclaration)
        if (io && io->isA(Input)) ++n;
    return n;
}

Tn_VerilogTypePtr Tn_VerilogUdpDefn::check(Tn_VerilogElabContext& ctx) {
    bool ok = checkAttributes(ctx);
    Tn_VerilogIODeclaration* output = nullptr;
    bool hasInput = false;
    for (Tn_VerilogIODeclaration* io : IODeclaration) {
        if (!io) continue;
        if (io->isA(Inout)) {
            TN_ISSUE_LOC(UdpInoutDeclaration, io->location());
            ok = false;
        } else if (io->isA(Output)) {
            if (output) {
                TN_ISSUE_LOC(UdpMultipleOutputs, io->location());
                ok = false;
            } else {
                output = io;
            }
        } else if (io->isA(Input)) {
            hasInput = true;
        } else {
            TN_ISSUE_LOC(UdpInvalidDeclaration, io->location());
            ok = false;
        }
    }
    if (output) {
        Tn_VerilogVariable* var = Variable.find(output->Name);
        const bool reg = var && var->TypeDef && var->TypeDef->isA(Reg);
        if (PrimitiveType == Seq && !reg) {
            TN_ISSUE_LOC(UdpSequentialNotReg, output->location());
            ok = false;
        } else if (PrimitiveType == Comb && reg) {
            TN_ISSUE_LOC(UdpCombinationalReg, var->location());
            ok = false;
        }
    }
    if (!output || !hasInput) {
        TN_ISSUE_LOC(UdpMissingDeclarations, location());
        ok = false;
    }
    return result(ok);
}
