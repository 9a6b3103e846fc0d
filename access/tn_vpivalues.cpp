// Values of constant-valued objects, and their writing into the caller's
// s_vpi_value record in each format.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "access/tn_vpinodehandle.h"
#include "access/tn_vpinodequery.h"

namespace {

typedef Tn_VpiNodeHandle_GetValue GetValue;


// The value of an index expression (of an element of an instance array or
// of a generate loop), or null without one.
Tn_VerilogValuePtr indexValue(const Tn_VerilogExpression* index) {
    return index ? tnVpiQuietValue(*index) : Tn_VerilogValuePtr();
}

const Tn_VpiRow<GetValue> kGetValue[] = {
    TN_VPI_VALUE(GenVar, n.value()),
    TN_VPI_VALUE(Parameter, n.value()),
    TN_VPI_VALUE(SpecParam, n.value()),
    TN_VPI_VALUE(Expression, tnVpiQuietValue(n)),
    TN_VPI_VALUE(IntegerConst, n.constantValue()),
    TN_VPI_VALUE(VectorConst, n.constantValue()),
    TN_VPI_VALUE(RealConst, n.constantValue()),
    TN_VPI_ROW(GetValue, MinTypMaxOp, Tn_VpiNodeQuery::kAnyNumber,
               Tn_VerilogExpression* chosen = q.delaySelection() == 0   ? n.MinOperand.get()
                                              : q.delaySelection() == 2 ? n.MaxOperand.get()
                                                                        : n.TypOperand.get();
               return tnVpiForward(tnVpiGetValueTable(), q, chosen);),
    // An attribute written without a value is 1.
    TN_VPI_ROW(GetValue, Attribute, Tn_VpiNodeQuery::kAnyNumber,
               if (!n.Expr) return (q.result = Tn_VerilogValue::createInteger(1), true);
               return tnVpiForward(tnVpiGetValueTable(), q, n.Expr.get());),
    // A module instance's value is its index in its instance array, a
    // generate scope's the value of its loop's genvar for it; neither has
    // one outside an array or loop.
    TN_VPI_VALUE(ModuleInstance, indexValue(n.Module ? n.Module->Index.get() : nullptr)),
    TN_VPI_VALUE(Module, indexValue(n.Index)),
    TN_VPI_VALUE(GenerateBlock, indexValue(n.Generate ? n.Generate->Index.get() : nullptr)),
    TN_VPI_VALUE(Generate, indexValue(n.Index)),
    // A table row is the text of its symbols.
    TN_VPI_VALUE(TableEntry, n.TableRow.IsEmpty() ? Tn_VerilogValue::createNull()
                                                 : Tn_VerilogValue::createVector(Tn_VerilogVector(
                                                       Tn_Verilog::String, false, 0, n.TableRow.str()))),
};

// Storage the string, vector and time results point into; shared by the
// process and overwritten by the next get_value.
struct Results {
    std::string text;
    std::vector<s_vpi_vecval> words;
    s_vpi_time time;
};

Results& results() {
    static Results r;
    return r;
}

char* keepText(const Port_String& s) {
    Results& r = results();
    r.text.assign(s.c_str());
    return &r.text[0];
}

// The value's bits as a vector (integers as 32-bit signed, reals rounded).
Tn_VerilogVector bitsOf(const Tn_VerilogValuePtr& v) {
    if (const Tn_VerilogVector* vec = v->vector()) return *vec;
    return v->toVector();
}

// The bytes of the value read as a string, most significant first, NULs dropped.
Port_String stringOf(const Tn_VerilogVector& bits) {
    std::string s;
    const uint32_t bytes = (bits.width() + 7) / 8;
    for (uint32_t i = bytes; i-- > 0;) {
        unsigned c = 0;
        for (unsigned b = 0; b < 8; ++b)
            if (bits.bit(i * 8 + b) == 1) c |= 1u << b;
        if (c) s += static_cast<char>(c);
    }
    return Port_String(s);
}

}  // namespace

const Tn_VpiTable<Tn_VpiNodeHandle_GetValue>& tnVpiGetValueTable() {
    static const Tn_VpiTable<Tn_VpiNodeHandle_GetValue> table({kGetValue});
    return table;
}

bool tnVpiWriteValue(const Tn_VerilogValuePtr& v, p_vpi_value record, Tn_VpiErrorRecord& error, const char* op) {
    const bool sd = std::strcmp(op, "get_sd_value") == 0;
    if (!record) return false;
    if (!v || v->isNull()) {
        error.set(sd ? "Tn_Vpi::get_sd_value: Could not evaluate" : "Tn_Vpi::get_value: Could not evaluate");
        return false;
    }
    int32_t format = record->format;
    if (format == vpiObjTypeVal) {
        format = v->isReal() ? vpiRealVal : !v->isVector() ? vpiIntVal : v->isString() ? vpiStringVal : vpiVectorVal;
        record->format = format;
    }
    switch (format) {
    case vpiBinStrVal: record->value.str = keepText(v->toBinaryText()); return true;
    case vpiOctStrVal: record->value.str = keepText(v->toOctalText()); return true;
    case vpiDecStrVal: record->value.str = keepText(v->toDecimalText()); return true;
    case vpiHexStrVal: record->value.str = keepText(v->toHexText()); return true;
    case vpiScalarVal: {
        const unsigned b = bitsOf(v).bit(0);
        record->value.scalar = b <= 3 ? static_cast<int32_t>(b) : vpiX;
        return true;
    }
    case vpiIntVal: record->value.integer = v->toInt(); return true;
    case vpiRealVal: record->value.real = v->toReal(); return true;
    case vpiStringVal: record->value.str = keepText(stringOf(bitsOf(v))); return true;
    case vpiVectorVal: {
        const Tn_VerilogVector bits = bitsOf(v);
        std::vector<s_vpi_vecval>& words = results().words;
        words.assign(bits.wordCount() ? bits.wordCount() : 1, s_vpi_vecval{0, 0});
        for (uint32_t i = 0; i < bits.wordCount(); ++i) {
            words[i].aval = static_cast<int32_t>(bits.aval(i));
            words[i].bval = static_cast<int32_t>(bits.bval(i));
        }
        record->value.vector = words.data();
        return true;
    }
    case vpiTimeVal: {
        const Tn_VerilogVector bits = bitsOf(v).resized(false, 64);
        s_vpi_time& t = results().time;
        t.type = vpiSimTime;
        t.low = bits.aval(0);
        t.high = bits.wordCount() > 1 ? bits.aval(1) : 0;
        t.real = 0;
        record->value.time = &t;
        return true;
    }
    default:
        error.set(sd ? "Tn_Vpi::get_sd_value: Unsupported format" : "Tn_Vpi::get_value: Unsupported format");
        return false;
    }
}
