// The final check of behaviour in one region: continuous assignments,
// processes, and the statements of tasks and functions, each statement in
// the scope it stands in (named blocks, tasks and functions are scopes).
// Event controls written with a star get their event lists first. The walk
// keeps its own stack: statement nesting costs no C++ stack.
#ifndef TARN_TN_VERILOGPROCEDURECHECKER_H
#define TARN_TN_VERILOGPROCEDURECHECKER_H

#include <vector>

class Tn_VerilogConcurrentRegion;
class Tn_VerilogElabContext;
class Tn_VerilogEventControl;
class Tn_VerilogNode;
class Tn_VerilogScope;
class Tn_VerilogStatement;

class Tn_VerilogProcedureChecker {
public:
    explicit Tn_VerilogProcedureChecker(Tn_VerilogElabContext& ctx) : ctx_(ctx) {}

    void check(Tn_VerilogConcurrentRegion& region);

private:
    void statements(Tn_VerilogStatement* body, Tn_VerilogScope* scope);
    // The event list of an event control written with a star: every signal
    // its statement reads, once each, in the order first read.
    void implicitEvents(Tn_VerilogEventControl& control, Tn_VerilogScope* scope);

    Tn_VerilogElabContext& ctx_;
};

#endif
