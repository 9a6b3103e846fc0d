// Tasks and functions as callees: their types and sizes (constant calls run
// in verilog/check/tn_verilogconstfuncinterpreter.cpp).
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogtypedefs.h"

namespace {

// The parameter types of a task or function: its argument declarations in
// order, each with its direction.
Tn_VerilogTypeList argumentTypes(const Tn_VerilogRegion& r) {
    Tn_VerilogTypeList list;
    for (Tn_VerilogIODeclaration* io : r.IODeclaration) {
        if (!io) continue;
        Tn_VerilogTypePtr t = io->type();
        if (io->isA(Tn_Verilog::Input)) t->setInput();
        else if (io->isA(Tn_Verilog::Inout)) t->setInout();
        else if (io->isA(Tn_Verilog::Output)) t->setOutput();
        list.push_back(t);
    }
    return list;
}

}  // namespace

Port_String Tn_VerilogTask::describe() const { return Port_String::doFormat("task '%s'", Name.c_str()); }

Tn_VerilogTypePtr Tn_VerilogTask::type() const { return Tn_VerilogType::createTask(argumentTypes(*this)); }

Port_String Tn_VerilogFunction::describe() const { return Port_String::doFormat("function '%s'", Name.c_str()); }

// The result is written as a type definition (a ranged reg, integer, real...)
// or as a bare range; without either it is one unsigned bit.
Tn_VerilogTypePtr Tn_VerilogFunction::resultType() const {
    if (Tn_VerilogTypeDef* t = Tn_VerilogNode::cast<Tn_VerilogTypeDef>(ReturnType)) {
        if (Tn_VerilogRange* r = t->range()) r->resolveNames(Parent);
        return t->type();
    }
    if (Tn_VerilogRange* r = Tn_VerilogNode::cast<Tn_VerilogRange>(ReturnType)) {
        int32_t msb, lsb;
        r->resolveNames(Parent);
        if (r->bounds(msb, lsb)) return Tn_VerilogType::createVector(false, msb, lsb);
    }
    return Tn_VerilogType::createScalar(false);
}

Tn_VerilogTypePtr Tn_VerilogFunction::type() const { return Tn_VerilogType::createFunction(resultType(), argumentTypes(*this)); }

Tn_VerilogDeclaration* Tn_VerilogFunction::findObject(const Tn_Symbol& name) const {
    if (Tn_VerilogDeclaration* d = Tn_VerilogRegion::findObject(name)) return d;
    return name == Name ? const_cast<Tn_VerilogFunction*>(this) : nullptr;
}

uint32_t Tn_VerilogFunction::width() const {
    Tn_VerilogTypePtr t = resultType();
    if (t->isRealType()) return 64;
    const int64_t span = static_cast<int64_t>(t->msb()) - t->lsb();
    return static_cast<uint32_t>(span < 0 ? -span : span) + 1;
}

bool Tn_VerilogFunction::isSigned() const {
    const Tn_VerilogTypePtr t = resultType();
    return t->isSignedType() || t->isRealType();
}
bool Tn_VerilogFunction::isReal() const { return resultType()->isRealType(); }

bool Tn_VerilogFunction::bounds(int32_t& msb, int32_t& lsb) const {
    Tn_VerilogTypePtr t = resultType();
    if (t->isRealType()) return false;
    msb = t->msb();
    lsb = t->lsb();
    return true;
}
