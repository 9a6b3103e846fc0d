// The first deferred pass for generate statements: a copy of the statement
// joins the scope's generate statements; a generate for becomes a generate
// array with one element scope per value of its genvar, a generate if or
// case has its chosen block elaborated into the scope. Each new scope is
// filled by pass 1; what it holds that needs the deferred loop waits for
// the next iteration.
#ifndef TARN_TN_VERILOGGENERATEEXPANDER_H
#define TARN_TN_VERILOGGENERATEEXPANDER_H

class Tn_VerilogConcurrentRegion;
class Tn_VerilogElaboration;
class Tn_VerilogGenerateArray;
class Tn_VerilogGenerateBlock;
class Tn_VerilogGenerateFor;
class Tn_VerilogGenerateStatement;
class Tn_VerilogGenVar;
class Tn_VerilogNode;
class Tn_VerilogScopeBuilder;

class Tn_VerilogGenerateExpander {
public:
    Tn_VerilogGenerateExpander(Tn_VerilogElaboration& e, Tn_VerilogScopeBuilder& builder) : e_(e), builder_(builder) {}

    // source in scope (the builder's path ends at scope).
    void expand(Tn_VerilogGenerateStatement* source, Tn_VerilogConcurrentRegion* scope);

private:
    void expandFor(Tn_VerilogGenerateFor* source, Tn_VerilogGenerateFor* copy, Tn_VerilogConcurrentRegion* scope);
    Tn_VerilogGenerateBlock* expandBlock(Tn_VerilogGenerateBlock* source, Tn_VerilogConcurrentRegion* scope);
    // The element of array for the genvar's current value, filled by pass 1.
    void makeElement(Tn_VerilogGenerateArray* array, Tn_VerilogGenerateFor* source, Tn_VerilogGenVar* genvar);

    Tn_VerilogElaboration& e_;
    Tn_VerilogScopeBuilder& builder_;
};

#endif
