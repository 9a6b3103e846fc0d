// Slices of a connection written on an instance array, one per element:
// bits hi down to lo (offsets from the least significant bit) as an
// expression of the array's scope. Names and constant part-selects become
// part-selects, concatenations concatenations of slices, constants their
// bits. An input that is none of these is first driven onto a net of the
// array by a continuous assignment, and that net is sliced.
#ifndef TARN_TN_VERILOGCONNECTIONSLICER_H
#define TARN_TN_VERILOGCONNECTIONSLICER_H

#include <cstdint>

class Tn_VerilogElaboration;
class Tn_VerilogExpression;
class Tn_VerilogInstanceArray;

class Tn_VerilogConnectionSlicer {
public:
    // position: the connection's place among the array's (names the net).
    Tn_VerilogConnectionSlicer(Tn_VerilogElaboration& e, Tn_VerilogInstanceArray* array, int32_t position)
        : e_(e), array_(array), position_(position) {}

    // Null when e is not one of the forms that slice.
    Tn_VerilogExpression* slice(Tn_VerilogExpression* e, uint32_t hi, uint32_t lo);
    // A reference to a new net of the array, width bits, driven by e.
    Tn_VerilogExpression* viaNet(Tn_VerilogExpression* e, uint32_t width);

private:
    Tn_VerilogElaboration& e_;
    Tn_VerilogInstanceArray* array_;
    int32_t position_;
};

#endif
