// Makes the constant functions of a fresh module copy ready to run before
// any of its parameters is evaluated: each function the module's constant
// expressions call (directly or through other functions) is checked against
// the rules of constant functions, which resolves its names; one that breaks
// a rule loses its constant mark. Functions declared in generate scopes may
// not be constant functions.
#ifndef TARN_TN_VERILOGCONSTFUNCPREPARER_H
#define TARN_TN_VERILOGCONSTFUNCPREPARER_H

class Tn_VerilogConcurrentRegion;
class Tn_VerilogElaboration;

class Tn_VerilogConstFuncPreparer {
public:
    // target is the copy of source just filled (a module copy or generate scope).
    static void prepare(Tn_VerilogElaboration& e, Tn_VerilogConcurrentRegion* target,
                        Tn_VerilogConcurrentRegion* source);
};

#endif
