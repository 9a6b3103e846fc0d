// Timestamp propagation (tarn+timestamp+enable): a module copy depends on
// the module copies its parameter values, defparams and hierarchical names
// come from; every copy ends with the largest timestamp of what it depends
// on, directly or not. Dependencies form a graph whose strongly connected
// components share one value (tarn+timestamp+debug prints the graphs and
// the values).
#ifndef TARN_TN_VERILOGTIMESTAMPPROPAGATOR_H
#define TARN_TN_VERILOGTIMESTAMPPROPAGATOR_H

#include <cstddef>
#include <vector>

class Tn_VerilogDesign;
class Tn_VerilogModule;

class Tn_VerilogTimestampPropagator {
public:
    static void propagate(Tn_VerilogDesign& design, bool debug);

    // The graph: module copies and edges between them (from a module to one
    // it depends on), by index.
    struct Graph {
        std::vector<Tn_VerilogModule*> modules;
        std::vector<std::vector<size_t>> edges;
    };
    // Strongly connected components, each a list of vertices; the list is
    // in topological order of the component graph (a component before those
    // its edges lead to).
    static std::vector<std::vector<size_t>> components(const Graph& g);
};

#endif
