// Integer and string properties: which node class answers which property,
// and from which field or member. Enumerations of the model are mapped to
// IEEE 1364's answers by the small tables below; a value outside a table is
// a fault of the model, reported at level 5 with -1.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "access/tn_vpinodequery.h"
#include "verilog/check/tn_verilogexpressioncache.h"

namespace {

// Get is the integer query: rows read the node n and the query q, write q.result and return
// whether they answered. A false return, as from the Declaration rows for declarations without a
// value type, leaves the property unanswered by that row.
typedef Tn_VpiNodeHandle_Get Get;
// GetStr is the string counterpart of Get: its rows write a Port_String into q.result and return
// whether they answered.
typedef Tn_VpiNodeHandle_GetStr GetStr;
namespace V = Tn_Verilog;

// ------------------------------------------------------------ enumerations

// Answers map[value], or -1 with an internal-level message when the model
// holds a value the map does not know.
template <size_t N>
bool mapped(Get& q, int32_t value, const int32_t (&map)[N], const char* message) {
    // The sign is checked before the cast to size_t, so a negative value is rejected instead of
    // wrapping to a huge index. With kChargeStrength (N = 3), value 2 answers vpiLargeCharge,
    // while 3 or -1 falls through to the failure below.
    if (value >= 0 && static_cast<size_t>(value) < N) {
        q.result = map[value];
        return true;
    }
    // A value outside the table still counts as answered (true): the query reports the fault at
    // the internal level and carries -1, rather than leaving the property unanswered.
    q.fail(message, Tn_VpiErrorRecord::LEVEL_INTERNAL);
    q.result = -1;
    return true;
}

// In the order of the model's enumerations (tn_verilogenums.def).
const int32_t kNetType[] = {vpiSupply0, vpiSupply1, vpiTri,  vpiTriAnd, vpiTriOr, vpiTri0,
                            vpiTri1,    vpiWire,    vpiWand, vpiWor,    vpiTriReg, vpiUwire};
// Indexed by a net's charge strength; charge() answers 0 for negative values before this table is
// consulted, so only non-negative values reach it.
const int32_t kChargeStrength[] = {vpiSmallCharge, vpiMediumCharge, vpiLargeCharge};
// Indexed by either of a strength node's two drive strengths; strength() picks which one.
const int32_t kDriveStrength[] = {vpiHiZ, vpiSupplyDrive, vpiStrongDrive, vpiPullDrive, vpiWeakDrive};
// Indexed by a module's unconnected-drive setting; a value outside it fails with kUnknownType.
const int32_t kUnconnDrive[] = {vpiHighZ, vpiPull0, vpiPull1};
// Four directions. The Port, TermConnection and PathTerm rows check 0..3 themselves and answer
// vpiNoDirection for anything else instead of failing.
const int32_t kDirection[] = {vpiInput, vpiInout, vpiOutput, vpiMixedIO};
// The final -1 sits at the Udp kind. The UdpDefn and Primitive rows below replace a Udp kind,
// either by the definition's kind or by -1, before they look it up.
const int32_t kPrimType[] = {vpiAndPrim,    vpiNandPrim,    vpiOrPrim,       vpiNorPrim,      vpiXorPrim,
                             vpiXnorPrim,   vpiBufPrim,     vpiNotPrim,      vpiBufif0Prim,   vpiBufif1Prim,
                             vpiNotif0Prim, vpiNotif1Prim,  vpiPulldownPrim, vpiPullupPrim,   vpiCmosPrim,
                             vpiRcmosPrim,  vpiNmosPrim,    vpiPmosPrim,     vpiRnmosPrim,    vpiRpmosPrim,
                             vpiTranPrim,   vpiRtranPrim,   vpiTranif0Prim,  vpiTranif1Prim,  vpiRtranif0Prim,
                             vpiRtranif1Prim, vpiSeqPrim,   vpiCombPrim,     -1 /* Udp: by its definition */};
// Object type of each primitive kind: gates, switches and user-defined.
const int32_t kPrimObjectType[] = {vpiGate,   vpiGate,   vpiGate,   vpiGate,   vpiGate,   vpiGate,   vpiGate,
                                   vpiGate,   vpiGate,   vpiGate,   vpiGate,   vpiGate,   vpiGate,   vpiGate,
                                   vpiSwitch, vpiSwitch, vpiSwitch, vpiSwitch, vpiSwitch, vpiSwitch, vpiSwitch,
                                   vpiSwitch, vpiSwitch, vpiSwitch, vpiSwitch, vpiSwitch, vpiUdp,    vpiUdp,
                                   vpiUdp};
// Indexed by a unary operation's OpType; with ten entries, any other value fails with kUnknownOp.
const int32_t kUnaryOp[] = {vpiPlusOp,     vpiMinusOp,     vpiNotOp,      vpiBitNegOp,    vpiUnaryAndOp,
                            vpiUnaryNandOp, vpiUnaryXorOp, vpiUnaryXNorOp, vpiUnaryOrOp, vpiUnaryNorOp};
// Indexed by a binary operation's OpType. An operator added to the model needs an entry here at
// the same position, or it is reported as unknown or mapped to the wrong answer.
const int32_t kBinaryOp[] = {vpiLogOrOp,  vpiLogAndOp,  vpiBitOrOp,       vpiBitXorOp,      vpiBitXNorOp, vpiBitAndOp,
                             vpiEqOp,     vpiNeqOp,     vpiCaseEqOp,      vpiCaseNeqOp,     vpiLtOp,      vpiLeOp,
                             vpiGtOp,     vpiGeOp,      vpiLShiftOp,      vpiRShiftOp,      vpiArithLShiftOp,
                             vpiArithRShiftOp, vpiAddOp, vpiSubOp,        vpiMultOp,        vpiDivOp,     vpiModOp,
                             vpiPowerOp};
// Only posedge and negedge: a unary event operation of any other kind fails with kUnknownOp.
const int32_t kEventOp[] = {vpiPosedgeOp, vpiNegedgeOp};
// Indexed by a case statement's CaseType, covering plain case, casez and casex.
const int32_t kCaseType[] = {vpiCaseExact, vpiCaseZ, vpiCaseX};
// Indexed by the timing check kind: twelve checks, in the model's order.
const int32_t kTchkType[] = {vpiSetup,    vpiHold,       vpiPeriod,    vpiWidth, vpiSkew,    vpiRecovery,
                             vpiNoChange, vpiSetupHold, vpiFullskew, vpiRecrem, vpiRemoval, vpiTimeskew};
// The pulse styles and the cancelled-pulse display settings are one enumeration of the model, so
// all four answer the single tnVpiPulseStyle property.
const int32_t kPulseStyle[] = {tnVpiPulseStyleOnEvent, tnVpiPulseStyleOnDetect, tnVpiShowCancelled,
                               tnVpiNoShowCancelled};
// Shared by the path's polarity and its data polarity.
const int32_t kPolarity[] = {vpiUnknown, vpiPositive, vpiNegative};
const int32_t kPathType[] = {vpiPathFull, vpiPathParallel};
// Indexed by the base a vector constant was written in. Reals and non-vector values are sorted out
// by constType() before this table is consulted.
const int32_t kConstType[] = {vpiDecConst, vpiBinaryConst, vpiOctConst, vpiHexConst, vpiStringConst};  // by base

// kUnknownType is shared by the unconnected-drive, case, pulse, timing-check, path, polarity and
// edge lookups, so its text does not say which enumeration was out of range.
const char* const kUnknownType = "Tn_Vpi::get: unknown type";
const char* const kUnknownPrimitive = "Tn_Vpi::get: unknown primitive type";
const char* const kUnknownConstant = "Tn_Vpi::get: unknown constant type";
const char* const kUnknownOp = "Tn_Vpi::get: unknown op type";
const char* const kUnknownNet = "Tn_Vpi::get: unknown net type";
const char* const kUnknownCharge = "Tn_Vpi::get: unknown charge strength type";
const char* const kUnknownDrive = "Tn_Vpi::get: unknown drive strength type";

// An edge: posedge and negedge as IEEE's edge sets; "edge [01, x1 ...]" as
// the union of its descriptors (bit i of EdgeDescriptors: 01, 0x, 10, 1x,
// x0, x1); a bare "edge" is any edge.
int32_t edgeOf(int32_t edge, uint32_t descriptors) {
    // The three named forms answer directly; any other edge is taken as an edge list and built
    // from its descriptor bits.
    switch (edge) {
    case V::NoEdge: return vpiNoEdge;
    case V::Posedge: return vpiPosedge;
    case V::Negedge: return vpiNegedge;
    default: break;
    }
    // Bit i of descriptors selects bits[i], and only the low six bits are read. For example,
    // descriptors 0b000101 (01 and 10) answer vpiEdge01 | vpiEdge10.
    static const int32_t bits[] = {vpiEdge01, vpiEdge0x, vpiEdge10, vpiEdge1x, vpiEdgex0, vpiEdgex1};
    int32_t out = 0;
    for (unsigned i = 0; i < 6; ++i)
        if (descriptors & (1u << i)) out |= bits[i];
    // A bare edge keyword carries no descriptor bits, so out stays 0 and the answer is any edge.
    return out ? out : vpiAnyEdge;
}

// Answers vpiEdge for path and timing-check terms. Path terms pass no descriptors, so for them an
// edge list collapses to vpiAnyEdge.
bool edge(Get& q, int32_t edge, uint32_t descriptors) {
    // Values from NoEdge through Edge are the model's edge kinds. Anything outside that span fails
    // at the internal level with -1, but still counts as answered.
    if (edge < V::NoEdge || edge > V::Edge) {
        q.fail(kUnknownType, Tn_VpiErrorRecord::LEVEL_INTERNAL);
        q.result = -1;
        return true;
    }
    q.result = edgeOf(edge, descriptors);
    return true;
}

// A drive strength; without one the drive is strong (IEEE's default).
bool strength(Get& q, const Tn_VerilogDriveStrength* s, bool one) {
    // A primitive, continuous assignment or instance written without a strength has no strength
    // node, so IEEE's default strong drive is answered instead of an error.
    if (!s) {
        q.result = vpiStrongDrive;
        return true;
    }
    // one selects the strength toward 1 (vpiStrength1); otherwise the strength toward 0 is used.
    return mapped(q, static_cast<int32_t>(one ? s->DriveStrength1 : s->DriveStrength0), kDriveStrength, kUnknownDrive);
}

// A trireg's charge; other nets have none (0).
bool charge(Get& q, int32_t value) {
    // A negative value means the net has no charge strength, as for any non-trireg net, so 0 is
    // answered rather than an error.
    if (value < 0) {
        q.result = 0;
        return true;
    }
    return mapped(q, value, kChargeStrength, kUnknownCharge);
}

// The constant type of a value: by the base a vector was written in.
bool constType(Get& q, const Tn_VerilogValuePtr& v) {
    // No value, or a null one, leaves vpiConstType unanswered (false). An unknown vector base, by
    // contrast, answers -1 through mapped().
    if (!v || v->isNull()) return false;
    // Reals are checked first; a vector answers by its base; any other value, such as a plain
    // integer, is taken as decimal.
    if (v->isReal()) q.result = vpiRealConst;
    else if (const Tn_VerilogVector* vec = v->vector()) return mapped(q, vec->base(), kConstType, kUnknownConstant);
    else q.result = vpiDecConst;
    return true;
}


// Function type from the result's declaration: integer, real, time, or a
// (signed) sized result.
int32_t funcType(const Tn_VerilogFunction& f) {
    // The return type node may be a variable type, a type definition or a bare range. Only
    // integer, real and time variables name a function type; anything else, including no return
    // type, is answered by signedness.
    const Tn_VerilogNode* r = f.ReturnType.get();
    if (r && r->isA(V::IntegerVar)) return vpiIntFunc;
    if (r && r->isA(V::RealVar)) return vpiRealFunc;
    if (r && r->isA(V::TimeVar)) return vpiTimeFunc;
    return f.isSigned() ? vpiSizedSignedFunc : vpiSizedFunc;
}

// --------------------------------------------------- type information

int32_t valueTypeOf(const Tn_VerilogTypeDef* t) {
    // No type definition counts as a logic value.
    if (!t) return tnVpiLogicValue;
    if (t->isA(V::IntegerVar)) return tnVpiIntegerValue;
    if (t->isA(V::TimeVar)) return tnVpiTimeValue;
    if (t->isA(V::RealVar)) return tnVpiRealValue;
    if (t->isA(V::Event)) return tnVpiEventValue;
    return tnVpiLogicValue;
}

// The declared parameter type wins. An untyped parameter whose value is real answers real, and
// everything else is logic.
int32_t paramValueType(int32_t declType, bool isReal) {
    if (declType == V::IntegerParam) return tnVpiIntegerValue;
    if (declType == V::TimeParam) return tnVpiTimeValue;
    if (declType == V::RealParam || isReal) return tnVpiRealValue;
    return tnVpiLogicValue;
}

// Declarations that carry a value of a type: objects, and functions (a
// function is its own result variable). Scopes and ports have none.
bool hasValueType(const Tn_VerilogDeclaration& d) { return d.isA(V::Object) || d.isA(V::Function); }

int32_t valueTypeOf(const Tn_VerilogDeclaration& d) {
    // Genvars are checked first, so they answer integer whatever the later casts would find.
    if (d.isA(V::GenVar)) return tnVpiIntegerValue;
    // Parameters and specparams go by their declared type and value, objects by their type
    // definition, and functions by their return type.
    if (const Tn_VerilogParameter* p = Tn_VerilogNode::cast<Tn_VerilogParameter>(const_cast<Tn_VerilogDeclaration*>(&d)))
        return paramValueType(static_cast<int32_t>(p->DeclType), p->isReal());
    if (const Tn_VerilogSpecParam* p = Tn_VerilogNode::cast<Tn_VerilogSpecParam>(const_cast<Tn_VerilogDeclaration*>(&d)))
        return paramValueType(static_cast<int32_t>(p->DeclType), p->isReal());
    if (const Tn_VerilogObject* o = Tn_VerilogNode::cast<Tn_VerilogObject>(const_cast<Tn_VerilogDeclaration*>(&d)))
        return valueTypeOf(o->typeDef());
    // A function whose return type is a bare range casts to no type definition, which valueTypeOf
    // answers as logic.
    if (const Tn_VerilogFunction* f = Tn_VerilogNode::cast<Tn_VerilogFunction>(const_cast<Tn_VerilogDeclaration*>(&d)))
        return valueTypeOf(Tn_VerilogNode::cast<Tn_VerilogTypeDef>(f->ReturnType.get()));
    return tnVpiLogicValue;
}

// The range a declaration was written with (a port's: its redeclaration's
// when that has one), or null.
Tn_VerilogRange* rangeOf(const Tn_VerilogDeclaration& decl) {
    // Tn_VerilogNode::cast takes non-const nodes; the declaration is only read here.
    Tn_VerilogDeclaration& d = const_cast<Tn_VerilogDeclaration&>(decl);
    if (Tn_VerilogParameter* p = Tn_VerilogNode::cast<Tn_VerilogParameter>(&d)) return p->Range;
    if (Tn_VerilogSpecParam* p = Tn_VerilogNode::cast<Tn_VerilogSpecParam>(&d)) return p->Range;
    // A port takes its redeclaration's range when it has one, as effectiveRange decides.
    if (Tn_VerilogIODeclaration* io = Tn_VerilogNode::cast<Tn_VerilogIODeclaration>(&d)) return io->effectiveRange();
    if (Tn_VerilogObject* o = Tn_VerilogNode::cast<Tn_VerilogObject>(&d))
        return o->typeDef() ? o->typeDef()->range() : nullptr;
    if (Tn_VerilogFunction* f = Tn_VerilogNode::cast<Tn_VerilogFunction>(&d)) {
        // A function's return type can be the range itself, as in "function [7:0] f", or a type
        // definition that holds one.
        if (Tn_VerilogRange* r = Tn_VerilogNode::cast<Tn_VerilogRange>(f->ReturnType.get())) return r;
        Tn_VerilogTypeDef* t = Tn_VerilogNode::cast<Tn_VerilogTypeDef>(f->ReturnType.get());
        return t ? t->range() : nullptr;
    }
    return nullptr;
}

// Words of an array (the product of its dimensions); 0 for other objects.
int32_t arrayWords(const Tn_VerilogDeclaration* d) {
    // Only array variables have words; a null declaration or any other kind answers 0.
    const Tn_VerilogArrayVar* a = d && d->isA(V::ArrayVar) ? static_cast<const Tn_VerilogArrayVar*>(d) : nullptr;
    if (!a) return 0;
    // The product is kept in 64 bits and clamped at INT32_MAX after each dimension, which keeps
    // the answer within int32. Two ranges of width 65536 give 2^32, answered as INT32_MAX. A null
    // range counts as width 1.
    int64_t words = 1;
    for (const Tn_VerilogRange* r : a->Range) {
        words *= r ? r->width() : 1;
        if (words > INT32_MAX) return INT32_MAX;
    }
    return static_cast<int32_t>(words);
}

// The dimension count is the number of ranges on an array variable, and 0 for anything else.
int32_t arrayDimensions(const Tn_VerilogDeclaration* d) {
    return d && d->isA(V::ArrayVar) ? static_cast<int32_t>(static_cast<const Tn_VerilogArrayVar*>(d)->Range.size())
                                    : 0;
}

// Bit bounds: the declared ones; one bit without a range is [0:0]. Reals
// and events have none.
// Call with the bounds already read: known says whether they were.
bool bitBounds(bool known, int32_t msb, int32_t lsb, uint32_t width, bool isReal, Get& q, bool left) {
    // Without declared bounds, only a one-bit, non-real value answers, as [0:0]. Wider or real
    // values leave the bound unanswered (false).
    if (!known) {
        if (isReal || width != 1) return false;
        msb = lsb = 0;
    }
    // left selects the msb (left bound); otherwise the lsb is used. For reg [0:7], msb 0 and lsb 7
    // answer 0 for left and 7 for right.
    q.result = left ? msb : lsb;
    return true;
}

// Scalar and vector: integer, time and real variables and events are
// neither; a ranged object, or a wider than one-bit parameter, is a vector.
bool isPlainBits(const Tn_VerilogDeclaration& d) {
    // An object typed by a variable type (integer, time, real) or by an event is neither scalar
    // nor vector, unless it is a parameter or specparam.
    if (const Tn_VerilogObject* o = Tn_VerilogNode::cast<Tn_VerilogObject>(const_cast<Tn_VerilogDeclaration*>(&d))) {
        const Tn_VerilogTypeDef* t = o->typeDef();
        if (t && (t->isA(V::VarType) || t->isA(V::Event)) && !d.isA(V::Parameter) && !d.isA(V::SpecParam))
            return false;
    }
    // Reals and genvars are excluded as well; everything else counts as plain bits.
    return !d.isReal() && !d.isA(V::GenVar);
}
// A declared range makes a vector even at one bit: wire [0:0] w is a vector, while an unranged
// one-bit wire is a scalar.
bool isVector(const Tn_VerilogDeclaration& d) { return isPlainBits(d) && (rangeOf(d) || d.width() > 1); }
// A scalar is exactly the plain-bits case that is not a vector, so vpiScalar and vpiVector never
// both answer 1.
bool isScalar(const Tn_VerilogDeclaration& d) { return isPlainBits(d) && !isVector(d); }

// The direction a variable has as a port of its region.
int32_t directionOf(const Tn_VerilogDeclaration& d) {
    // The port declaration is found by name among the IO declarations of the variable's parent
    // region; the first one with the same name decides.
    const Tn_VerilogRegion* r = Tn_VerilogNode::cast<Tn_VerilogRegion>(d.Parent.get());
    if (r)
        for (const Tn_VerilogIODeclaration* io : r->IODeclaration)
            if (io && io->Name == d.Name)
                return io->isA(V::Input) ? vpiInput : io->isA(V::Output) ? vpiOutput : vpiInout;
    // With no parent region, or no IO declaration of that name, the variable is not a port.
    return vpiNoDirection;
}

// Expressions: bounds of an operand with declared ones, else [width-1:0].
// Kept per expression: four properties (left, right, ranged, ascending) of
// the expression, its port or its parameter ask the same bounds in a row.
bool expressionBounds(const Tn_VerilogExpression& e, int32_t& msb, int32_t& lsb) {
    // askBounds gives the bounds kept for this expression when there are any; otherwise it runs
    // the lambda to compute them. The lambda's false result leaves tnVpiLeftBound and
    // tnVpiRightBound unanswered.
    return Tn_VerilogExpressionCache::askBounds(&e, msb, lsb, [&e](int32_t& m, int32_t& l) {
        // A real expression has no bit bounds.
        if (e.isReal()) return false;
        if (const Tn_VerilogOperand* o = Tn_VerilogNode::cast<Tn_VerilogOperand>(const_cast<Tn_VerilogExpression*>(&e)))
            if (o->bounds(m, l)) return true;
        // Without operand bounds, a context width w answers [w-1:0]; for w = 8 that is [7:0]. A
        // width of 0 answers [0:0] rather than wrapping to -1.
        const uint32_t w = e.contextWidth(0);
        m = static_cast<int32_t>(w ? w - 1 : 0);
        l = 0;
        return true;
    });
}

int32_t expressionValueType(const Tn_VerilogExpression& e) {
    // Real expressions answer real. Otherwise, the declaration the expression refers to decides if
    // it carries a value; all other expressions are logic.
    if (e.isReal()) return tnVpiRealValue;
    const Tn_VerilogDeclaration* d = e.object();
    return d && hasValueType(*d) ? valueTypeOf(*d) : tnVpiLogicValue;
}

// Symbols of a table row ("(01)" is one); the separators do not count.
int32_t tableSymbols(const Port_String& row) {
    // Counts the symbols of a UDP table row. For "0 (01) : 1 : -;" the blanks, colons and
    // semicolon are skipped, and (01) counts once by jumping to its ')', giving 4.
    int32_t n = 0;
    for (const char* p = row.c_str(); *p; ++p) {
        if (*p == ' ' || *p == '\t' || *p == ':' || *p == ';') continue;
        // A '(' without a closing ')' counts as one symbol on its own, and scanning continues
        // after it.
        if (*p == '(') {
            const char* close = std::strchr(p, ')');
            if (close) p = close;
        }
        ++n;
    }
    return n;
}

// A UDP's size is its number of inputs: only IO declarations of the Input class count, and null
// entries are skipped.
int32_t udpInputs(const Tn_VerilogUdpDefn& u) {
    int32_t n = 0;
    for (const Tn_VerilogIODeclaration* io : u.IODeclaration)
        if (io && io->isA(V::Input)) ++n;
    return n;
}

// A row that forwards number to node's type definition.
#define TN_VPI_TO_TYPEDEF(Class, number) \
    TN_VPI_ROW(Get, Class, number, return tnVpiForward(tnVpiGetTable(), q, n.typeDef());)

// The object type of a sequential or parallel block (named or not).
bool blockType(Get& q, V::BlockType type, int32_t sequential, int32_t parallel, const char* unknown) {
    // Only sequential and parallel blocks have an object type. Any other block type fails at the
    // internal level with -1, but is still answered.
    if (type != V::SequentialBlock && type != V::ParallelBlock) {
        q.fail(unknown, Tn_VpiErrorRecord::LEVEL_INTERNAL);
        q.result = -1;
    } else {
        // Named blocks pass vpiNamedBegin and vpiNamedFork; block statements pass vpiBegin and
        // vpiFork.
        q.result = type == V::ParallelBlock ? parallel : sequential;
    }
    return true;
}

// Integer properties, keyed by node class and property number. TN_VPI_INT rows answer an
// expression of n; TN_VPI_ROW rows run statements on q and n and return whether they answered.
// Rows keyed by Tn_VpiNodeQuery::kAnyNumber forward any property to another node: a module
// instance to its module, a named block statement to its block, and a min:typ:max operation to the
// operand chosen by q.delaySelection() (0 min, 2 max, otherwise typ). An attribute without a value
// is sized 32, with bounds [31:0].
const Tn_VpiRow<Get> kGet[] = {
    // Object types.
    TN_VPI_INT(Module, vpiType, vpiModule),
    TN_VPI_INT(Generate, vpiType, tnVpiGenerateScope),
    TN_VPI_INT(Task, vpiType, vpiTask),
    TN_VPI_INT(Function, vpiType, vpiFunction),
    TN_VPI_ROW(Get, Block, vpiType,
               return blockType(q, n.BlockType, vpiNamedBegin, vpiNamedFork, "Tn_Vpi::get: unknown block type");),
    TN_VPI_INT(UdpDefn, vpiType, vpiUdpDefn),
    TN_VPI_ROW(Get, Primitive, vpiType, return mapped(q, n.PrimitiveType.raw(), kPrimObjectType, kUnknownPrimitive);),
    TN_VPI_INT(ModuleArray, vpiType, vpiModuleArray),
    TN_VPI_INT(PrimitiveArray, vpiType, vpiPrimitiveArray),
    TN_VPI_INT(GenerateArray, vpiType, tnVpiGenerateScopeArray),
    TN_VPI_INT(GenVar, vpiType, tnVpiGenVar),
    TN_VPI_INT(Parameter, vpiType, vpiParameter),
    TN_VPI_INT(SpecParam, vpiType, vpiSpecParam),
    TN_VPI_INT(IODeclaration, vpiType, vpiIODecl),
    TN_VPI_INT(Port, vpiType, vpiPort),
    TN_VPI_INT(EventOperation, vpiType, vpiOperation),
    TN_VPI_INT(Operation, vpiType, vpiOperation),
    TN_VPI_INT(Delay, vpiType, vpiOperation),
    TN_VPI_INT(Constant, vpiType, vpiConstant),
    TN_VPI_INT(PartSelect, vpiType, vpiPartSelect),
    TN_VPI_INT(IndexedPartSelect, vpiType, tnVpiIndexedPartSelect),
    TN_VPI_INT(SystemFunctionCall, vpiType, vpiSysFuncCall),
    TN_VPI_INT(UserFunctionCall, vpiType, vpiFuncCall),
    TN_VPI_INT(ContAssign, vpiType, vpiContAssign),
    TN_VPI_INT(Initial, vpiType, vpiInitial),
    TN_VPI_INT(Always, vpiType, vpiAlways),
    TN_VPI_INT(TimedAssign, vpiType, vpiAssignment),
    TN_VPI_INT(Assign, vpiType, vpiAssignStmt),
    TN_VPI_INT(Force, vpiType, vpiForce),
    TN_VPI_INT(Deassign, vpiType, vpiDeassign),
    TN_VPI_INT(Release, vpiType, vpiRelease),
    TN_VPI_ROW(Get, BlockStatement, vpiType,
               return blockType(q, n.BlockType, vpiBegin, vpiFork, "Tn_Vpi::get: unknown block statement type");),
    TN_VPI_INT(If, vpiType, n.FalseStatement ? vpiIfElse : vpiIf),
    TN_VPI_INT(EventTrigger, vpiType, vpiEventStmt),
    TN_VPI_INT(For, vpiType, vpiFor),
    TN_VPI_INT(Repeat, vpiType, vpiRepeat),
    TN_VPI_INT(Wait, vpiType, vpiWait),
    TN_VPI_INT(While, vpiType, vpiWhile),
    TN_VPI_INT(Forever, vpiType, vpiForever),
    TN_VPI_INT(Case, vpiType, vpiCase),
    TN_VPI_INT(CaseItem, vpiType, vpiCaseItem),
    TN_VPI_INT(DelayControl, vpiType, vpiDelayControl),
    TN_VPI_INT(EventControl, vpiType, vpiEventControl),
    TN_VPI_INT(RepeatControl, vpiType, vpiRepeatControl),
    TN_VPI_INT(Disable, vpiType, vpiDisable),
    TN_VPI_INT(SystemTaskCall, vpiType, vpiSysTaskCall),
    TN_VPI_INT(UserTaskCall, vpiType, vpiTaskCall),
    TN_VPI_INT(NullStatement, vpiType, vpiNullStmt),
    TN_VPI_INT(PulseControl, vpiType, tnVpiPulseControl),
    TN_VPI_INT(Tchk, vpiType, vpiTchk),
    TN_VPI_INT(PathTerm, vpiType, vpiPathTerm),
    TN_VPI_INT(TchkTerm, vpiType, vpiTchkTerm),
    TN_VPI_INT(GenerateIf, vpiType, tnVpiGenerateIf),
    TN_VPI_INT(GenerateBlock, vpiType, tnVpiGenerateBlock),
    TN_VPI_INT(GenerateCase, vpiType, tnVpiGenerateCase),
    TN_VPI_INT(GenerateCaseItem, vpiType, tnVpiGenerateCaseItem),
    TN_VPI_INT(GenerateFor, vpiType, tnVpiGenerateFor),
    TN_VPI_INT(Net, vpiType, vpiNet),
    TN_VPI_INT(Reg, vpiType, vpiReg),
    TN_VPI_INT(IntegerVar, vpiType, vpiIntegerVar),
    TN_VPI_INT(TimeVar, vpiType, vpiTimeVar),
    TN_VPI_INT(RealVar, vpiType, vpiRealVar),
    TN_VPI_INT(Event, vpiType, vpiNamedEvent),
    TN_VPI_INT(DefParam, vpiType, vpiDefParam),
    TN_VPI_INT(ParamAssignment, vpiType, vpiParamAssign),
    TN_VPI_INT(PortConnection, vpiType, tnVpiPortConnection),
    TN_VPI_INT(UselibRef, vpiType, tnVpiUselibRef),
    TN_VPI_INT(Path, vpiType, vpiModPath),
    TN_VPI_INT(TermConnection, vpiType, vpiPrimTerm),
    TN_VPI_INT(Attribute, vpiType, vpiAttribute),
    TN_VPI_INT(Range, vpiType, vpiRange),
    TN_VPI_INT(TableEntry, vpiType, vpiTableEntry),
    TN_VPI_INT(BitSelect, vpiType, vpiBitSelect),
    TN_VPI_INT(WordSelect, vpiType, vpiVarSelect),
    // A name in an expression stands for what it names (IEEE 1364: a
    // reference to a net is the net); unresolved, it has no type.
    TN_VPI_ROW(Get, Name, vpiType, return tnVpiForward(tnVpiGetTable(), q, tnVpiDenoted(n, q));),
    TN_VPI_ROW(Get, ArrayVar, vpiType,
               Tn_VerilogTypeDef* t = n.TypeDef.get();
               q.result = !t ? -1 : t->isA(V::Net) ? vpiNetArray
                                  : t->isA(V::Event) ? vpiNamedEventArray
                                  : t->isA(V::Reg) ? vpiRegArray : vpiVarSelect;
               return t != nullptr;),

    // A scalar variable is what its type definition makes it (net, reg,
    // integer ...), and sized and typed by it.
    TN_VPI_TO_TYPEDEF(ScalarVar, vpiType),
    TN_VPI_TO_TYPEDEF(ScalarVar, vpiSize),
    TN_VPI_TO_TYPEDEF(ScalarVar, vpiSigned),
    TN_VPI_TO_TYPEDEF(ScalarVar, vpiScalar),
    TN_VPI_TO_TYPEDEF(ScalarVar, vpiVector),
    TN_VPI_TO_TYPEDEF(ScalarVar, tnVpiValueType),
    TN_VPI_TO_TYPEDEF(ScalarVar, tnVpiIsNet),
    TN_VPI_TO_TYPEDEF(ScalarVar, tnVpiLeftBound),
    TN_VPI_TO_TYPEDEF(ScalarVar, tnVpiRightBound),
    TN_VPI_TO_TYPEDEF(ScalarVar, tnVpiIsRanged),
    TN_VPI_TO_TYPEDEF(ScalarVar, tnVpiIsAscending),
    TN_VPI_TO_TYPEDEF(ScalarVar, tnVpiIsVariable),

    // Every node.
    TN_VPI_INT(Node, vpiLineNo, n.location().line()),

    // Declarations with a value: the type information of what they declare.
    TN_VPI_ROW(Get, Declaration, vpiSize, q.result = static_cast<int32_t>(n.width()); return hasValueType(n);),
    TN_VPI_ROW(Get, Declaration, vpiSigned, q.result = n.isSigned(); return hasValueType(n);),
    TN_VPI_ROW(Get, Declaration, tnVpiValueType, return hasValueType(n) && (q.result = valueTypeOf(n), true);),
    TN_VPI_ROW(Get, Declaration, tnVpiIsNet, q.result = n.isNet(); return hasValueType(n);),
    TN_VPI_ROW(Get, Declaration, tnVpiArrayDimensions, q.result = arrayDimensions(&n); return hasValueType(n);),
    TN_VPI_ROW(Get, Declaration, tnVpiLeftBound, int32_t m = 0, l = 0;
               const bool known = hasValueType(n) && n.bounds(m, l);
               return hasValueType(n) && bitBounds(known, m, l, n.width(), n.isReal(), q, true);),
    TN_VPI_ROW(Get, Declaration, tnVpiRightBound, int32_t m = 0, l = 0;
               const bool known = hasValueType(n) && n.bounds(m, l);
               return hasValueType(n) && bitBounds(known, m, l, n.width(), n.isReal(), q, false);),
    TN_VPI_ROW(Get, Declaration, tnVpiIsRanged, q.result = rangeOf(n) != nullptr; return hasValueType(n);),
    TN_VPI_ROW(Get, Declaration, tnVpiIsAscending, int32_t m = 0, l = 0;
               q.result = n.bounds(m, l) && m < l; return hasValueType(n);),
    TN_VPI_ROW(Get, Declaration, tnVpiArrayWords, q.result = arrayWords(&n); return hasValueType(n);),
    TN_VPI_ROW(Get, Declaration, tnVpiIsVariable, q.result = n.isVariable(); return hasValueType(n);),

    // Modules.
    TN_VPI_INT(Module, vpiCellInstance, n.CellFlag ? 1 : 0),
    TN_VPI_INT(Module, vpiTimeUnit, n.TimeUnit),
    TN_VPI_INT(Module, vpiTimePrecision, n.TimePrecision),
    TN_VPI_ROW(Get, Module, vpiUnconnDrive, return mapped(q, n.UnconnectedDrive.raw(), kUnconnDrive, kUnknownType);),
    TN_VPI_INT(Module, vpiDefLineNo, n.DefLocation.line()),
    TN_VPI_INT(Module, tnVpiTimeStamp, n.TimeStamp),
    TN_VPI_INT(Module, tnVpiNoTimescale, n.HasTimescale ? 0 : 1),
    TN_VPI_INT(Module, tnVpiWeight, n.Weight),

    // Tasks and functions.
    TN_VPI_INT(Procedure, vpiAutomatic, n.AutomaticFlag ? 1 : 0),
    TN_VPI_INT(Function, vpiFuncType, funcType(n)),

    // UDP definitions.
    TN_VPI_INT(UdpDefn, vpiSize, udpInputs(n)),
    // A definition is declared by its text, never implicitly.
    TN_VPI_INT(UdpDefn, vpiImplicitDecl, 0),
    // The output of a UDP stores no charge.
    TN_VPI_INT(UdpDefn, vpiChargeStrength, 0),
    TN_VPI_ROW(Get, UdpDefn, vpiPrimType,
               const int32_t t = n.PrimitiveType.raw();
               return mapped(q, t == V::Seq || t == V::Comb ? t : -1, kPrimType, kUnknownPrimitive);),
    TN_VPI_INT(UdpDefn, tnVpiValueType, tnVpiLogicValue),
    TN_VPI_INT(UdpDefn, tnVpiTimeStamp, n.TimeStamp),
    TN_VPI_INT(UdpDefn, tnVpiWeight, n.Weight),

    // Primitive instances: an instance of a UDP has its definition's kind.
    TN_VPI_ROW(Get, Primitive, vpiPrimType,
               int32_t t = n.PrimitiveType.raw();
               if (t == V::Udp) t = n.UdpDefn ? n.UdpDefn->PrimitiveType.raw() : -1;
               if (t == V::Udp) t = -1;
               return mapped(q, t, kPrimType, kUnknownPrimitive);),
    TN_VPI_INT(Primitive, vpiSize, static_cast<int32_t>(n.Terminal.size())),
    TN_VPI_ROW(Get, Primitive, vpiStrength0, return strength(q, n.DriveStrength, false);),
    TN_VPI_ROW(Get, Primitive, vpiStrength1, return strength(q, n.DriveStrength, true);),
    TN_VPI_ROW(Get, ContAssign, vpiStrength0, return strength(q, n.DriveStrength, false);),
    TN_VPI_ROW(Get, ContAssign, vpiStrength1, return strength(q, n.DriveStrength, true);),
    TN_VPI_ROW(Get, DriveStrength, vpiStrength0, return strength(q, &n, false);),
    TN_VPI_ROW(Get, DriveStrength, vpiStrength1, return strength(q, &n, true);),

    // Objects.
    TN_VPI_INT(Object, vpiScalar, isScalar(n)),
    TN_VPI_INT(Object, vpiVector, isVector(n)),
    TN_VPI_ROW(Get, Object, vpiNetType,
               Tn_VerilogTypeDef* t = n.typeDef();
               return t && t->isA(V::Net) && tnVpiForward(tnVpiGetTable(), q, t);),
    TN_VPI_ROW(Get, Object, vpiChargeStrength,
               Tn_VerilogTypeDef* t = n.typeDef();
               return t && t->isA(V::Net) && tnVpiForward(tnVpiGetTable(), q, t);),
    TN_VPI_ROW(Get, GenVar, vpiConstType, q.result = vpiDecConst; return true;),
    TN_VPI_ROW(Get, Parameter, vpiConstType,
               if (n.DeclType == V::RealParam) return (q.result = vpiRealConst, true);
               return constType(q, n.value());),
    TN_VPI_ROW(Get, SpecParam, vpiConstType,
               if (n.DeclType == V::RealParam) return (q.result = vpiRealConst, true);
               return constType(q, n.value());),
    TN_VPI_INT(Parameter, vpiLocalParam, n.LocalFlag ? 1 : 0),
    TN_VPI_INT(Parameter, tnVpiOverridden, n.OverrideExpr ? 1 : 0),
    // Specparams are overridden only by timing annotation, which comes later.
    TN_VPI_INT(SpecParam, tnVpiOverridden, 0),
    TN_VPI_INT(Variable, vpiDirection, directionOf(n)),
    TN_VPI_INT(ScalarVar, vpiArray, 0),
    TN_VPI_INT(ArrayVar, vpiArray, 1),
    TN_VPI_INT(WordSelect, vpiArray, 1),
    TN_VPI_INT(Input, vpiDirection, vpiInput),
    TN_VPI_INT(Inout, vpiDirection, vpiInout),
    TN_VPI_INT(Output, vpiDirection, vpiOutput),

    // Ports of a module: sized and typed by their expression.
    TN_VPI_INT(Port, vpiSize, static_cast<int32_t>(n.size())),
    TN_VPI_INT(Port, vpiScalar, n.size() == 1),
    TN_VPI_INT(Port, vpiVector, n.size() > 1),
    TN_VPI_ROW(Get, Port, vpiDirection,
               const int32_t d = n.Direction.raw();
               q.result = d >= 0 && d < 4 ? kDirection[d] : vpiNoDirection; return true;),
    TN_VPI_INT(Port, vpiConnByName, n.NamedPortConnectionFlag ? 1 : 0),
    TN_VPI_INT(Port, vpiPortIndex, n.Index),
    TN_VPI_INT(Port, tnVpiValueType, n.LoConn ? expressionValueType(*n.LoConn) : tnVpiLogicValue),
    TN_VPI_ROW(Get, Port, tnVpiLeftBound, int32_t m = 0, l = 0;
               return n.LoConn && expressionBounds(*n.LoConn, m, l) && (q.result = m, true);),
    TN_VPI_ROW(Get, Port, tnVpiRightBound, int32_t m = 0, l = 0;
               return n.LoConn && expressionBounds(*n.LoConn, m, l) && (q.result = l, true);),
    TN_VPI_INT(Port, tnVpiIsRanged, n.size() > 1),
    TN_VPI_ROW(Get, Port, tnVpiIsAscending, int32_t m = 0, l = 0;
               q.result = n.LoConn && expressionBounds(*n.LoConn, m, l) && m < l; return true;),

    // Event expressions are one bit; expressions read their type.
    TN_VPI_INT(EventExpression, vpiSize, 1),
    TN_VPI_INT(EventExpression, vpiSigned, 0),
    TN_VPI_INT(EventExpression, tnVpiValueType, tnVpiLogicValue),
    TN_VPI_INT(EventExpression, tnVpiIsNet, 0),
    TN_VPI_INT(EventExpression, tnVpiArrayDimensions, 0),
    TN_VPI_INT(EventExpression, tnVpiLeftBound, 0),
    TN_VPI_INT(EventExpression, tnVpiRightBound, 0),
    TN_VPI_INT(EventExpression, tnVpiIsRanged, 0),
    TN_VPI_INT(EventExpression, tnVpiIsAscending, 0),
    TN_VPI_INT(EventExpression, tnVpiArrayWords, 0),
    TN_VPI_INT(EventExpression, tnVpiIsVariable, 0),
    TN_VPI_INT(Expression, vpiSize, static_cast<int32_t>(n.contextWidth(0))),
    TN_VPI_INT(Expression, vpiSigned, n.isSigned(true) ? 1 : 0),
    TN_VPI_ROW(Get, Expression, vpiConstType, return n.isConstant() && constType(q, tnVpiQuietValue(n));),
    TN_VPI_INT(Expression, tnVpiValueType, expressionValueType(n)),
    TN_VPI_INT(Expression, tnVpiIsNet, n.isNetLValue() ? 1 : 0),
    TN_VPI_INT(Expression, tnVpiArrayDimensions, arrayDimensions(n.object())),
    TN_VPI_ROW(Get, Expression, tnVpiLeftBound, int32_t m = 0, l = 0; return expressionBounds(n, m, l) && (q.result = m, true);),
    TN_VPI_ROW(Get, Expression, tnVpiRightBound, int32_t m = 0, l = 0; return expressionBounds(n, m, l) && (q.result = l, true);),
    TN_VPI_INT(Expression, tnVpiIsRanged, !n.isReal() && n.contextWidth(0) > 1),
    TN_VPI_ROW(Get, Expression, tnVpiIsAscending, int32_t m = 0, l = 0;
               q.result = expressionBounds(n, m, l) && m < l; return true;),
    TN_VPI_INT(Expression, tnVpiArrayWords, arrayWords(n.object())),
    TN_VPI_INT(Expression, tnVpiIsVariable, n.isVarLValue() ? 1 : 0),

    // Operators.
    TN_VPI_ROW(Get, UnaryEventOp, vpiOpType, return mapped(q, n.OpType.raw(), kEventOp, kUnknownOp);),
    TN_VPI_INT(EventOrOp, vpiOpType, vpiEventOrOp),
    TN_VPI_INT(NullOp, vpiOpType, vpiNullOp),
    TN_VPI_ROW(Get, UnaryOp, vpiOpType, return mapped(q, n.OpType.raw(), kUnaryOp, kUnknownOp);),
    TN_VPI_ROW(Get, BinaryOp, vpiOpType, return mapped(q, n.OpType.raw(), kBinaryOp, kUnknownOp);),
    TN_VPI_INT(ConcatOp, vpiOpType, vpiConcatOp),
    TN_VPI_INT(MultipleConcatOp, vpiOpType, vpiMultiConcatOp),
    TN_VPI_INT(ConditionalOp, vpiOpType, vpiConditionOp),
    TN_VPI_INT(ListOp, vpiOpType, vpiListOp),
    // #(rise, fall, off) is a list of delays.
    TN_VPI_INT(Delay, vpiOpType, vpiListOp),

    // Constants and names.
    TN_VPI_INT(IntegerConst, vpiConstType, vpiDecConst),
    TN_VPI_INT(RealConst, vpiConstType, vpiRealConst),
    TN_VPI_ROW(Get, VectorConst, vpiConstType, return mapped(q, n.Value.base(), kConstType, kUnknownConstant);),
    TN_VPI_INT(Name, tnVpiIsHierarchical, std::strchr(n.nameText().c_str(), '.') ? 1 : 0),
    TN_VPI_INT(IndexedPartSelect, tnVpiIndexedDirection, n.NegativeFlag ? tnVpiNegIndexed : tnVpiPosIndexed),
    TN_VPI_ROW(Get, SystemFunctionCall, vpiFuncType,
               const int32_t k = n.resultKind();
               q.result = k == 1 ? vpiRealFunc : k == 2 ? vpiTimeFunc : vpiIntFunc; return true;),
    TN_VPI_ROW(Get, UserFunctionCall, vpiFuncType,
               const Tn_VerilogFunction* f = n.function(); return f && (q.result = funcType(*f), true);),
    TN_VPI_INT(UserFunctionCall, tnVpiIsHierarchical,
               n.Name && std::strchr(n.Name->nameText().c_str(), '.') ? 1 : 0),
    TN_VPI_INT(UserTaskCall, tnVpiIsHierarchical, n.Name && std::strchr(n.Name->nameText().c_str(), '.') ? 1 : 0),

    // Statements.
    TN_VPI_INT(BlockingAssign, vpiBlocking, 1),
    TN_VPI_INT(NonBlockingAssign, vpiBlocking, 0),
    TN_VPI_ROW(Get, Case, vpiCaseType, return mapped(q, n.CaseType.raw(), kCaseType, kUnknownType);),

    // Instances and their connections.
    TN_VPI_INT(PortConnection, vpiConnByName, n.NamedPortConnectionFlag ? 1 : 0),
    TN_VPI_INT(ParamAssignment, vpiConnByName, n.NamedParamAssignmentFlag ? 1 : 0),
    TN_VPI_ROW(Get, TermConnection, vpiDirection,
               const int32_t d = n.Direction.raw();
               q.result = d >= 0 && d < 4 ? kDirection[d] : vpiNoDirection; return true;),
    TN_VPI_INT(TermConnection, vpiTermIndex, n.Index),

    // Specify items.
    TN_VPI_ROW(Get, PulseControl, tnVpiPulseStyle, return mapped(q, n.PulseControlType.raw(), kPulseStyle, kUnknownType);),
    TN_VPI_ROW(Get, Tchk, vpiTchkType, return mapped(q, n.TchkType.raw(), kTchkType, kUnknownType);),
    TN_VPI_ROW(Get, PathTerm, vpiDirection,
               const int32_t d = n.Direction.raw();
               q.result = d >= 0 && d < 4 ? kDirection[d] : vpiNoDirection; return true;),
    TN_VPI_ROW(Get, PathTerm, vpiEdge, return edge(q, n.Edge.raw(), 0);),
    TN_VPI_ROW(Get, TchkTerm, vpiEdge, return edge(q, n.Edge.raw(), n.EdgeDescriptors);),
    TN_VPI_ROW(Get, Path, vpiPathType, return mapped(q, n.PathType.raw(), kPathType, kUnknownType);),
    TN_VPI_ROW(Get, Path, vpiPolarity, return mapped(q, n.Polarity.raw(), kPolarity, kUnknownType);),
    TN_VPI_ROW(Get, Path, vpiDataPolarity, return mapped(q, n.DataPolarity.raw(), kPolarity, kUnknownType);),
    TN_VPI_INT(Path, vpiModPathHasIfNone, n.IfNoneFlag ? 1 : 0),

    // Ranges and table rows.
    TN_VPI_INT(Range, vpiSize, static_cast<int32_t>(n.width())),
    TN_VPI_INT(Range, tnVpiValueType, tnVpiIntegerValue),
    TN_VPI_INT(TableEntry, vpiSize, tableSymbols(n.TableRow)),
    TN_VPI_INT(TableEntry, tnVpiValueType, tnVpiLogicValue),

    // Type definitions (what scalar variables forward to).
    TN_VPI_INT(TypeDef, vpiSize, static_cast<int32_t>(n.width())),
    TN_VPI_INT(TypeDef, vpiSigned, n.isSigned() ? 1 : 0),
    TN_VPI_INT(TypeDef, tnVpiValueType, valueTypeOf(&n)),
    TN_VPI_INT(TypeDef, tnVpiIsNet, n.isNet() ? 1 : 0),
    TN_VPI_ROW(Get, TypeDef, tnVpiLeftBound, int32_t m = 0, l = 0;
               const bool known = n.bounds(m, l);
               return bitBounds(known, m, l, n.width(), n.isReal(), q, true);),
    TN_VPI_ROW(Get, TypeDef, tnVpiRightBound, int32_t m = 0, l = 0;
               const bool known = n.bounds(m, l);
               return bitBounds(known, m, l, n.width(), n.isReal(), q, false);),
    TN_VPI_INT(TypeDef, tnVpiIsRanged, n.range() != nullptr),
    TN_VPI_ROW(Get, TypeDef, tnVpiIsAscending, int32_t m = 0, l = 0; q.result = n.bounds(m, l) && m < l; return true;),
    TN_VPI_INT(TypeDef, tnVpiIsVariable, n.isVariable() ? 1 : 0),
    TN_VPI_INT(Signal, vpiScalar, n.Range ? 0 : 1),
    TN_VPI_INT(Signal, vpiVector, n.Range ? 1 : 0),
    TN_VPI_INT(VarType, vpiScalar, 0),
    TN_VPI_INT(VarType, vpiVector, 0),
    TN_VPI_ROW(Get, Net, vpiNetType, return mapped(q, n.NetType.raw(), kNetType, kUnknownNet);),
    TN_VPI_ROW(Get, Net, vpiChargeStrength, return charge(q, n.ChargeStrength.raw());),
    TN_VPI_INT(Net, vpiExplicitScalared, n.Grouping.raw() == V::Scalared),
    TN_VPI_INT(Net, vpiExplicitVectored, n.Grouping.raw() == V::Vectored),

    // Attributes: typed by their value (one without a value is 1).
    TN_VPI_INT(Attribute, vpiSize, n.Expr ? static_cast<int32_t>(n.Expr->contextWidth(0)) : 32),
    TN_VPI_ROW(Get, Attribute, vpiConstType, if (!n.Expr) return (q.result = vpiDecConst, true);
               return constType(q, tnVpiQuietValue(*n.Expr));),
    TN_VPI_INT(Attribute, vpiDefAttribute, n.OnDefinitionFlag ? 1 : 0),
    TN_VPI_INT(Attribute, tnVpiValueType, n.Expr ? expressionValueType(*n.Expr) : tnVpiIntegerValue),
    TN_VPI_ROW(Get, Attribute, tnVpiLeftBound, int32_t m = 31, l = 0;
               return (!n.Expr || expressionBounds(*n.Expr, m, l)) && (q.result = m, true);),
    TN_VPI_ROW(Get, Attribute, tnVpiRightBound, int32_t m = 31, l = 0;
               return (!n.Expr || expressionBounds(*n.Expr, m, l)) && (q.result = l, true);),
    TN_VPI_INT(Attribute, tnVpiIsRanged, n.Expr && !n.Expr->isReal() && n.Expr->contextWidth(0) > 1),
    TN_VPI_ROW(Get, Attribute, tnVpiIsAscending, int32_t m = 31, l = 0;
               q.result = n.Expr && expressionBounds(*n.Expr, m, l) && m < l; return true;),

    // A module instance is its module (but for the strengths of its drive).
    TN_VPI_ROW(Get, ModuleInstance, vpiStrength0, return strength(q, n.DriveStrength, false);),
    TN_VPI_ROW(Get, ModuleInstance, vpiStrength1, return strength(q, n.DriveStrength, true);),
    TN_VPI_ROW(Get, ModuleInstance, Tn_VpiNodeQuery::kAnyNumber,
               return tnVpiForward(tnVpiGetTable(), q, n.Module.get(), n.Module.get());),
    // A named block in a statement list is its block.
    TN_VPI_ROW(Get, NamedBlockStatement, Tn_VpiNodeQuery::kAnyNumber,
               return tnVpiForward(tnVpiGetTable(), q, n.Block.get());),
    TN_VPI_ROW(Get, MinTypMaxOp, Tn_VpiNodeQuery::kAnyNumber,
               Tn_VerilogExpression* chosen = q.delaySelection() == 0   ? n.MinOperand.get()
                                              : q.delaySelection() == 2 ? n.MaxOperand.get()
                                                                        : n.TypOperand.get();
               return tnVpiForward(tnVpiGetTable(), q, chosen);),
};

// ------------------------------------------------------------------ strings

// The keyword of a built-in primitive ("and", "rtranif1"); empty for a UDP
// instance or a kind the model does not know.
std::string builtinName(int32_t kind) {
    // Kinds below V::Seq are the built-in gates and switches. The sequential, combinational and
    // UDP kinds, and negative values, answer an empty string.
    if (kind < 0 || kind >= V::Seq) return std::string();
    // The model's name for the kind is lowered so that it reads as the Verilog keyword.
    std::string s = V::PrimitiveTypeInfo.name(kind);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A resolved definition is preferred; otherwise the one recorded from the source is used, which
// may also be null.
const Tn_VerilogUdpDefn* udpOf(const Tn_VerilogPrimitive& p) {
    return p.UdpDefn ? p.UdpDefn.get() : p.SourceUdpDefn.get();
}

// A null name answers an empty string.
Port_String fullNameOf(const Tn_VerilogName* name, const Tn_VpiNodeQuery& q) {
    if (!name) return Port_String();
    // A name that resolves answers its declaration's full path; an unresolved one answers the text
    // as written.
    const Tn_VerilogDeclaration* d = tnVpiDenoted(*name, q);
    return d ? d->fullPath() : name->nameText();
}

// String properties, keyed like kGet. A primitive's definition name comes from its UDP for the UDP
// kinds and from the keyword for built-ins. A module instance answers its own names and forwards
// every other string property to its module.
const Tn_VpiRow<GetStr> kGetStr[] = {
    TN_VPI_STR(Node, vpiFile, n.location().file().str()),
    TN_VPI_STR(Declaration, vpiName, n.pathName()),
    TN_VPI_STR(Declaration, vpiFullName, n.fullPath()),
    TN_VPI_STR(Name, vpiName, n.nameText()),
    TN_VPI_STR(Name, vpiFullName, fullNameOf(&n, q)),
    TN_VPI_STR(Module, vpiDefName, n.DefName.str()),
    TN_VPI_STR(Module, vpiDefFile, n.DefLocation.file().str()),
    TN_VPI_STR(Module, tnVpiDefSecondaryName, n.DefSecondaryName.str()),
    TN_VPI_STR(UdpDefn, vpiDefName, n.DefName.str()),
    TN_VPI_STR(UdpDefn, vpiDefFile, n.DefLocation.file().str()),
    TN_VPI_ROW(GetStr, Primitive, vpiDefName,
               const int32_t k = n.PrimitiveType.raw();
               if (k == V::Seq || k == V::Comb || k == V::Udp) {
                   // A UDP instance names its definition. If neither a resolved nor a source
                   // definition is recorded, the name written on the instance is used.
                   const Tn_VerilogUdpDefn* u = udpOf(n);
                   q.result = u ? u->DefName.str() : n.DefName.str();
               } else if (k >= 0 && k < V::Seq) {
                   // Built-ins answer their keyword, for example "nand".
                   q.result = Port_String(builtinName(k).c_str());
               } else {
                   // Any other kind reports an internal fault; q.result is left as it was, and the
                   // row still returns true.
                   q.fail("Tn_Vpi::get: unknown primitive name", Tn_VpiErrorRecord::LEVEL_INTERNAL);
               }
               return true;),
    // Built-in primitives have no definition in a file.
    TN_VPI_ROW(GetStr, Primitive, vpiDefFile,
               const Tn_VerilogUdpDefn* u = udpOf(n);
               if (!u) return false;
               q.result = u->DefLocation.file().str(); return true;),
    TN_VPI_ROW(GetStr, Port, vpiName, q.result = n.Name.IsEmpty() ? n.EffectiveName.str() : n.Name.str(); return true;),
    TN_VPI_STR(SystemFunctionCall, vpiName, n.Name.str()),
    TN_VPI_STR(SystemTaskCall, vpiName, n.Name.str()),
    TN_VPI_STR(UserFunctionCall, vpiName, n.Name ? n.Name->nameText() : Port_String()),
    TN_VPI_STR(UserFunctionCall, vpiFullName, fullNameOf(n.Name.get(), q)),
    TN_VPI_STR(UserTaskCall, vpiName, n.Name ? n.Name->nameText() : Port_String()),
    TN_VPI_STR(UserTaskCall, vpiFullName, fullNameOf(n.Name.get(), q)),
    // "lib=work", "file=cells.v": the kind of reference and its value.
    TN_VPI_STR(UselibRef, vpiName, Port_String(V::UselibRefTypeInfo.text(n.RefType.raw())) + n.Value.str()),
    TN_VPI_STR(PortConnection, vpiName, n.Name.str()),
    TN_VPI_STR(ParamAssignment, vpiName, n.Name.str()),
    TN_VPI_STR(Attribute, vpiName, n.Name.str()),
    TN_VPI_ROW(GetStr, NamedBlockStatement, Tn_VpiNodeQuery::kAnyNumber,
               return tnVpiForward(tnVpiGetStrTable(), q, n.Block.get());),
    // An instance's names are its own (the data compiler's instances share
    // one module per definition); the rest is its module's.
    TN_VPI_STR(ModuleInstance, vpiName, n.pathName()),
    TN_VPI_STR(ModuleInstance, vpiFullName, n.fullPath()),
    TN_VPI_ROW(GetStr, ModuleInstance, Tn_VpiNodeQuery::kAnyNumber,
               return tnVpiForward(tnVpiGetStrTable(), q, n.Module.get(), n.Module.get());),
};

}  // namespace

// The table is a function-local static: C++ builds it once, on the first call, even when first
// calls run concurrently. The forwarding rows for scalar variables, names, instances, named blocks
// and min:typ:max operations call back into this same table for their target.
const Tn_VpiTable<Tn_VpiNodeHandle_Get>& tnVpiGetTable() {
    static const Tn_VpiTable<Tn_VpiNodeHandle_Get> table({kGet});
    return table;
}

// The string table is built once in the same way. Its forwarding rows use it to send named block
// statements to their block and instances to their module.
const Tn_VpiTable<Tn_VpiNodeHandle_GetStr>& tnVpiGetStrTable() {
    static const Tn_VpiTable<Tn_VpiNodeHandle_GetStr> table({kGetStr});
    return table;
}
