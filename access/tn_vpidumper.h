// The design dump: the whole design as indented text, read through the
// public design-access interface only (Tn_Vpi: iterate, scan, handle,
// get_int, get_str, get_value). It is the reference consumer of that
// interface: what a caller can reach, the dump shows, and nothing else.
#ifndef TARN_TN_VPIDUMPER_H
#define TARN_TN_VPIDUMPER_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "access/tn_vpiiterators.h"
#include "tarn/tn_vpi.h"

// Names of the interface's numbers, as the dump prints them; any number
// outside a table is "Undefined".
namespace Tn_VpiDumperNames {
const char* objectType(int32_t type);        // vpiModule -> "Module" (1 to 129 and Tarn's own)
const char* direction(int32_t direction);    // vpiInput -> "Input"
const char* caseType(int32_t type);          // vpiCaseExact -> "Case"
const char* constType(int32_t type);         // vpiDecConst -> "DecConst"
const char* netType(int32_t type);           // vpiWire -> "Wire"
const char* primType(int32_t type);          // vpiAndPrim -> "And"
const char* funcType(int32_t type);          // vpiIntFunc -> "IntFunc"
const char* strength(int32_t strength);      // vpiStrongDrive -> "Strong"
const char* chargeStrength(int32_t charge);  // vpiSmallCharge -> "Small"
std::string edge(int32_t edge);              // vpiPosedge -> "Posedge", a mixed set -> "Edge[01 x0]"
const char* eventOp(int32_t op);             // vpiEventOrOp -> " or "
const char* pulseStyle(int32_t style);       // tnVpiPulseStyleOnEvent -> "PulseStyleOnEvent"
const char* tchkType(int32_t type);          // vpiSetup -> "$setup"
const char* unconnDrive(int32_t drive);      // vpiHighZ -> "HighZ"
const char* timeUnit(int32_t exponent);      // 2 -> "100s", -15 -> "1fs"
const char* paramType(int32_t type);         // 0 -> "NoTypeNoRangeParam" ... 6 -> "TimeParam"
// The operator of an operation in source form ("+", "==", "?:" ...); null
// for an operation type without one.
const char* opSymbol(int32_t op);
}  // namespace Tn_VpiDumperNames

// Lists the dumper wants in a stable order: the elements of an iterator,
// taken at once, then handed out again.
class Tn_VpiDumper_SortedItr : public Tn_VpiHandleItr {
public:
    // Sorted by vpiName (stable: equal names keep their order).
    Tn_VpiDumper_SortedItr(Tn_Vpi& vpi, Tn_VpiIteratorPtr source);
};

class Tn_VpiDumper_UniqueItr : public Tn_VpiHandleItr {
public:
    // The first of the elements that are the same object (same type, full
    // name, file and line), in their order.
    Tn_VpiDumper_UniqueItr(Tn_Vpi& vpi, Tn_VpiIteratorPtr source);
};

class Tn_VpiDumper_ReversedItr : public Tn_VpiHandleItr {
public:
    Tn_VpiDumper_ReversedItr(Tn_Vpi& vpi, Tn_VpiIteratorPtr source);
};

// The data compiler's design keeps the lists it reads front to back like
// the full parser; this reverses one for a caller that wants them the other
// way round.
class Tn_VpiDataDumper_ReversedItr : public Tn_VpiDumper_ReversedItr {
public:
    using Tn_VpiDumper_ReversedItr::Tn_VpiDumper_ReversedItr;
};

// One dump: the root, the stream, and the switches read from the root's
// plus-arguments (tarn+vpidumper+xl, +udpdefs, +files, +showtimestamps,
// +showexprsize, +showexprsign, +showexprconst, +showexprtype).
class Tn_VpiDumper {
public:
    Tn_VpiDumper(Tn_Vpi& vpi, std::ostream& out);

    // The walk over the interface: a dotted line, the top-level modules,
    // the top-level UDP instances (not with the XL switch), the UDP
    // definitions and the files when asked, the dotted line.
    void dump();

    // The mode the root's plus-arguments choose ("tarn+dump="): "vpi" unless given.
    static std::string mode(Tn_Vpi& vpi);

private:
    struct Switches {
        bool xl = false, udpDefs = false, files = false, timeStamps = false;
        bool exprSize = false, exprSign = false, exprConst = false, exprType = false;
    };

    // Sections.
    // A scope's section and every section nested in it.
    void scopeSection(const Tn_VpiHandlePtr& top, int level);
    // Its header line(s); gives its closing line.
    std::string scopeHeader(const Tn_VpiHandlePtr& h, int level);
    void scopeContents(const Tn_VpiHandlePtr& h, int level);
    void ports(const Tn_VpiHandlePtr& h, int level);
    void ioDecls(const Tn_VpiHandlePtr& h, int level);
    void paramAssigns(const Tn_VpiHandlePtr& h, int level);
    void declarations(const Tn_VpiHandlePtr& h, int level);
    void declaration(const Tn_VpiHandlePtr& d, const char* label, int level);
    void contAssigns(const Tn_VpiHandlePtr& h, int level);
    void processes(const Tn_VpiHandlePtr& h, int level);
    void primitive(const Tn_VpiHandlePtr& p, int level);
    void generateItem(const Tn_VpiHandlePtr& g, int level);
    void specify(const Tn_VpiHandlePtr& h, int level);
    void udpDefn(const Tn_VpiHandlePtr& u, int level);
    void files();

    // Statements, one or more lines at level.
    void statement(const Tn_VpiHandlePtr& s, int level);
    void statementOrNull(const Tn_VpiHandlePtr& s, int level);
    // Expressions in source-like form (annotated when switched on). Operands
    // nest as deep as the parser allows (10,000 levels), so an expression is
    // written from an explicit stack: each one is first taken apart into its
    // pieces, literal text and operands.
    struct Piece {
        std::string text;
        Tn_VpiHandlePtr operand;  // written in place of text when set
        bool bracket = false;     // the operand within brackets
    };
    typedef std::vector<Piece> Pieces;
    static Piece literal(const std::string& text);
    // (A task call statement is written as an expression, without notes.)
    std::string expr(const Tn_VpiHandlePtr& e, bool annotated = true);
    std::string exprOrNull(const Tn_VpiHandlePtr& e) { return e ? expr(e) : "<nullop>"; }
    std::string notes(const Tn_VpiHandlePtr& e);
    Pieces pieces(const Tn_VpiHandlePtr& e);
    Pieces operation(const Tn_VpiHandlePtr& e);
    std::string constant(const Tn_VpiHandlePtr& e);
    Pieces call(const Tn_VpiHandlePtr& e);
    // The value of a constant-valued object in its natural form; empty when it has none.
    std::string value(const Tn_VpiHandlePtr& h);
    // " : range [l:r]" when h has a range, else empty.
    std::string range(const Tn_VpiHandlePtr& h);
    // "(* a = 1, b *) " for h's attributes, empty without any.
    std::string attributes(const Tn_VpiHandlePtr& h);

    // Interface shorthands; a failed query reads as empty, -1 or null.
    // The elements of relation type of ref (the top-level ones for a null ref).
    Tn_VpiIteratorPtr items(int32_t type, const Tn_VpiHandlePtr& ref);
    std::string str(int32_t property, const Tn_VpiHandlePtr& h);
    int32_t num(int32_t property, const Tn_VpiHandlePtr& h) { return vpi_.get_int(property, h); }
    Tn_VpiHandlePtr one(int32_t relation, const Tn_VpiHandlePtr& h) { return vpi_.handle(relation, h); }
    std::string name(const Tn_VpiHandlePtr& h);
    void line(int level, const std::string& text);

    Tn_Vpi& vpi_;
    std::ostream& out_;
    Switches on_;
};

#endif
