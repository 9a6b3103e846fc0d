// The rules a constant function keeps: it calls only constant functions and
// no system function, and reads nothing declared outside it but parameters.
// Checking also resolves the names of the function copy, which its running
// needs.
#ifndef TARN_TN_VERILOGCONSTFUNCCHECKER_H
#define TARN_TN_VERILOGCONSTFUNCCHECKER_H

class Tn_VerilogFunction;

class Tn_VerilogConstFuncChecker {
public:
    // Checks the function copy f (messages only when report); false when a
    // rule is broken. After the first broken rule the walk stops.
    static bool check(Tn_VerilogFunction& f, bool report);
};

#endif
