// The design dumper: its name tables, its ordered lists, every section and
// statement and expression form over a scripted object model (the dumper
// sees only Tn_Vpi, so a model that answers like the interface shows what it
// prints for each object), and the dump of compiled designs in both modes.
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "access/tn_vpibase.h"
#include "access/tn_vpidumper.h"
#include "tarn/tn_vci.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/testfiles.h"
#include "tests/support/vpi.h"
#include "util/tn_ostream.h"
#include "verilog/model/tn_verilogdesign.h"

namespace {

namespace N = Tn_VpiDumperNames;
// The line each dump opens and closes with; dumpOf(body) shows the framing.
const std::string kDots = ".......................................";

// ------------------------------------------------------------ a scripted model

struct FakeObject {
    // get_int answers from ints, get_str from strs, handle from one and iterate from many, each
    // keyed by property or relation.
    std::map<int32_t, int32_t> ints;
    std::map<int32_t, std::string> strs;
    std::map<int32_t, FakeObject*> one;
    // Keyed by relation, so the order in which a dump shows different relations is the dumper's
    // own. Only the order within one relation follows the add calls.
    std::map<int32_t, std::vector<FakeObject*>> many;
    // Selects what get_value answers: NONE makes it fail, INT and REAL give numbers, TEXT a
    // string, BITS a bit string.
    enum { NONE, INT, REAL, TEXT, BITS } valueKind = NONE;
    int32_t intValue = 0;
    double realValue = 0;
    std::string textValue;  // the string, or the bits most significant first

    // Every setter returns the object itself, so a model can be built as one chained expression.
    FakeObject& set(int32_t property, int32_t v) { ints[property] = v; return *this; }
    FakeObject& set(int32_t property, const std::string& s) { strs[property] = s; return *this; }
    FakeObject& to(int32_t relation, FakeObject& o) { one[relation] = &o; return *this; }
    FakeObject& add(int32_t relation, FakeObject& o) { many[relation].push_back(&o); return *this; }
    FakeObject& value(int32_t v) { valueKind = INT; intValue = v; return *this; }
    FakeObject& value(double v) { valueKind = REAL; realValue = v; return *this; }
    FakeObject& text(const std::string& s) { valueKind = TEXT; textValue = s; return *this; }
    FakeObject& bits(const std::string& s) { valueKind = BITS; textValue = s; return *this; }
};

// Carries only the scripted object. FakeVpi reads that object directly, so the handle's own
// methods are never the path to an answer.
class FakeHandle : public Tn_VpiHandle {
public:
    explicit FakeHandle(FakeObject* o) : object(o) {}
    FakeObject* object;
    // The dumper reaches objects only through the root, which answers directly.
    Tn_VpiHandlePtr handle(int32_t, const Options&, Error&) override { return Tn_VpiHandlePtr(); }
    Tn_VpiHandlePtr handle_by_name(const Port_String&, const Options&, Error&) override { return Tn_VpiHandlePtr(); }
    Tn_VpiHandlePtr handle_by_index(int32_t, const Options&, Error&) override { return Tn_VpiHandlePtr(); }
    Tn_VpiIteratorPtr iterate(int32_t, const Options&, Error&) override { return Tn_VpiIteratorPtr(); }
    int32_t get_int(int32_t, const Options&, Error&) override { return -1; }
    Port_String get_str(int32_t, const Options&, Error&) override { return Port_String(); }
    void get_value(p_vpi_value, const Options&, Error&) override {}
    void get_sd_value(p_vpi_value, const Options&, Error&) override {}
    bool put_data(Tn_Vpi::s_data*, Tn_VpiUserDataMap&, const Options&, Error&) override { return false; }
    Tn_Vpi::s_data* get_data(Tn_VpiUserDataMap&, const Options&, Error&) override { return nullptr; }
};

// Answers as the interface does: unknown properties and relations fail
// (level 3 until the next call), absent relations give null or nothing.
class FakeVpi : public Tn_Vpi {
public:
    // Objects live in a deque, so references returned earlier stay valid as more objects are made.
    // Every object gets vpiType; vpiName is set only when a name is given.
    FakeObject& make(int32_t type, const std::string& name = "") {
        objects_.emplace_back();
        FakeObject& o = objects_.back();
        o.set(vpiType, type);
        if (!name.empty()) o.set(vpiName, name);
        return o;
    }
    // Not stored in objects_: the root's relations, reached only through iterate(type) without a
    // reference.
    FakeObject top;  // the relations of the design's root (vpiModule, vpiUdp, vpiUdpDefn, files)
    std::vector<std::string> plusargs;
    // Incremented by every call that passes through start.
    int calls = 0;

    int32_t error_count() const override { return 0; }
    // A null reference or a relation the object lacks records a failure and gives a null handle.
    Tn_VpiHandlePtr handle(int32_t type, Tn_VpiHandlePtr ref) override {
        FakeObject* o = start(ref);
        // The value-initialised iterator is only a placeholder for a null o; the !o test below
        // keeps it from ever being compared.
        auto at = o ? o->one.find(type) : decltype(o->one.end())();
        if (!o || at == o->one.end()) return fail(), Tn_VpiHandlePtr();
        return wrap(at->second);
    }
    Tn_VpiHandlePtr handle_by_name(const char*, Tn_VpiHandlePtr) override { return fail(), Tn_VpiHandlePtr(); }
    Tn_VpiHandlePtr handle_by_name(const char*) override { return fail(), Tn_VpiHandlePtr(); }
    Tn_VpiHandlePtr handle_by_index(int32_t, Tn_VpiHandlePtr) override { return fail(), Tn_VpiHandlePtr(); }
    Tn_VpiIteratorPtr iterate(int32_t type, Tn_VpiHandlePtr ref) override { return list(start(ref), type); }
    Tn_VpiIteratorPtr iterate(int32_t type) override {
        // Called only to count the call and clear the error level; iteration without a reference
        // always lists the root.
        start(Tn_VpiHandlePtr());
        return list(&top, type);
    }
    // Scanning also clears the error level. A null iterator gives null rather than failing.
    Tn_VpiHandlePtr scan(Tn_VpiIteratorPtr it) override {
        start(Tn_VpiHandlePtr());
        return it ? it->scan() : Tn_VpiHandlePtr();
    }
    int32_t get_int(int32_t property, Tn_VpiHandlePtr ref) override {
        FakeObject* o = start(ref);
        auto at = o ? o->ints.find(property) : decltype(o->ints.end())();
        // A missing property answers -1 and leaves level vpiError until the next call.
        if (!o || at == o->ints.end()) return fail(), -1;
        return at->second;
    }
    const char* get_str(int32_t property, Tn_VpiHandlePtr ref) override {
        FakeObject* o = start(ref);
        auto at = o ? o->strs.find(property) : decltype(o->strs.end())();
        // A missing string answers "" rather than null, with the failure recorded.
        if (!o || at == o->strs.end()) return fail(), "";
        return at->second.c_str();
    }
    // vpiObjTypeVal is first replaced by the format matching the object's kind: BITS becomes
    // vpiVectorVal. A vector request then returns with nothing filled in.
    void get_value(Tn_VpiHandlePtr ref, p_vpi_value v) override {
        FakeObject* o = start(ref);
        if (!o || o->valueKind == FakeObject::NONE) return fail();
        if (v->format == vpiObjTypeVal)
            v->format = o->valueKind == FakeObject::INT    ? vpiIntVal
                        : o->valueKind == FakeObject::REAL ? vpiRealVal
                        : o->valueKind == FakeObject::TEXT ? vpiStringVal
                                                           : vpiVectorVal;
        switch (v->format) {
        case vpiIntVal: v->value.integer = o->intValue; return;
        case vpiRealVal: v->value.real = o->realValue; return;
        case vpiVectorVal: return;
        case vpiStringVal: result_ = o->textValue; break;
        case vpiDecStrVal:
            // Bits are read as a base-2 number, e.g. "101" prints as "5". An INT object prints its
            // integer.
            result_ = o->valueKind == FakeObject::BITS ? std::to_string(std::stoull(o->textValue, nullptr, 2))
                                                       : std::to_string(o->intValue);
            break;
        case vpiBinStrVal:
        case vpiHexStrVal:
        case vpiOctStrVal: result_ = o->textValue; break;
        default: return fail();
        }
        // String answers point into result_, so each stays valid only until the next get_value
        // call.
        v->value.str = &result_[0];
    }
    void get_sd_value(Tn_VpiHandlePtr, p_vpi_value) override { fail(); }
    bool put_data(Tn_VpiHandlePtr, s_data*) override { return false; }
    s_data* get_data(Tn_VpiHandlePtr) override { return nullptr; }
    // Freeing clears the caller's pointer and reports success with 1.
    int32_t free_object(Tn_VpiIteratorPtr& i) override { return i = Tn_VpiIteratorPtr(), 1; }
    int32_t free_object(Tn_VpiHandlePtr& h) override { return h = Tn_VpiHandlePtr(), 1; }
    // Reports the level of the last call without filling the info record.
    int32_t chk_error(p_vpi_error_info) override { return level_; }
    bool has_plusarg(const char* prefix) const override { return !plusarg(prefix).empty(); }
    const char* plusarg_value(const char* prefix) override {
        kept_ = plusarg(prefix);
        // Returns the text after the prefix, e.g. "5" for the plusarg "tarn+x=5" and prefix
        // "tarn+x=". kept_ holds it so the pointer outlives the call.
        return kept_.empty() ? "" : kept_.c_str() + std::strlen(prefix);
    }
    // The real dumper runs over this model, reading it only through the overrides above.
    void dump(std::ostream& out) override { Tn_VpiDumper(*this, out).dump(); }
    void dump() override {}

    std::string dumped() {
        std::ostringstream out;
        dump(out);
        return out.str();
    }

private:
    // Every call starts by clearing the error level, so a failure is visible to chk_error only
    // until the next call.
    FakeObject* start(const Tn_VpiHandlePtr& ref) {
        ++calls;
        level_ = 0;
        return ref ? static_cast<FakeHandle&>(*ref).object : nullptr;
    }
    void fail() { level_ = vpiError; }
    static Tn_VpiHandlePtr wrap(FakeObject* o) { return Tn_VpiHandlePtr(new FakeHandle(o)); }
    Tn_VpiIteratorPtr list(FakeObject* o, int32_t type) {
        std::vector<Tn_VpiHandlePtr> hs;
        // A missing list records a failure but still yields an iterator over nothing, so a
        // scanning loop simply ends.
        if (!o || !o->many.count(type)) fail();
        if (o && o->many.count(type))
            for (FakeObject* e : o->many[type]) hs.push_back(wrap(e));
        return Tn_VpiIteratorPtr(new Tn_VpiHandleItr(hs));
    }
    // The first plusarg starting with the prefix, or "" when none does; has_plusarg is true
    // exactly when this is non-empty.
    std::string plusarg(const char* prefix) const {
        for (const std::string& p : plusargs)
            if (p.compare(0, std::strlen(prefix), prefix) == 0) return p;
        return "";
    }

    std::deque<FakeObject> objects_;
    int32_t level_ = 0;
    std::string result_, kept_;
};

// Shorthands for expressions of the model.
FakeObject& dec(FakeVpi& f, int32_t v) {
    // A 32-bit decimal constant with integer value v.
    return f.make(vpiConstant).set(vpiConstType, vpiDecConst).set(vpiSize, 32).value(v);
}

// An operation whose operands are listed in the given order.
FakeObject& op(FakeVpi& f, int32_t type, std::initializer_list<FakeObject*> operands) {
    FakeObject& o = f.make(vpiOperation).set(vpiOpType, type);
    for (FakeObject* x : operands) o.add(vpiOperand, *x);
    return o;
}

// A procedural assignment; blocking picks 1 or 0 for vpiBlocking, which the dump shows as "=" or
// "<=".
FakeObject& assignment(FakeVpi& f, FakeObject& lhs, FakeObject& rhs, bool blocking) {
    return f.make(vpiAssignment).set(vpiBlocking, blocking ? 1 : 0).to(vpiLhs, lhs).to(vpiRhs, rhs);
}

// The expected dump for a given body: dotted line, blank line, body, blank line, dotted line.
std::string dumpOf(const std::string& body) { return kDots + "\n\n" + body + "\n" + kDots + "\n"; }

// Names of everything an iterator yields, in scan order.
std::vector<std::string> names(Tn_Vpi& vpi, Tn_VpiIteratorPtr it) {
    std::vector<std::string> out;
    while (Tn_VpiHandlePtr h = vpi.scan(it)) out.push_back(vpi.get_str(vpiName, h));
    return out;
}

}  // namespace

// ------------------------------------------------------------ name tables

TEST(VpiDumperNames, EveryTableNamesItsNumbersAndNothingElse) {
    EXPECT_STREQ(N::objectType(vpiAlways), "Always");
    EXPECT_STREQ(N::objectType(vpiModule), "Module");
    EXPECT_STREQ(N::objectType(vpiWhile), "While");
    EXPECT_STREQ(N::objectType(vpiCondition), "Condition");
    EXPECT_STREQ(N::objectType(vpiStmt), "Stmt");
    EXPECT_STREQ(N::objectType(vpiAttribute), "Attribute");
    EXPECT_STREQ(N::objectType(vpiNamedEventArray), "NamedEventArray");
    EXPECT_STREQ(N::objectType(tnVpiGenerateScope), "GenerateScope");
    EXPECT_STREQ(N::objectType(tnVpiPulseControl), "PulseControl");
    EXPECT_STREQ(N::objectType(tnVpiFile), "File");
    // Numbers outside every table, negative or too large, all name "Undefined".
    for (int32_t outside : {-1, 0, 119, 130, 1000, 1019, 1036, 100000})
        EXPECT_STREQ(N::objectType(outside), "Undefined") << outside;

    EXPECT_STREQ(N::direction(vpiInput), "Input");
    EXPECT_STREQ(N::direction(vpiNoDirection), "NoDirection");
    EXPECT_STREQ(N::direction(0), "Undefined");
    // Directions have no name for 0 or for values past the last direction.
    EXPECT_STREQ(N::direction(6), "Undefined");
    EXPECT_STREQ(N::caseType(vpiCaseExact), "Case");
    EXPECT_STREQ(N::caseType(vpiCaseZ), "CaseZ");
    EXPECT_STREQ(N::caseType(4), "Undefined");
    EXPECT_STREQ(N::constType(vpiDecConst), "DecConst");
    EXPECT_STREQ(N::constType(vpiStringConst), "StringConst");
    EXPECT_STREQ(N::constType(-1), "Undefined");
    EXPECT_STREQ(N::netType(vpiWire), "Wire");
    EXPECT_STREQ(N::netType(vpiTriReg), "TriReg");
    EXPECT_STREQ(N::netType(vpiNone), "None");
    EXPECT_STREQ(N::netType(13), "Undefined");
    EXPECT_STREQ(N::primType(vpiAndPrim), "And");
    EXPECT_STREQ(N::primType(vpiRtranif1Prim), "Rtranif1");
    EXPECT_STREQ(N::primType(vpiCombPrim), "Comb");
    EXPECT_STREQ(N::primType(29), "Undefined");
    EXPECT_STREQ(N::funcType(vpiSizedSignedFunc), "SizedSignedFunc");
    EXPECT_STREQ(N::funcType(0), "Undefined");
    EXPECT_STREQ(N::strength(vpiSupplyDrive), "Supply");
    EXPECT_STREQ(N::strength(vpiHiZ), "HighZ");
    // A charge strength is not a drive strength, so strength() does not name it, and
    // chargeStrength() does not name a drive strength.
    EXPECT_STREQ(N::strength(vpiSmallCharge), "Undefined");
    EXPECT_STREQ(N::chargeStrength(vpiMediumCharge), "Medium");
    EXPECT_STREQ(N::chargeStrength(vpiStrongDrive), "Undefined");
    EXPECT_STREQ(N::eventOp(vpiEventOrOp), " or ");
    EXPECT_STREQ(N::eventOp(vpiNegedgeOp), "Negedge");
    // An event table names only event operators; an arithmetic operator is "Undefined" there.
    EXPECT_STREQ(N::eventOp(vpiAddOp), "Undefined");
    EXPECT_STREQ(N::pulseStyle(tnVpiNoShowCancelled), "NoShowCancelled");
    EXPECT_STREQ(N::pulseStyle(5), "Undefined");
    EXPECT_STREQ(N::tchkType(vpiSetup), "$setup");
    EXPECT_STREQ(N::tchkType(vpiTimeskew), "$timeskew");
    EXPECT_STREQ(N::tchkType(13), "Undefined");
    EXPECT_STREQ(N::unconnDrive(vpiPull1), "Pull1");
    EXPECT_STREQ(N::unconnDrive(vpiPull0), "Pull0");
    EXPECT_STREQ(N::unconnDrive(0), "Undefined");
    EXPECT_STREQ(N::paramType(0), "NoTypeNoRangeParam");
    EXPECT_STREQ(N::paramType(6), "TimeParam");
    EXPECT_STREQ(N::paramType(7), "Undefined");
    // Parameter types run from 0 to 6; anything outside that range is "Undefined".
    EXPECT_STREQ(N::paramType(-1), "Undefined");
}

TEST(VpiDumperNames, EdgesTimeUnitsAndOperators) {
    EXPECT_EQ(N::edge(vpiNoEdge), "NoEdge");
    EXPECT_EQ(N::edge(vpiPosedge), "Posedge");
    EXPECT_EQ(N::edge(vpiNegedge), "Negedge");
    EXPECT_EQ(N::edge(vpiAnyEdge), "AnyEdge");
    // A mask of several edge bits names each set bit inside one "Edge[...]", separated by spaces.
    EXPECT_EQ(N::edge(vpiEdge01 | vpiEdgex0), "Edge[01 x0]");
    EXPECT_EQ(N::edge(vpiEdge10), "Edge[10]");
    // A bit beyond the edge masks, or a negative value, is "Undefined".
    EXPECT_EQ(N::edge(0x40), "Undefined");
    EXPECT_EQ(N::edge(-1), "Undefined");
    EXPECT_STREQ(N::timeUnit(2), "100s");
    EXPECT_STREQ(N::timeUnit(0), "1s");
    // The argument is a power of ten of seconds: -9 gives 1ns, and -14 gives 10fs because 10^-14 s
    // is 10 × 10^-15 s.
    EXPECT_STREQ(N::timeUnit(-9), "1ns");
    EXPECT_STREQ(N::timeUnit(-14), "10fs");
    EXPECT_STREQ(N::timeUnit(-15), "1fs");
    // The table covers exponents 2 down to -15 only.
    EXPECT_STREQ(N::timeUnit(3), "Undefined");
    EXPECT_STREQ(N::timeUnit(-16), "Undefined");
    EXPECT_STREQ(N::opSymbol(vpiMinusOp), "-");
    EXPECT_STREQ(N::opSymbol(vpiCaseNeqOp), "!==");
    EXPECT_STREQ(N::opSymbol(vpiArithRShiftOp), ">>>");
    EXPECT_STREQ(N::opSymbol(vpiPowerOp), "**");
    // Operators without a symbol, and unknown numbers, give null rather than a string.
    EXPECT_EQ(N::opSymbol(vpiNullOp), nullptr);
    EXPECT_EQ(N::opSymbol(44), nullptr);
}

// ------------------------------------------------------------ ordered lists

TEST(VpiDumperLists, SortedUniqueAndReversedListsOfAnIterator) {
    VpiDesign d("module top; wire z, a, m; endmodule\n");
    Tn_VpiHandlePtr top = d.at("top");
    Tn_Vpi& vpi = d.vpi();
    typedef std::vector<std::string> Names;
    // The plain iterator keeps declaration order.
    EXPECT_EQ(names(vpi, vpi.iterate(vpiNet, top)), (Names{"z", "a", "m"}));
    // The sorted list orders by name.
    EXPECT_EQ(names(vpi, Tn_VpiIteratorPtr(new Tn_VpiDumper_SortedItr(vpi, vpi.iterate(vpiNet, top)))),
              (Names{"a", "m", "z"}));
    // The reversed list is the source's order backwards.
    EXPECT_EQ(names(vpi, Tn_VpiIteratorPtr(new Tn_VpiDumper_ReversedItr(vpi, vpi.iterate(vpiNet, top)))),
              (Names{"m", "a", "z"}));
    EXPECT_EQ(names(vpi, Tn_VpiIteratorPtr(new Tn_VpiDataDumper_ReversedItr(vpi, vpi.iterate(vpiNet, top)))),
              (Names{"m", "a", "z"}));
    // The same objects twice over (each time through fresh handles): once each.
    Tn_VpiIteratorPtr twice(new Tn_VpiIteratorItr({vpi.iterate(vpiNet, top), vpi.iterate(vpiNet, top)}));
    EXPECT_EQ(names(vpi, Tn_VpiIteratorPtr(new Tn_VpiDumper_UniqueItr(vpi, twice))), (Names{"z", "a", "m"}));
    // An empty or null source gives an empty list.
    EXPECT_EQ(names(vpi, Tn_VpiIteratorPtr(new Tn_VpiDumper_SortedItr(vpi, Tn_VpiIteratorPtr()))), Names{});
    EXPECT_EQ(names(vpi, Tn_VpiIteratorPtr(new Tn_VpiDumper_ReversedItr(vpi, vpi.iterate(vpiReg, top)))), Names{});
}

// ------------------------------------------------------------ sections over a scripted model

TEST(VpiDumperSections, AnEmptyDesignIsTheTwoDottedLines) {
    // With no modules, files or UDPs, only the dotted framing is printed.
    FakeVpi f;
    EXPECT_EQ(f.dumped(), dumpOf(""));
}

TEST(VpiDumperSections, ModuleContentsInTheirOrder) {
    FakeVpi f;
    FakeObject& a = f.make(vpiNet, "a");
    FakeObject& q = f.make(vpiReg, "q");
    FakeObject& w = f.make(vpiNet, "w");
    // The time stamp is set here but appears only when the showtimestamps plusarg is given, as
    // checked after the main dump.
    FakeObject& top = f.make(vpiModule, "top").set(vpiDefName, "top").set(tnVpiTimeStamp, 7);
    // Attributes print before the header, in a "(* ... *)" list; an attribute without a value
    // prints its name alone.
    top.add(vpiAttribute, f.make(vpiAttribute, "keep").value(1)).add(vpiAttribute, f.make(vpiAttribute, "flat"));
    // A port without vpiHighConn prints "<nullop>" for it.
    top.add(vpiPort, f.make(vpiPort, "a")
                         .set(vpiPortIndex, 0)
                         .set(vpiSize, 1)
                         .set(vpiDirection, vpiInput)
                         .to(vpiLowConn, a));
    top.add(vpiPort, f.make(vpiPort, "q").set(vpiPortIndex, 1).set(vpiSize, 4).set(vpiDirection, vpiOutput));
    top.add(vpiIODecl, f.make(vpiIODecl, "q")
                           .set(vpiDirection, vpiOutput)
                           .set(vpiSigned, 1)
                           .set(vpiSize, 4)
                           .to(vpiLeftRange, dec(f, 3))
                           .to(vpiRightRange, dec(f, 0)));
    // A defparam prints its target's name and the value it assigns.
    top.add(vpiDefParam, f.make(vpiDefParam).to(vpiLhs, f.make(vpiParameter, "u.W")).to(vpiRhs, dec(f, 8)));
    top.add(tnVpiGenVar, f.make(tnVpiGenVar, "i").value(2));
    top.add(vpiParameter, f.make(vpiParameter, "P").set(vpiSize, 32).value(5).to(vpiExpr, op(f, vpiAddOp, {&dec(f, 2), &dec(f, 3)})));
    // vpiLocalParam 1 labels the parameter "LocalParam". Its bits print as a sized binary literal,
    // size 8 giving "8'b0000x01z".
    top.add(vpiParameter, f.make(vpiParameter, "L").set(vpiLocalParam, 1).set(vpiSize, 8).bits("0000x01z"));
    // vpiLocalParam 0 keeps the label "Parameter". A text value prints in quotes, and with no
    // vpiSize no size is printed.
    top.add(vpiParameter, f.make(vpiParameter, "S").set(vpiLocalParam, 0).text("hi"));
    top.add(vpiParameter, f.make(vpiParameter, "R").value(2.5));
    top.add(vpiNet, a.set(vpiNetType, vpiWire).set(vpiSize, 1));
    // A trireg also prints its charge strength, and its vpiExpr prints after "Expr =".
    top.add(vpiNet, w.set(vpiNetType, vpiTriReg).set(vpiChargeStrength, vpiLargeCharge).set(vpiSize, 1).to(vpiExpr, a));
    // A net array prints its range as "bounds" and tnVpiArrayWords as Elements.
    top.add(vpiNetArray, f.make(vpiNetArray, "na")
                             .set(tnVpiArrayWords, 4)
                             .to(vpiLeftRange, dec(f, 0))
                             .to(vpiRightRange, dec(f, 3)));
    // tnVpiIsRanged makes the reg print "range [3:0]" from its bounds.
    top.add(vpiReg, q.set(vpiSigned, 1).set(vpiSize, 4).set(tnVpiIsRanged, 1).set(tnVpiLeftBound, 3).set(tnVpiRightBound, 0)
                        .to(vpiExpr, dec(f, 0)));
    top.add(vpiRegArray, f.make(vpiRegArray, "ra").set(vpiSize, 2));
    top.add(vpiVariables, f.make(vpiIntegerVar, "n").set(vpiSize, 32).set(vpiSigned, 1));
    top.add(vpiMemory, f.make(vpiMemory, "mem").set(vpiSize, 16));
    top.add(vpiNamedEvent, f.make(vpiNamedEvent, "ev"));
    top.add(vpiNamedEventArray, f.make(vpiNamedEventArray, "eva").set(vpiSize, 2));
    top.add(vpiContAssign, f.make(vpiContAssign).to(vpiLhs, w).to(vpiRhs, op(f, vpiBitNegOp, {&a})).to(vpiDelay, dec(f, 1)));
    top.add(vpiProcess, f.make(vpiInitial).to(vpiStmt, assignment(f, q, dec(f, 1), true)));
    // The third terminal has no vpiExpr and prints as "<nullop>" in the terminal list.
    top.add(vpiPrimitive, f.make(vpiGate, "g1")
                              .set(vpiPrimType, vpiNandPrim)
                              .set(vpiStrength0, vpiStrongDrive)
                              .set(vpiStrength1, vpiPullDrive)
                              .to(vpiDelay, dec(f, 2))
                              .add(vpiPrimTerm, f.make(vpiPrimTerm).to(vpiExpr, w))
                              .add(vpiPrimTerm, f.make(vpiPrimTerm).to(vpiExpr, a))
                              .add(vpiPrimTerm, f.make(vpiPrimTerm)));
    // A primitive array is a section of its own, with its elements one level deeper and an End
    // line.
    top.add(vpiPrimitiveArray, f.make(vpiPrimitiveArray, "ga")
                                   .to(vpiLeftRange, dec(f, 1))
                                   .to(vpiRightRange, dec(f, 0))
                                   .add(vpiPrimitive, f.make(vpiGate, "ga[1]").set(vpiPrimType, vpiBufPrim)));
    FakeObject& t = f.make(vpiTask, "tk").set(vpiAutomatic, 1);
    t.add(vpiIODecl, f.make(vpiIODecl, "x").set(vpiDirection, vpiInput).set(vpiSize, 1));
    t.to(vpiStmt, f.make(vpiNullStmt));
    top.add(vpiInternalScope, t);
    // A function's body prints below it, here the assignment to its own name.
    top.add(vpiInternalScope, f.make(vpiFunction, "fn").set(vpiFuncType, vpiSizedFunc).to(vpiStmt, assignment(f, f.make(vpiReg, "fn"), a, true)));
    top.add(vpiInternalScope, f.make(vpiNamedBegin, "blk").add(vpiReg, f.make(vpiReg, "tmp").set(vpiSize, 1)));
    // A generate scope met among internal scopes is left out of the dump: "skipped" appears
    // nowhere in the expected text.
    top.add(vpiInternalScope, f.make(tnVpiGenerateScope, "skipped"));
    // tnVpiDefSecondaryName prints after the definition name: "Module leaf rtl".
    FakeObject& leaf = f.make(vpiModule, "u").set(vpiDefName, "leaf").set(tnVpiDefSecondaryName, "rtl");
    // vpiConnByName makes the port and connection lines print "ConnectByName".
    leaf.add(vpiPort, f.make(vpiPort, "i").to(vpiHighConn, w).to(vpiLowConn, f.make(vpiNet, "i")).set(vpiConnByName, 1));
    leaf.add(vpiParamAssign, f.make(vpiParamAssign, "W").to(vpiRhs, dec(f, 8)).set(vpiConnByName, 1));
    leaf.add(tnVpiPortConnection, f.make(tnVpiPortConnection, "i").to(vpiRhs, w).set(vpiConnByName, 1));
    top.add(vpiModule, leaf);
    top.add(vpiModuleArray, f.make(vpiModuleArray, "arr")
                                .to(vpiLeftRange, dec(f, 0))
                                .to(vpiRightRange, dec(f, 1))
                                .add(vpiModule, f.make(vpiModule, "arr[0]").set(vpiDefName, "leaf"))
                                .add(vpiModule, f.make(vpiModule, "arr[1]").set(vpiDefName, "leaf")));
    f.top.add(vpiModule, top);

    // The dump lists a module's contents in the dumper's fixed order. Each instance and array
    // opens a nested section closed by its own End line.
    EXPECT_EQ(f.dumped(), dumpOf(
        "(* keep = 1, flat *) top : Module top\n"
        "  Port a : Index 0 : Size 1 : Input HighConn : <nullop> LowConn : a\n"
        "  Port q : Index 1 : Size 4 : Output HighConn : <nullop> LowConn : <nullop>\n"
        "  q : IODecl : Output : Signed : range [3:0] : Size 4\n"
        "  DefParam u.W = 8\n"
        "  i : GenVar : Value 2\n"
        "  P : Parameter : Size 32 : Value 5 : Expr 2 + 3\n"
        "  L : LocalParam : Size 8 : Value 8'b0000x01z\n"
        "  S : Parameter : Value \"hi\"\n"
        "  R : Parameter : Value 2.5\n"
        "  a : Net : Wire : Size 1\n"
        "  w : Net : TriReg : Large : Size 1 : Expr = a\n"
        "  na : NetArray : bounds [0:3] : Elements 4\n"
        "  q : Reg : Signed : range [3:0] : Size 4 : Expr = 0\n"
        "  ra : RegArray : Elements 2\n"
        "  n : Variable : IntegerVar : Signed : Size 32\n"
        "  mem : Memory : Elements 16\n"
        "  ev : Event\n"
        "  eva : EventArray : Elements 2\n"
        "  assign #1 w = ~a\n"
        "  Initial\n"
        "    q = 1\n"
        "  g1 : Gate Nand (Strong0, Pull1) #2 ( w, a, <nullop> )\n"
        "  ga : PrimitiveArray : range [1:0]\n"
        "    ga[1] : Gate Buf ()\n"
        "  End PrimitiveArray\n"
        "  tk : Task : Automatic\n"
        "    x : IODecl : Input : Size 1\n"
        "    ;\n"
        "  End Task\n"
        "  fn : Function : SizedFunc\n"
        "    fn = a\n"
        "  End Function\n"
        "  blk : NamedBegin\n"
        "    tmp : Reg : Size 1\n"
        "  End NamedBegin\n"
        "  u : Module leaf rtl\n"
        "    Port i : ConnectByName HighConn : w LowConn : i\n"
        "    ParamAssign : W = 8 : ConnectByName\n"
        "    PortConnection : i = w : ConnectByName\n"
        "  End Module\n"
        "  arr : ModuleArray : range [0:1]\n"
        "    arr[0] : Module leaf\n"
        "    End Module\n"
        "    arr[1] : Module leaf\n"
        "    End Module\n"
        "  End ModuleArray\n"
        "End Module\n"));

    // Time stamps on request, under the module's header line.
    f.plusargs = {"tarn+vpidumper+showtimestamps"};
    const std::string withStamps = f.dumped();
    // The time stamp goes on its own line, indented one level under the header.
    EXPECT_NE(withStamps.find("top : Module top\n  TimeStamp 7\n  Port a"), std::string::npos) << withStamps;
    // u has no tnVpiTimeStamp, so the failed lookup's -1 is printed.
    EXPECT_NE(withStamps.find("u : Module leaf rtl\n    TimeStamp -1\n"), std::string::npos) << withStamps;
}

TEST(VpiDumperSections, Statements) {
    FakeVpi f;
    FakeObject& a = f.make(vpiReg, "a");
    FakeObject& b = f.make(vpiReg, "b");
    FakeObject& clk = f.make(vpiNet, "clk");
    FakeObject& ev = f.make(vpiNamedEvent, "ev");
    FakeObject& i = f.make(vpiIntegerVar, "i");

    // A non-blocking assignment prints "<=". An empty Begin prints as Begin and End lines with
    // nothing between.
    FakeObject& ifElse = f.make(vpiIfElse)
                             .to(vpiCondition, op(f, vpiEqOp, {&a, &b}))
                             .to(vpiStmt, assignment(f, a, b, false))
                             .to(vpiElseStmt, f.make(vpiBegin));
    // vpiCaseType picks the keyword, here CaseX.
    FakeObject& cas = f.make(vpiCase).set(vpiCaseType, vpiCaseX).to(vpiCondition, a);
    cas.add(vpiCaseItem, f.make(vpiCaseItem).add(vpiExpr, dec(f, 0)).add(vpiExpr, dec(f, 1)).to(vpiStmt, f.make(vpiNullStmt)));
    // A case item without expressions prints as "default:".
    cas.add(vpiCaseItem, f.make(vpiCaseItem).to(vpiStmt, f.make(vpiDisable).to(vpiExpr, f.make(vpiNamedBegin, "blk"))));
    FakeObject& loop = f.make(vpiFor)
                           .to(vpiForInitStmt, assignment(f, i, dec(f, 0), true))
                           .to(vpiCondition, op(f, vpiLtOp, {&i, &dec(f, 4)}))
                           .to(vpiForIncStmt, assignment(f, i, op(f, vpiAddOp, {&i, &dec(f, 1)}), true))
                           .to(vpiStmt, f.make(vpiSysTaskCall, "$display").add(vpiArgument, f.make(vpiConstant).set(vpiConstType, vpiStringConst).text("i=%0d")).add(vpiArgument, i));
    FakeObject& named = f.make(vpiNamedFork, "par");
    named.add(vpiStmt, f.make(vpiEventStmt).to(vpiNamedEvent, ev));
    named.add(vpiStmt, f.make(vpiTaskCall, "t"));
    named.add(vpiStmt, f.make(vpiWait).to(vpiCondition, b));
    named.add(vpiStmt, f.make(vpiForever).to(vpiStmt, f.make(vpiDelayControl).to(vpiDelay, dec(f, 5)).to(vpiStmt, f.make(vpiRelease).to(vpiLhs, a))));
    named.add(vpiStmt, f.make(vpiRepeat).to(vpiCondition, dec(f, 3)).to(vpiStmt, f.make(vpiForce).to(vpiLhs, a).to(vpiRhs, b)));
    named.add(vpiStmt, f.make(vpiWhile).to(vpiCondition, a));
    named.add(vpiStmt, f.make(vpiAssignStmt).to(vpiLhs, a).to(vpiRhs, b));
    named.add(vpiStmt, f.make(vpiDeassign).to(vpiLhs, a));
    named.add(vpiStmt, f.make(vpiRepeatControl).to(vpiExpr, dec(f, 2)).to(vpiEventControl, f.make(vpiEventControl).to(vpiCondition, op(f, vpiPosedgeOp, {&clk}))));
    // A statement type the dumper does not handle prints as "<unknown statement Udp>", naming its
    // type.
    named.add(vpiStmt, f.make(vpiUdp));
    // An intra-assignment timing control sits between the operator and the value.
    named.add(vpiStmt, assignment(f, a, b, false).to(vpiDelayControl, f.make(vpiDelayControl).to(vpiDelay, dec(f, 1))));
    FakeObject& body = f.make(vpiBegin).add(vpiStmt, ifElse).add(vpiStmt, cas).add(vpiStmt, loop).add(vpiStmt, named);
    // The event control prints its condition inside "@( )": "posedge clk or b".
    FakeObject& always = f.make(vpiAlways).to(vpiStmt, f.make(vpiEventControl)
                                                           .to(vpiCondition, op(f, vpiEventOrOp, {&op(f, vpiPosedgeOp, {&clk}), &b}))
                                                           .to(vpiStmt, body));
    // A process without a statement prints a lone ";" under its keyword.
    f.top.add(vpiModule, f.make(vpiModule, "m").set(vpiDefName, "m").add(vpiProcess, always).add(vpiProcess, f.make(vpiInitial)));

    EXPECT_EQ(f.dumped(), dumpOf(
        "m : Module m\n"
        "  Always\n"
        "    @( posedge clk or b )\n"
        "      Begin\n"
        "        If ( a == b )\n"
        "          a <= b\n"
        "        Else\n"
        "          Begin\n"
        "          End\n"
        "        CaseX ( a )\n"
        "          0, 1:\n"
        "            ;\n"
        "          default:\n"
        "            Disable blk\n"
        "        EndCase\n"
        "        For ( i = 0 ; i < 4 ; i = i + 1 )\n"
        "          $display(\"i=%0d\", i)\n"
        "        Fork: par\n"
        "          -> ev\n"
        "          t\n"
        "          Wait ( b )\n"
        "            ;\n"
        "          Forever\n"
        "            #5\n"
        "              Release a\n"
        "          Repeat ( 3 )\n"
        "            Force a = b\n"
        "          While ( a )\n"
        "            ;\n"
        "          assign a = b\n"
        "          Deassign a\n"
        "          Repeat ( 2 ) @( posedge clk )\n"
        "          <unknown statement Udp>\n"
        "          a <= #1 b\n"
        "        Join\n"
        "      End\n"
        "  Initial\n"
        "    ;\n"
        "End Module\n"));
}

TEST(VpiDumperSections, ExpressionsAndTheirAnnotations) {
    FakeVpi f;
    FakeObject& a = f.make(vpiNet, "a");
    FakeObject& b = f.make(vpiNet, "b");
    FakeObject& mem = f.make(vpiMemory, "mem");
    auto assign = [&](FakeObject& rhs) { return &f.make(vpiContAssign).to(vpiLhs, a).to(vpiRhs, rhs); };
    FakeObject& m = f.make(vpiModule, "m").set(vpiDefName, "m");
    std::vector<FakeObject*> rhs = {
        &op(f, vpiConditionOp, {&a, &op(f, vpiMultOp, {&a, &b}), &op(f, vpiUnaryAndOp, {&b})}),
        &op(f, vpiConcatOp, {&a, &f.make(vpiConstant).set(vpiConstType, vpiBinaryConst).set(vpiSize, 2).bits("1x")}),
        &op(f, vpiMultiConcatOp, {&dec(f, 2), &a, &b}),
        &op(f, vpiMinTypMaxOp, {&dec(f, 1), &dec(f, 2), &dec(f, 3)}),
        &op(f, vpiSubOp, {&op(f, vpiSubOp, {&a, &b}), &op(f, vpiMinusOp, {&b})}),
        &f.make(vpiPartSelect).to(vpiParent, a).to(vpiLeftRange, dec(f, 3)).to(vpiRightRange, dec(f, 0)),
        &f.make(tnVpiIndexedPartSelect).to(vpiParent, a).to(tnVpiBaseExpr, b).to(tnVpiWidthExpr, dec(f, 2)).set(tnVpiIndexedDirection, tnVpiNegIndexed),
        &f.make(vpiBitSelect).to(vpiParent, a).to(vpiIndex, dec(f, 1)),
        &f.make(vpiMemoryWord, "mem").to(vpiParent, mem).add(vpiIndex, dec(f, 1)).add(vpiIndex, b),
        &f.make(vpiFuncCall, "f").add(vpiArgument, a).add(vpiArgument, b),
        &f.make(vpiSysFuncCall, "$time"),
        &f.make(vpiConstant).set(vpiConstType, vpiHexConst).set(vpiSize, 8).bits("ff"),
        &f.make(vpiConstant).set(vpiConstType, vpiOctConst).bits("17"),
        &f.make(vpiConstant).set(vpiConstType, vpiRealConst).value(0.1),
        &f.make(vpiConstant).value(9),
        &f.make(vpiConstant),
        &op(f, 99, {&a}),
        &op(f, vpiNullOp, {}),
        &f.make(vpiTableEntry),
    };
    for (FakeObject* r : rhs) m.add(vpiContAssign, *assign(*r));
    // A continuous assignment with neither side prints "<nullop>" for both.
    m.add(vpiContAssign, f.make(vpiContAssign));
    f.top.add(vpiModule, m);
    EXPECT_EQ(f.dumped(), dumpOf(
        "m : Module m\n"
        "  assign a = a ? (a * b) : &b\n"
        "  assign a = {a, 2'b1x}\n"
        "  assign a = {2{a, b}}\n"
        "  assign a = 1:2:3\n"
        "  assign a = (a - b) - -b\n"
        "  assign a = a[3:0]\n"
        "  assign a = a[b -: 2]\n"
        "  assign a = a[1]\n"
        "  assign a = mem[1][b]\n"
        "  assign a = f(a, b)\n"
        "  assign a = $time\n"
        "  assign a = 8'hff\n"
        "  assign a = 'o17\n"
        "  assign a = 0.1\n"
        "  assign a = 9\n"
        "  assign a = UNKNOWN<-1>\n"
        "  assign a = <unknown operation 99>\n"
        "  assign a = \n"
        "  assign a = <unknown expression TableEntry>\n"
        "  assign <nullop> = <nullop>\n"
        "End Module\n"));

    // Each switch adds its own note to every expression.
    FakeVpi g;
    FakeObject& x = g.make(vpiNet, "x").set(vpiSize, 4).set(vpiSigned, 0);
    g.top.add(vpiModule, g.make(vpiModule, "m").set(vpiDefName, "m").add(
                             vpiContAssign, g.make(vpiContAssign).to(vpiLhs, x).to(vpiRhs, dec(g, 7).set(vpiSigned, 1))));
    const std::pair<const char*, const char*> kNotes[] = {
        {"tarn+vpidumper+showexprsize", "  assign x{size=4} = 7{size=32}\n"},
        {"tarn+vpidumper+showexprsign", "  assign x{signed=0} = 7{signed=1}\n"},
        {"tarn+vpidumper+showexprconst", "  assign x{const=Undefined} = 7{const=DecConst}\n"},
        {"tarn+vpidumper+showexprtype", "  assign x{type=Net} = 7{type=Constant}\n"},
    };
    for (const auto& n : kNotes) {
        g.plusargs = {n.first};
        EXPECT_EQ(g.dumped(), dumpOf(std::string("m : Module m\n") + n.second + "End Module\n")) << n.first;
    }
    g.plusargs = {"tarn+vpidumper+showexprsize", "tarn+vpidumper+showexprtype"};
    // With two switches the notes share one brace, size before type.
    EXPECT_NE(g.dumped().find("  assign x{size=4 type=Net} = 7{size=32 type=Constant}\n"), std::string::npos);
}

TEST(VpiDumperSections, GenerateConstructsAndScopes) {
    FakeVpi f;
    FakeObject& w = f.make(tnVpiGenVar, "k");
    FakeObject& m = f.make(vpiModule, "m").set(vpiDefName, "m");
    FakeObject& inner = f.make(tnVpiGenerateBlock, "g");
    m.add(tnVpiGenerateItem, f.make(tnVpiGenerateIf)
                                 .to(vpiCondition, op(f, vpiGtOp, {&f.make(vpiParameter, "W"), &dec(f, 2)}))
                                 .to(tnVpiGenerateItem, inner)
                                 .to(tnVpiElseGenerateItem, f.make(tnVpiGenerateBlock)));
    FakeObject& gcase = f.make(tnVpiGenerateCase).to(vpiCondition, f.make(vpiParameter, "W"));
    gcase.add(tnVpiGenerateCaseItem, f.make(tnVpiGenerateCaseItem).add(vpiExpr, dec(f, 1)).to(tnVpiGenerateItem, inner));
    // A generate case item without expressions is "default:", with nothing under it since it has
    // no item.
    gcase.add(tnVpiGenerateCaseItem, f.make(tnVpiGenerateCaseItem));
    m.add(tnVpiGenerateItem, gcase);
    // The loop header prints genvar, initial value, condition and increment, separated by " ; ".
    m.add(tnVpiGenerateItem, f.make(tnVpiGenerateFor)
                                 .to(tnVpiGenVar, w)
                                 .to(tnVpiForInitAssign, dec(f, 0))
                                 .to(vpiCondition, op(f, vpiLtOp, {&w, &dec(f, 2)}))
                                 .to(tnVpiForIncAssign, op(f, vpiAddOp, {&w, &dec(f, 1)}))
                                 .to(tnVpiGenerateItem, f.make(tnVpiGenerateBlock, "loop")));
    // Generate scopes are sections labelled "Generate", and their arrays "GenerateArray".
    m.add(tnVpiGenerateScope, f.make(tnVpiGenerateScope, "g").add(vpiNet, f.make(vpiNet, "n").set(vpiSize, 1)));
    m.add(tnVpiGenerateScopeArray, f.make(tnVpiGenerateScopeArray, "loop")
                                       .add(tnVpiGenerateScope, f.make(tnVpiGenerateScope, "loop[0]"))
                                       .add(tnVpiGenerateScope, f.make(tnVpiGenerateScope, "loop[1]")));
    f.top.add(vpiModule, m);
    EXPECT_EQ(f.dumped(), dumpOf(
        "m : Module m\n"
        "  GenerateIf ( W > 2 )\n"
        "    g : GenerateBlock\n"
        "  Else\n"
        "    <anonymous> : GenerateBlock\n"
        "  GenerateCase ( W )\n"
        "    1:\n"
        "      g : GenerateBlock\n"
        "    default:\n"
        "  GenerateFor ( GenVar k ; 0 ; k < 2 ; k + 1 )\n"
        "    loop : GenerateBlock\n"
        "  g : Generate\n"
        "    n : Net : Size 1\n"
        "  End Generate\n"
        "  loop : GenerateArray\n"
        "    loop[0] : Generate\n"
        "    End Generate\n"
        "    loop[1] : Generate\n"
        "    End Generate\n"
        "  End GenerateArray\n"
        "End Module\n"));
}

TEST(VpiDumperSections, SpecifyItems) {
    FakeVpi f;
    FakeObject& a = f.make(vpiNet, "a");
    FakeObject& y = f.make(vpiNet, "y");
    FakeObject& clk = f.make(vpiNet, "clk");
    FakeObject& m = f.make(vpiModule, "m").set(vpiDefName, "m");
    m.add(vpiSpecParam, f.make(vpiSpecParam, "tpd").value(3));
    // A pulse control prints its style and its output terminals in parentheses.
    m.add(tnVpiPulseControl, f.make(tnVpiPulseControl).set(tnVpiPulseStyle, tnVpiPulseStyleOnDetect).add(vpiModPathOut, y));
    // A parallel path prints "=>"; its delay and vpiCondition follow, the condition as "If ( a )".
    m.add(vpiModPath, f.make(vpiModPath)
                          .set(vpiPathType, vpiPathParallel)
                          .add(vpiModPathIn, f.make(vpiPathTerm).to(vpiExpr, a).set(vpiEdge, vpiNoEdge))
                          .add(vpiModPathOut, f.make(vpiPathTerm).to(vpiExpr, y))
                          .to(vpiDelay, f.make(vpiSpecParam, "tpd"))
                          .to(vpiCondition, a));
    // A full path prints "*>". The data input pairs with the output as "( y : a )", and
    // vpiModPathHasIfNone adds "IfNone".
    m.add(vpiModPath, f.make(vpiModPath)
                          .set(vpiPathType, vpiPathFull)
                          .set(vpiModPathHasIfNone, 1)
                          .add(vpiModPathIn, f.make(vpiPathTerm).to(vpiExpr, clk).set(vpiEdge, vpiPosedge))
                          .add(vpiModPathOut, f.make(vpiPathTerm).to(vpiExpr, y))
                          .add(vpiModDataPathIn, f.make(vpiPathTerm).to(vpiExpr, a)));
    // Timing check arguments print in order as Ref, Data, Delay, Delay, Notifier. A term's
    // condition follows "&&&".
    m.add(vpiTchk, f.make(vpiTchk)
                       .set(vpiTchkType, vpiSetupHold)
                       .add(vpiExpr, f.make(vpiTchkTerm).to(vpiExpr, a))
                       .add(vpiExpr, f.make(vpiTchkTerm).to(vpiExpr, clk).set(vpiEdge, vpiPosedge).to(vpiCondition, f.make(vpiNet, "en")))
                       .add(vpiExpr, dec(f, 1))
                       .add(vpiExpr, dec(f, 2))
                       .add(vpiExpr, f.make(vpiReg, "notify")));
    m.add(vpiTchk, f.make(vpiTchk).set(vpiTchkType, vpiWidth).add(vpiExpr, f.make(vpiTchkTerm).to(vpiExpr, clk).set(vpiEdge, vpiEdge01 | vpiEdge0x)));
    // A check type outside the table prints "Undefined", and its arguments print as plain "Expr (
    // ... )".
    m.add(vpiTchk, f.make(vpiTchk).set(vpiTchkType, 40).add(vpiExpr, dec(f, 4)));
    f.top.add(vpiModule, m);
    EXPECT_EQ(f.dumped(), dumpOf(
        "m : Module m\n"
        "  tpd : SpecParam : Value 3\n"
        "  PulseControl : PulseStyleOnDetect ( y )\n"
        "  ModPath : ( a => y ) = tpd If ( a )\n"
        "  ModPath : ( Posedge clk *> ( y : a ) ) IfNone\n"
        "  $setuphold Ref a, Data Posedge clk &&& en, Delay 1, Delay 2, Notifier notify\n"
        "  $width Ref Edge[01 0x] clk\n"
        "  Undefined, Expr ( 4 )\n"
        "End Module\n"));
}

TEST(VpiDumperSections, TopLevelUdpsDefinitionsAndFilesBySwitch) {
    FakeVpi f;
    FakeObject& o = f.make(vpiNet, "o");
    f.top.add(vpiModule, f.make(vpiModule, "m").set(vpiDefName, "m").add(
                             vpiPrimitive, f.make(vpiUdp, "inner").set(vpiDefName, "inv").add(vpiPrimTerm, f.make(vpiPrimTerm).to(vpiExpr, o))));
    // A top-level UDP instance appears after the modules in the default mode; the xl switch drops
    // it.
    f.top.add(vpiUdp, f.make(vpiUdp, "lonely").set(vpiDefName, "inv"));
    FakeObject& inv = f.make(vpiUdpDefn, "inv").set(vpiSize, 1).set(tnVpiTimeStamp, 11);
    inv.add(vpiTableEntry, f.make(vpiTableEntry).text("0:1"));
    inv.add(vpiTableEntry, f.make(vpiTableEntry).text("1:0"));
    // The initial value's bits print after "Initial".
    FakeObject& latch = f.make(vpiUdpDefn, "latch").set(vpiSize, 2).to(vpiInitial, f.make(vpiInitial).bits("1"));
    f.top.add(vpiUdpDefn, latch).add(vpiUdpDefn, inv);  // listed by name whatever their order
    FakeObject& main = f.make(tnVpiFile, "main.v");
    FakeObject& inc = f.make(tnVpiFile, "defs.vh");
    main.add(tnVpiFileOrder, main).add(tnVpiFileOrder, inc).add(tnVpiIncludedFile, inc);
    inc.add(tnVpiFileOrder, inc);
    // main.v is listed twice among the root's files but printed once, as checked below.
    f.top.add(tnVpiFile, main).add(tnVpiFile, inc).add(tnVpiFile, main);

    const std::string module = "m : Module m\n  inner : Udp inv ( o )\nEnd Module\n";
    // With time stamps on, m has none, so the failed lookup's -1 is printed.
    const std::string stamped = "m : Module m\n  TimeStamp -1\n  inner : Udp inv ( o )\nEnd Module\n";
    EXPECT_EQ(f.dumped(), dumpOf(module + "lonely : Udp inv ()\n"));
    f.plusargs = {"tarn+vpidumper+xl"};
    EXPECT_EQ(f.dumped(), dumpOf(module));
    f.plusargs = {"tarn+vpidumper+xl", "tarn+vpidumper+udpdefs", "tarn+vpidumper+showtimestamps"};
    EXPECT_EQ(f.dumped(), dumpOf(stamped +
                                 "Udp inv\n"
                                 "  TimeStamp 11\n"
                                 "  Input size 1\n"
                                 "  Table:\n"
                                 "    String: 0:1\n"
                                 "    Value: \"0:1\"\n"
                                 "    String: 1:0\n"
                                 "    Value: \"1:0\"\n"
                                 "  End table\n"
                                 "End Udp\n"
                                 "Udp latch\n"
                                 "  TimeStamp -1\n"
                                 "  Input size 2\n"
                                 "  Initial 1\n"
                                 "  Table:\n"
                                 "  End table\n"
                                 "End Udp\n"));
    // Each file once, however often it was read.
    f.plusargs = {"tarn+vpidumper+xl", "tarn+vpidumper+files"};
    EXPECT_EQ(f.dumped(), dumpOf(module +
                                 "File: main.v\n"
                                 "  Order: main.v defs.vh\n"
                                 "  Include: defs.vh\n"
                                 "File: defs.vh\n"
                                 "  Order: defs.vh\n"
                                 "  Include:\n"));
}

// The parser lets an expression nest 10,000 levels deep (a long chain of
// binary operators); the dump prints it whole.
TEST(VpiDumperSections, DeeplyNestedExpressions) {
    FakeVpi f;
    FakeObject& a = f.make(vpiNet, "a");
    FakeObject* chain = &a;
    const int depth = 10000;
    for (int i = 0; i < depth; ++i) chain = &op(f, vpiAddOp, {chain, &a});
    f.top.add(vpiModule, f.make(vpiModule, "m").set(vpiDefName, "m").add(
                             vpiContAssign, f.make(vpiContAssign).to(vpiLhs, a).to(vpiRhs, *chain)));
    const std::string dumped = f.dumped();
    // Each addition's left operand is the previous addition, so every level but the outermost is
    // parenthesised. For a depth of 2 the result is "(a + a) + a": one opening parenthesis, "a",
    // one " + a)", then " + a".
    std::string expected(depth - 1, '(');
    expected += "a";
    for (int i = 1; i < depth; ++i) expected += " + a)";
    expected += " + a";
    // The whole chain is on one line, so nesting this deep adds no indentation or line breaks.
    EXPECT_EQ(dumped, dumpOf("m : Module m\n  assign a = " + expected + "\nEnd Module\n"));
}

// Statements and generate constructs nest at most 1,000 deep (the parser's
// bound); the dump writes them by recursion.
TEST(VpiDumperSections, StatementsAndGenerateItemsAtTheParsersNestingBound) {
    FakeVpi f;
    const int depth = 1000;
    FakeObject* stmt = &f.make(vpiNullStmt);
    FakeObject* item = &f.make(tnVpiGenerateBlock, "g");
    FakeObject& c = f.make(vpiNet, "c");
    for (int i = 0; i < depth; ++i) {
        stmt = &f.make(vpiIf).to(vpiCondition, c).to(vpiStmt, *stmt);
        item = &f.make(tnVpiGenerateIf).to(vpiCondition, c).to(tnVpiGenerateItem, *item);
    }
    f.top.add(vpiModule, f.make(vpiModule, "m")
                             .set(vpiDefName, "m")
                             .add(vpiProcess, f.make(vpiInitial).to(vpiStmt, *stmt))
                             .add(tnVpiGenerateItem, *item));
    const std::vector<std::string> lines = split(f.dumped(), '\n');
    // Two dotted lines, the blank line after the first and before the last, the module header and
    // End Module, Initial, the null statement and the generate block make 9 lines. Add one line
    // for each If and each GenerateIf.
    ASSERT_EQ(lines.size(), size_t(9 + 2 * depth));
    // The statement sits under Initial (indent 2) and depth Ifs, so its indent is 2 × (depth + 2).
    EXPECT_EQ(lines[4 + depth], std::string(size_t(depth + 2) * 2, ' ') + ";");
    // The block sits under depth GenerateIfs that start at indent 2, so it is indented 2 × depth +
    // 2.
    EXPECT_EQ(lines[5 + 2 * depth], std::string(size_t(depth) * 2 + 2, ' ') + "g : GenerateBlock");
}

// Counts what is written, keeping the first lines: a deep hierarchy's dump
// is mostly indentation.
class CountingBuffer : public std::streambuf {
public:
    size_t chars = 0, lines = 0;
    std::string head;

protected:
    // Single characters go through xsputn, so the counts stay in one place.
    int overflow(int c) override {
        char ch = static_cast<char>(c);
        xsputn(&ch, 1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        chars += size_t(n);
        lines += size_t(std::count(s, s + n, '\n'));
        // Appending stops once head holds at least 200 characters; only the start is compared.
        if (head.size() < 200) head.append(s, size_t(std::min<std::streamsize>(n, 200)));
        return n;
    }
};

// A hierarchy is as deep as its chain of instances (every fourth level here
// an array of one).
TEST(VpiDumperSections, DeepHierarchies) {
    FakeVpi f;
    const int depth = 16000;
    // The innermost module, named m0, is made first; each pass of the loop wraps the current top
    // in a new module.
    FakeObject* top = &f.make(vpiModule, "u").set(vpiDefName, "m0");
    size_t arrays = 0, chars = 0;
    for (int i = 1; i < depth; ++i) {
        FakeObject& m = f.make(vpiModule, "u").set(vpiDefName, "m");
        // Levels whose index is not a multiple of 4 hold the inner module directly. The others
        // hold it inside an array named a.
        if (i % 4) {
            m.add(vpiModule, *top);
        } else {
            m.add(vpiModuleArray, f.make(vpiModuleArray, "a").add(vpiModule, *top));
            ++arrays;
        }
        top = &m;
    }
    f.top.add(vpiModule, *top);
    // Every section is a header and a closing line at its level.
    int level = 0;
    // The expected size is summed from the outermost section inward. Each module adds its header
    // and End line, each indented 2 × level spaces. A level whose index is a nonzero multiple of 4
    // adds an array section one level deeper before the next module.
    for (int i = depth - 1; i >= 0; --i) {
        chars += 2 * (2 * size_t(level)) + (i ? std::strlen("u : Module m\n") : std::strlen("u : Module m0\n")) +
                 std::strlen("End Module\n");
        ++level;
        if (i % 4 == 0 && i) {
            chars += 2 * (2 * size_t(level)) + std::strlen("a : ModuleArray\n") + std::strlen("End ModuleArray\n");
            ++level;
        }
    }
    CountingBuffer buffer;
    std::ostream out(&buffer);
    f.dump(out);
    // Four newlines frame the dump (after each dotted line and on the two blank lines), and every
    // section writes two lines.
    EXPECT_EQ(buffer.lines, 4 + 2 * (size_t(depth) + arrays));
    // Besides the sections, each dotted line with its newline and the two blank lines are counted.
    EXPECT_EQ(buffer.chars, chars + 2 * (kDots.size() + 1) + 2);
    // The outermost index is 15999. 15999, 15998 and 15997 hold their inner module directly, so
    // the array of 15996 is the first at depth 4.
    const std::string head = kDots + "\n\nu : Module m\n  u : Module m\n    u : Module m\n      u : Module m\n        a : ModuleArray\n";
    EXPECT_EQ(buffer.head.substr(0, head.size()), head);
}

TEST(VpiDumperSections, TheDumpLeavesNoErrorBehind) {
    FakeVpi f;
    // m has no vpiDefName, so the dump meets at least one failed lookup. The fake keeps a failure
    // until the next call, so level 0 means the dump's last call succeeded.
    f.top.add(vpiModule, f.make(vpiModule, "m"));
    f.dumped();
    EXPECT_EQ(f.chk_error(nullptr), 0);
}

// ------------------------------------------------------------ compiled designs

namespace {

// The compiled design's own dump, into a string.
std::string dumpOf(Tn_Vpi& vpi) {
    std::ostringstream out;
    vpi.dump(out);
    return out.str();
}

// The module header lines of a dump as the hierarchy tree writes its
// instances: "<indent><name> (<module>)".
std::vector<std::string> moduleHeaders(const std::string& dump) {
    std::vector<std::string> out;
    for (const std::string& line : split(dump, '\n')) {
        const size_t at = line.find(" : Module ");
        if (at == std::string::npos) continue;
        const size_t def = at + std::string(" : Module ").size();
        const size_t indent = line.find_first_not_of(' ');
        const size_t attributes = line.compare(indent, 3, "(* ") == 0 ? line.find(" *) ") : std::string::npos;
        const size_t name = attributes == std::string::npos ? indent : attributes + 4;
        out.push_back(line.substr(0, indent) + line.substr(name, at - name) + " (" +
                      line.substr(def, line.find(' ', def) - def) + ")");
    }
    return out;
}

}  // namespace

TEST(VpiDumperDesign, OneTopModuleIsItsSectionBetweenTheDottedLines) {
    VpiDesign d("module m; endmodule\n");
    // With no dump switch, the design dumps in vpi mode.
    EXPECT_EQ(dumpOf(d.vpi()), dumpOf("m : Module m\nEnd Module\n"));
    // An explicit vpi mode is the default; the dump leaves the error record clear.
    VpiDesign v("module m; endmodule\n", {"+tarn+dump=vpi"});
    // Passing vpi mode explicitly gives the same dump.
    EXPECT_EQ(dumpOf(v.vpi()), dumpOf("m : Module m\nEnd Module\n"));
    EXPECT_EQ(v.vpi().chk_error(nullptr), 0);
}

TEST(VpiDumperDesign, InstancesDeclarationsAndParameterValues) {
    VpiDesign d(
        "module leaf #(parameter W = 2) (input [W-1:0] a, output y);\n"
        "  wire [W-1:0] n; assign y = a[0];\n"
        "endmodule\n"
        "module top;\n"
        "  parameter P = 5, S = \"ab\";\n"
        "  localparam [7:0] L = 8'b1010_0x01;\n"
        "  parameter real R = 1.5;\n"
        "  wire w1, w2; reg r; integer i;\n"
        "  wire [3:0] v4; wire [1:0] v2;\n"
        "  leaf #(4) u1(.a(v4), .y(w2));\n"
        "  leaf u2(v2, );\n"
        "  initial r = 0;\n"
        "endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    EXPECT_EQ(dumpOf(d.vpi()), dumpOf(
        "top : Module top\n"
        "  P : Parameter : Signed : Size 32 : Value 5 : Expr 5\n"
        "  S : Parameter : Size 16 : Value \"ab\" : Expr \"ab\"\n"
        "  L : LocalParam : range [7:0] : Size 8 : Value 8'b10100x01 : Expr 8'b10100x01\n"
        "  R : Parameter : Signed : Size 64 : Value 1.5 : Expr 1.5\n"
        "  w1 : Net : Wire : Size 1\n"
        "  w2 : Net : Wire : Size 1\n"
        "  v4 : Net : Wire : range [3:0] : Size 4\n"
        "  v2 : Net : Wire : range [1:0] : Size 2\n"
        "  r : Reg : Size 1\n"
        "  i : Variable : IntegerVar : Signed : range [31:0] : Size 32\n"
        "  Initial\n"
        "    r = 0\n"
        "  u1 : Module leaf\n"
        "    Port a : Index 0 : Size 4 : Input : ConnectByName HighConn : v4 LowConn : a\n"
        "    Port y : Index 1 : Size 1 : Output : ConnectByName HighConn : w2 LowConn : y\n"
        "    a : IODecl : Input : range [W - 1:0] : Size 4\n"
        "    y : IODecl : Output : Size 1\n"
        "    ParamAssign : W = 4\n"
        "    PortConnection : a = v4 : ConnectByName\n"
        "    PortConnection : y = w2 : ConnectByName\n"
        "    W : Parameter : Signed : Size 32 : Value 4 : Expr 4\n"
        "    a : Net : Wire : range [W - 1:0] : Size 4\n"
        "    y : Net : Wire : Size 1\n"
        "    n : Net : Wire : range [W - 1:0] : Size 4\n"
        "    assign y = a[0]\n"
        "  End Module\n"
        "  u2 : Module leaf\n"
        "    Port a : Index 0 : Size 2 : Input HighConn : v2 LowConn : a\n"
        "    Port y : Index 1 : Size 1 : Output HighConn : <nullop> LowConn : y\n"
        "    a : IODecl : Input : range [W - 1:0] : Size 2\n"
        "    y : IODecl : Output : Size 1\n"
        "    PortConnection :  = v2\n"
        "    PortConnection :  = <nullop>\n"
        "    W : Parameter : Signed : Size 32 : Value 2 : Expr 2\n"
        "    a : Net : Wire : range [W - 1:0] : Size 2\n"
        "    y : Net : Wire : Size 1\n"
        "    n : Net : Wire : range [W - 1:0] : Size 2\n"
        "    assign y = a[0]\n"
        "  End Module\n"
        "End Module\n"));
}

TEST(VpiDumperDesign, NodeModeIsTheDesignsOwnDump) {
    // In node mode the dump is the design's own print, framed by the same dotted lines.
    VpiDesign d("module leaf; endmodule\nmodule top; leaf u(); endmodule\n", {"+tarn+dump=node"});
    Tn_OStringStream own;
    static_cast<Tn_VpiBase&>(d.vpi()).design()->print(own);
    const std::string dumped = dumpOf(d.vpi());
    EXPECT_EQ(dumped, own.str().str());
    EXPECT_EQ(dumped.compare(0, kDots.size() + 2, kDots + "\n\n"), 0) << dumped;
    EXPECT_EQ(dumped.substr(dumped.size() - kDots.size() - 1), kDots + "\n");
    EXPECT_NE(dumped.find("Root"), std::string::npos);
}

TEST(VpiDumperDesign, AnyOtherModePrintsNothing) {
    // Only the exact modes vpi and node print anything. An empty value, a different capitalisation
    // or a longer word gives an empty dump.
    for (const char* mode : {"+tarn+dump=", "+tarn+dump=Node", "+tarn+dump=vpix", "+tarn+dump=xml"}) {
        VpiDesign d("module m; endmodule\n", {mode});
        EXPECT_EQ(dumpOf(d.vpi()), "") << mode;
    }
}

TEST(VpiDumperDesign, TheXlSwitchLeavesModuleContentsAlone) {
    const char* source =
        "primitive inv(o, i); output o; input i; table 0 : 1; 1 : 0; endtable endprimitive\n"
        "module top(input a, output y); inv g(y, a); endmodule\n";
    VpiDesign plain(source);
    VpiDesign xl(source, {"+tarn+vpidumper+xl"});
    const std::string a = dumpOf(plain.vpi()), b = dumpOf(xl.vpi());
    // The UDP instance inside top stays in the xl dump.
    EXPECT_NE(b.find("\n  g : Udp "), std::string::npos) << b;
    // With no top-level UDP instances in this design, the xl dump is identical to the plain one.
    EXPECT_EQ(a, b);
}

TEST(VpiDumperDesign, FilesWithTheirOrderAndIncludes) {
    TempDir dir;
    const std::string inc = dir.write("defs.vh", "`define W 4\n");
    const std::string second = dir.write("second.v", "module other; endmodule\n");
    // The second file is given on the command line and "-top top" picks the top module.
    VpiDesign d("`include \"" + inc + "\"\nmodule top; wire [`W-1:0] w; endmodule\n",
                {second, "+tarn+vpidumper+files", "-top", "top"});
    const std::string dumped = dumpOf(d.vpi());
    // The source files named on the command line; included files are listed under their includer.
    const std::string files = "File: " + d.file() + "\n  Order: " + d.file() + " " + inc + " " + second +
                              "\n  Include: " + inc + "\nFile: " + second + "\n  Order: " + second + "\n  Include:\n";
    // The files section comes after the last module's End line, before the closing dotted line.
    EXPECT_NE(dumped.find("End Module\n" + files + "\n" + kDots + "\n"), std::string::npos) << dumped;
}

TEST(VpiDumperDesign, TheDataCompilersDesign) {
    TempDir dir;
    const std::string file = dir.write("d.v",
                                       "module top(a); input a; parameter P = 3; sub s(.x(a)); endmodule\n"
                                       "module sub(x); input x; endmodule\n");
    // The data compiler's design dumps in vpi mode like an elaborated one.
    Tn_VpiPtr root = Tn_Vci::create_data_compiler()->compile({Port_String("tarn"), Port_String(file.c_str())});
    ASSERT_TRUE(root);
    // Every module read is a top-level instance; the instances inside name
    // the module they instantiate.
    EXPECT_EQ(dumpOf(*root), dumpOf(
        "top : Module top\n"
        "  Port a : Index 0 : Size 1 : Input HighConn : <nullop> LowConn : a\n"
        "  a : IODecl : Input : Size 1\n"
        "  P : Parameter : Signed : Size 32 : Value 3 : Expr 3\n"
        "  a : Net : Wire : Size 1\n"
        "  s : Module sub\n"
        "    PortConnection : x = a : ConnectByName\n"
        "  End Module\n"
        "End Module\n"
        "sub : Module sub\n"
        "  Port x : Index 0 : Size 1 : Input HighConn : <nullop> LowConn : x\n"
        "  x : IODecl : Input : Size 1\n"
        "  x : Net : Wire : Size 1\n"
        "End Module\n"));
    Tn_VpiPtr node =
        Tn_Vci::create_data_compiler()->compile({Port_String("tarn"), Port_String(file.c_str()), Port_String("+tarn+dump=node")});
    const std::string dumped = dumpOf(*node);
    EXPECT_EQ(dumped.compare(0, kDots.size() + 2, kDots + "\n\n"), 0) << dumped;
    EXPECT_NE(dumped.find("Root"), std::string::npos);
    Tn_VpiPtr none =
        Tn_Vci::create_data_compiler()->compile({Port_String("tarn"), Port_String(file.c_str()), Port_String("+tarn+dump=no")});
    EXPECT_EQ(dumpOf(*none), "");
}

TEST(VpiDumperDesign, NoDesignIsTheTwoDottedLines) {
    // Compilation fails on the unknown module, leaving no design: the dump is the framing alone.
    VpiDesign d("module top; nosuch u(); endmodule\n");
    EXPECT_GT(d.vpi().error_count(), 0);
    EXPECT_EQ(dumpOf(d.vpi()), dumpOf(""));
}

// Every design of the shared corpus: the module sections of the dump are the
// instances of its stored hierarchy, in the same order and nesting.
TEST(VpiDumperDesign, CorpusDumpsShowTheirHierarchy) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    for (const SharedDesign& sd : designs) {
        if (skippedUnderSanitizers(sd)) continue;
        Tn_Vci::ArgList args{Port_String("tarn")};
        for (const std::string& a : sd.args) args.push_back(Port_String(a.c_str()));
        for (const std::string& t : sd.tops) {
            args.push_back(Port_String("-top"));
            args.push_back(Port_String(t.c_str()));
        }
        Tn_VpiPtr root = Tn_Vci::create_compiler()->compile(args);
        ASSERT_EQ(root->error_count(), 0) << sd.name;
        const std::string dumped = dumpOf(*root);
        ASSERT_EQ(dumped.compare(0, kDots.size() + 2, kDots + "\n\n"), 0) << sd.name;
        // The body ends with a blank line before the closing dotted line.
        ASSERT_EQ(dumped.substr(dumped.size() - kDots.size() - 2), "\n" + kDots + "\n") << sd.name;
        // The dump nests generate scopes one level deeper than the tree
        // (their arrays are sections of their own): compare without indentation.
        auto trimmed = [](const std::string& l) { return l.substr(l.find_first_not_of(' ')); };
        std::vector<std::string> instances, headers;
        for (const std::string& line : split(readFile(std::string(TARN_TEST_DATA) + "/elab/corpus/" + sd.name + ".tree"), '\n')) {
            // Tree lines with " (" name an instance and its module. Everything after the closing
            // parenthesis is cut, so the line matches moduleHeaders' form.
            const size_t open = line.find(" (");  // not a generate scope
            if (open != std::string::npos) instances.push_back(trimmed(line.substr(0, line.find(')', open) + 1)));
        }
        for (const std::string& h : moduleHeaders(dumped)) headers.push_back(trimmed(h));
        size_t ends = 0;
        // Every module header must be closed by its own "End Module" line.
        for (const std::string& line : split(dumped, '\n')) ends += !line.empty() && trimmed(line) == "End Module";
        EXPECT_EQ(ends, headers.size()) << sd.name;
        EXPECT_EQ(headers, instances) << sd.name;
    }
}
