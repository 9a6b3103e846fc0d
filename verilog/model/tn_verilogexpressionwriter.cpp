/*
 * Writes a Verilog expression tree back as text through one recursive switch over node types in
 * write. The helper operand decides where parentheses go, and the anonymous helpers spell numbers
 * and strings. text is the entry point: it starts the walk at depth zero and trims a trailing
 * space. Depth grows at each nested write or operand, and a subtree past kMaxDepth becomes "...".
 * Every name goes through nameText, which escapes any name that is not a simple identifier.
 */
#include "verilog/model/tn_verilogexpressionwriter.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogexpressions.h"

namespace V = Tn_Verilog;

namespace {

// Beyond this depth the rest of a tree is written as "...": the text stays
// bounded and the writer's recursion shallow whatever the tree.
const int kMaxDepth = 200;

// Casts away const only because cast takes a non-const pointer; the result goes back out as const.
template <class T>
const T* as(const Tn_VerilogNode* n) {
    return Tn_VerilogNode::cast<T>(const_cast<Tn_VerilogNode*>(n));
}

// Tries 15, 16 and then 17 significant digits, keeping the first text that strtod reads back as
// exactly v; if none does, the 17-digit text stays.
std::string realText(double v) {
    char buf[64];
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    std::string s(buf);
    // Without a point, exponent or the 'n'/'i' of nan and inf, the text would read as an integer,
    // so ".0" is added: 3.0 prints "3" and becomes "3.0".
    if (s.find_first_of(".eEni") == std::string::npos) s += ".0";
    return s;
}

// Bytes are taken as unsigned so that those of 0x80 and above fail the printable test and become
// three-digit octal escapes, as the control bytes do: byte 0x1b becomes "\033".
std::string stringText(const std::string& chars) {
    std::string s = "\"";
    for (unsigned char c : chars) {
        switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\t': s += "\\t"; break;
        default:
            if (c < 0x20 || c >= 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03o", c);
                s += buf;
            } else {
                s += static_cast<char>(c);
            }
        }
    }
    return s + "\"";
}

// Builds width, apostrophe, an optional "s", the base letter and the digits; strings and large
// unsigned-width signed decimals skip this form.
std::string vectorText(const Tn_VerilogVector& v) {
    if (v.base() == V::String) return stringText(v.toCharText().str());
    // An unsized signed decimal is a plain integer too large for 32 bits.
    if (v.base() == V::Decimal && v.isUnsized() && v.isSigned()) return v.toDecimalText().str();
    std::string s;
    if (!v.isUnsized()) s += std::to_string(v.width());
    s += "'";
    if (v.isSigned()) s += "s";
    s += V::baseTypeLetter(v.base());
    std::string digits = v.toBaseText().str();
    // An unsized number is 32 bits: its digits without the leading zeros.
    if (v.isUnsized()) {
        const size_t first = digits.find_first_not_of('0');
        // Digits "00a5" become "a5", and all zeros become a single "0" rather than nothing.
        digits = first == std::string::npos ? "0" : digits.substr(first);
    }
    return s + digits;
}

}  // namespace

std::string Tn_VerilogExpressionWriter::nameText(const std::string& name) {
    // Names are kept without the backslash of an escaped identifier: one
    // that is not a simple identifier is written escaped again.
    bool simple = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) && name[0] != '$';
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$') simple = false;
    // "a+b" is written "\a+b " with the space that ends an escaped name; an empty name becomes a
    // backslash and a space.
    return simple ? name : "\\" + name + " ";
}

std::string Tn_VerilogExpressionWriter::text(const Tn_VerilogNode* e) {
    std::string out;
    if (e) write(e, out, 0);
    // An escaped name at the very end needs no space after it.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string Tn_VerilogExpressionWriter::rangeText(const Tn_VerilogRange* r) {
    if (!r) return std::string();
    // A null Msb or Lsb leaves its side empty, as in "[:0]".
    return "[" + text(r->Msb) + ":" + text(r->Lsb) + "]";
}

void Tn_VerilogExpressionWriter::operand(const Tn_VerilogNode* e, std::string& out, int depth) {
    // Every call in this file passes a depth of at least 1, so unary operands are parenthesised
    // too; depth 0 would leave them bare.
    const bool parens = e && (e->isA(V::BinaryOp) || e->isA(V::ConditionalOp) || e->isA(V::MinTypMaxOp) ||
                              (e->isA(V::UnaryOp) && depth > 0));
    if (parens) out += "(";
    // Each operand level adds two to the depth, one here and one from the caller.
    write(e, out, depth + 1);
    if (parens) out += ")";
}

void Tn_VerilogExpressionWriter::write(const Tn_VerilogNode* e, std::string& out, int depth) {
    if (!e) return;
    if (depth > kMaxDepth) {
        out += "...";
        return;
    }
    // Writes the items comma-separated; an empty list writes nothing between the caller's
    // brackets.
    auto list = [&](const auto& items) {
        bool first = true;
        for (const Tn_VerilogNode* o : items) {
            if (!first) out += ", ";
            first = false;
            write(o, out, depth + 1);
        }
    };
    switch (e->nodeType()) {
    case V::IntegerConst: out += std::to_string(as<Tn_VerilogIntegerConst>(e)->Value); return;
    case V::VectorConst: out += vectorText(as<Tn_VerilogVectorConst>(e)->Value); return;
    case V::RealConst: out += realText(as<Tn_VerilogRealConst>(e)->Value); return;
    case V::SimpleName: out += nameText(as<Tn_VerilogSimpleName>(e)->Name.str().str()); return;
    case V::ScopeName: out += nameText(as<Tn_VerilogScopeName>(e)->Name.str().str()); return;
    case V::SelectedName: {
        const Tn_VerilogSelectedName* n = as<Tn_VerilogSelectedName>(e);
        write(n->Prefix, out, depth + 1);
        // The prefix is written in full, and only the suffix after the dot is passed through
        // nameText.
        out += "." + nameText(n->Suffix.str().str());
        return;
    }
    case V::IndexedName: {
        const Tn_VerilogIndexedName* n = as<Tn_VerilogIndexedName>(e);
        write(n->Prefix, out, depth + 1);
        out += "[";
        write(n->Index, out, depth + 1);
        out += "]";
        return;
    }
    case V::BitSelect: {
        const Tn_VerilogBitSelect* s = as<Tn_VerilogBitSelect>(e);
        write(s->Operand, out, depth + 1);
        out += "[";
        write(s->Index, out, depth + 1);
        out += "]";
        return;
    }
    case V::PartSelect: {
        const Tn_VerilogPartSelect* s = as<Tn_VerilogPartSelect>(e);
        write(s->Operand, out, depth + 1);
        out += "[";
        write(s->Msb, out, depth + 1);
        out += ":";
        write(s->Lsb, out, depth + 1);
        out += "]";
        return;
    }
    case V::IndexedPartSelect: {
        const Tn_VerilogIndexedPartSelect* s = as<Tn_VerilogIndexedPartSelect>(e);
        write(s->Operand, out, depth + 1);
        out += "[";
        write(s->Base, out, depth + 1);
        // NegativeFlag selects "-:" in place of "+:".
        out += s->NegativeFlag ? "-:" : "+:";
        write(s->Width, out, depth + 1);
        out += "]";
        return;
    }
    case V::WordSelect: {
        const Tn_VerilogWordSelect* s = as<Tn_VerilogWordSelect>(e);
        write(s->Operand, out, depth + 1);
        // Each index gets its own brackets, so indices i and j give "m[i][j]".
        for (const Tn_VerilogNode* i : s->Index) {
            out += "[";
            write(i, out, depth + 1);
            out += "]";
        }
        return;
    }
    case V::SystemFunctionCall: {
        const Tn_VerilogSystemFunctionCall* c = as<Tn_VerilogSystemFunctionCall>(e);
        out += c->Name.str().str();
        // A system call without arguments is written as its bare name, while a user call always
        // gets "()".
        if (!c->Param.empty()) {
            out += "(";
            list(c->Param);
            out += ")";
        }
        return;
    }
    case V::UserFunctionCall: {
        const Tn_VerilogUserFunctionCall* c = as<Tn_VerilogUserFunctionCall>(e);
        write(c->Name, out, depth + 1);
        out += "(";
        list(c->Param);
        out += ")";
        return;
    }
    case V::UnaryOp: {
        const Tn_VerilogUnaryOp* u = as<Tn_VerilogUnaryOp>(e);
        // The operator's text is looked up by its enumeration number, so an out-of-range value
        // stored in the field goes to that table as it is.
        out += V::UnaryOpTypeInfo.text(static_cast<int32_t>(V::UnaryOpType(u->OpType)));
        operand(u->Operand, out, depth + 1);
        return;
    }
    case V::BinaryOp: {
        const Tn_VerilogBinaryOp* b = as<Tn_VerilogBinaryOp>(e);
        operand(b->LOperand, out, depth + 1);
        out += " ";
        out += V::BinaryOpTypeInfo.text(static_cast<int32_t>(V::BinaryOpType(b->OpType)));
        out += " ";
        operand(b->ROperand, out, depth + 1);
        return;
    }
    case V::ConditionalOp: {
        const Tn_VerilogConditionalOp* c = as<Tn_VerilogConditionalOp>(e);
        operand(c->Condition, out, depth + 1);
        out += " ? ";
        operand(c->TrueOperand, out, depth + 1);
        out += " : ";
        operand(c->FalseOperand, out, depth + 1);
        return;
    }
    case V::MinTypMaxOp: {
        const Tn_VerilogMinTypMaxOp* m = as<Tn_VerilogMinTypMaxOp>(e);
        operand(m->MinOperand, out, depth + 1);
        out += ":";
        operand(m->TypOperand, out, depth + 1);
        out += ":";
        operand(m->MaxOperand, out, depth + 1);
        return;
    }
    case V::ConcatOp:
        out += "{";
        list(as<Tn_VerilogConcatOp>(e)->Operand);
        out += "}";
        return;
    case V::MultipleConcatOp: {
        const Tn_VerilogMultipleConcatOp* m = as<Tn_VerilogMultipleConcatOp>(e);
        out += "{";
        write(m->Count, out, depth + 1);
        out += "{";
        list(m->Operand);
        // Closes the inner operand braces and then the outer replication brace.
        out += "}}";
        return;
    }
    case V::ListOp:
        out += "(";
        list(as<Tn_VerilogListOp>(e)->Operand);
        out += ")";
        return;
    // Any other node type is written as its type name in angle brackets, so the text shows what
    // the writer does not handle.
    default: out += "<"; out += e->typeName(); out += ">"; return;
    }
}
