// One instance during pass 1: finding its definition and making the
// elaborated node for it (a module instance with its module copy or stub,
// or a UDP primitive), the checks that decide whether its module copy is
// elaborated (definition found, recursion, the recursion limit), and the
// parameter value assignments applied to its module copy.
#ifndef TARN_TN_VERILOGINSTANCEBUILDER_H
#define TARN_TN_VERILOGINSTANCEBUILDER_H

template <class T>
class Tn_NodeList;
class Tn_VerilogAncestorIndex;
class Tn_VerilogDeclaration;
class Tn_VerilogElaboration;
class Tn_VerilogModule;
class Tn_VerilogModuleInstance;
class Tn_VerilogNode;
class Tn_VerilogPortConnection;
class Tn_VerilogPrimitive;
class Tn_VerilogScope;
class Tn_VerilogUdpDefn;

class Tn_VerilogInstanceBuilder {
public:
    explicit Tn_VerilogInstanceBuilder(Tn_VerilogElaboration& e) : e_(e) {}

    // The elaborated node for source made in scope (the context's scope):
    // a Tn_VerilogModuleInstance (its Module the module copy, a stub, or null
    // when the definition was not found) or a UDP's Tn_VerilogPrimitive;
    // null after an error that makes no instance. Not added to scope.
    Tn_VerilogNode* create(Tn_VerilogModuleInstance* source, Tn_VerilogScope* scope);

    // The checks of an instance made by create, with the path ending at its
    // scope: true when its module copy is to be elaborated from its source.
    // Otherwise the instance is done (not found and recursion errors; stubs
    // get their parameter assignments here).
    bool admit(Tn_VerilogModuleInstance* inst, const Tn_VerilogAncestorIndex& path);

    // Applies the instance's parameter value assignments to its module copy
    // (named or positional; -G values of top-level instances silently skip
    // parameters a module lacks).
    void overrideParameters(Tn_VerilogModuleInstance* inst);

    // A UDP instance from instance syntax: the primitive, its delays,
    // strength and terminals (0 the output, the others inputs).
    Tn_VerilogPrimitive* udpInstance(Tn_VerilogModuleInstance* source, Tn_VerilogUdpDefn* udp,
                                     Tn_VerilogScope* scope);
    // False after a message when the connections of a UDP instance (or
    // array) name ports.
    static bool checkConnectedByPosition(const Tn_NodeList<Tn_VerilogPortConnection>& connections,
                                         const Tn_VerilogDeclaration* instance);

private:
    Tn_VerilogModuleInstance* moduleInstance(Tn_VerilogModuleInstance* source, Tn_VerilogModule* module,
                                             Tn_VerilogModule* copy, Tn_VerilogScope* scope);
    Tn_VerilogModule* moduleHeader(Tn_VerilogModule* source, Tn_VerilogScope* scope);
    Tn_VerilogModule* stub(Tn_VerilogModuleInstance* source, Tn_VerilogScope* scope);
    // Repeated names among named assignments (stubs have nothing else to check).
    void checkRepeatedNames(Tn_VerilogModuleInstance* inst);

    Tn_VerilogElaboration& e_;
};

#endif
