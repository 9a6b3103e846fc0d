// An expression written back as Verilog text: one canonical form (operands
// that are operations in parentheses, numbers in the base they were written
// in, escaped names ended by a space), so that equal trees give equal texts
// whichever parser built them.
#ifndef TARN_TN_VERILOGEXPRESSIONWRITER_H
#define TARN_TN_VERILOGEXPRESSIONWRITER_H

#include <string>

class Tn_VerilogNode;
class Tn_VerilogRange;

class Tn_VerilogExpressionWriter {
public:
    // The text of an expression (or of any node an expression field holds);
    // empty for null.
    static std::string text(const Tn_VerilogNode* e);
    // "[msb:lsb]"; empty for null.
    static std::string rangeText(const Tn_VerilogRange* r);
    // A name as Verilog writes it: one that is not a simple identifier
    // escaped, with the space that ends it.
    static std::string nameText(const std::string& name);

private:
    static void write(const Tn_VerilogNode* e, std::string& out, int depth);
    static void operand(const Tn_VerilogNode* e, std::string& out, int depth);
};

#endif
