// The first deferred pass for instance arrays: an array of module
// instances becomes one module instance per index of its range (each
// elaborated as a single instance is), an array of gates or of UDP
// instances one primitive per index. The size is held against the budget
// before any element is made.
#ifndef TARN_TN_VERILOGARRAYEXPANDER_H
#define TARN_TN_VERILOGARRAYEXPANDER_H

#include <cstdint>
#include <vector>

class Tn_VerilogConcurrentRegion;
class Tn_VerilogElaboration;
class Tn_VerilogExpression;
class Tn_VerilogModuleArray;
class Tn_VerilogNode;
class Tn_VerilogPrimitive;
class Tn_VerilogPrimitiveArray;
class Tn_VerilogRange;
class Tn_VerilogScopeBuilder;
class Tn_VerilogTermConnection;
class Tn_VerilogUdpDefn;

class Tn_VerilogArrayExpander {
public:
    Tn_VerilogArrayExpander(Tn_VerilogElaboration& e, Tn_VerilogScopeBuilder& builder) : e_(e), builder_(builder) {}

    // The elaborated array for source in scope (the builder's path ends at scope).
    void expand(Tn_VerilogModuleArray* source, Tn_VerilogConcurrentRegion* scope);
    void expand(Tn_VerilogPrimitiveArray* source, Tn_VerilogConcurrentRegion* scope);

private:
    // The bounds of a copied range evaluated in scope; false after the
    // range's own messages, or when the budget cannot hold the elements.
    bool bounds(Tn_VerilogRange* range, Tn_VerilogConcurrentRegion* scope, const Tn_VerilogNode* where,
                int32_t& left, int32_t& right);
    // A module array whose definition is a UDP: an array of UDP instances.
    void expandUdp(Tn_VerilogModuleArray* source, Tn_VerilogUdpDefn* udp, Tn_VerilogConcurrentRegion* scope);
    // Each terminal connection of an array of n elements, checked in the
    // array's scope (legal for its direction, 1 or n bits wide): what the
    // elements take their bits of, null for a connection that failed (its
    // message is enough) or is empty.
    std::vector<Tn_VerilogExpression*> checkTerminals(Tn_VerilogPrimitiveArray* array, uint32_t n);
    bool checkTerminal(Tn_VerilogPrimitiveArray* array, Tn_VerilogTermConnection* t, uint32_t n);
    // Element k of n (list order) of a primitive array takes its slice of
    // each terminal connection of the array: a 1-bit connection whole, an
    // n-bit one its bit (the first element the most significant).
    void distribute(Tn_VerilogPrimitiveArray* array, Tn_VerilogPrimitive* element, uint32_t k, uint32_t n,
                    const std::vector<Tn_VerilogExpression*>& sources);

    Tn_VerilogElaboration& e_;
    Tn_VerilogScopeBuilder& builder_;
};

#endif
