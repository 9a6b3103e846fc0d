// A design unit to own the nodes a test makes through its factory.
#ifndef TARN_TESTS_NODEUNIT_H
#define TARN_TESTS_NODEUNIT_H

#include "options/tn_verilogoptions.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilognodefactory.h"

struct NodeUnit {
    Tn_VerilogOptions options;
    Tn_VerilogDesignUnit unit{"work", "u", options};
    Tn_VerilogNodeFactory& f = unit.factory();
};

#endif
