// netstats: compiles the Verilog command line it is given and prints, for
// each module instance of the elaborated hierarchy, its full name and how
// many nets, regs, ports, processes and continuous assignments it holds;
// then the nets nothing drives and the nets nothing reads.
//
// It uses only Tarn's installed headers: the compiler object, the root
// design-access object, handles, iterators and the numbered properties.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <tarn/tn_vci.h>
#include <tarn/tn_vpi.h>

namespace {

// Walks the module instances of an elaborated design and, for each one, fills read_ and driven_
// with the full names of the objects its assignments, processes, ports, child connections and gate
// terminals read or drive, then prints its counts and the nets missing from either set.
class NetStats {
public:
    explicit NetStats(Tn_Vpi& vpi) : vpi_(vpi) {}

    // Depth first over module instances (instance arrays: their elements).
    void run() {
        // Starts from the top-level modules (iterated with no reference); taking the front and
        // inserting children at the front gives a pre-order depth-first walk, children in
        // iteration order.
        std::vector<Tn_VpiHandlePtr> stack = all(vpiModule, Tn_VpiHandlePtr());
        while (!stack.empty()) {
            Tn_VpiHandlePtr m = stack.front();
            stack.erase(stack.begin());
            std::vector<Tn_VpiHandlePtr> children = instancesOf(m);
            stack.insert(stack.begin(), children.begin(), children.end());
            // Children are already queued, so report's own call of instancesOf repeats that
            // iteration for the connections below.
            report(m);
        }
    }

private:
    // Collects every handle an iteration yields from ref, or from the design root when ref is
    // null.
    std::vector<Tn_VpiHandlePtr> all(int32_t type, const Tn_VpiHandlePtr& ref) {
        std::vector<Tn_VpiHandlePtr> out;
        Tn_VpiIteratorPtr it = ref ? vpi_.iterate(type, ref) : vpi_.iterate(type);
        while (Tn_VpiHandlePtr h = vpi_.scan(it)) out.push_back(h);
        return out;
    }

    // The module instances directly below a scope, through generate scopes and arrays.
    std::vector<Tn_VpiHandlePtr> instancesOf(const Tn_VpiHandlePtr& scope) {
        // Instances inside generate scopes, nested to any depth, are returned as if directly below
        // scope, since generate scopes are not themselves reported.
        std::vector<Tn_VpiHandlePtr> out = all(vpiModule, scope);
        for (const Tn_VpiHandlePtr& a : all(vpiModuleArray, scope))
            for (const Tn_VpiHandlePtr& e : all(vpiModule, a)) out.push_back(e);
        for (const Tn_VpiHandlePtr& g : generateScopes(scope))
            for (const Tn_VpiHandlePtr& m : instancesOf(g)) out.push_back(m);
        return out;
    }

    // Includes the elements of generate scope arrays alongside plain generate scopes.
    std::vector<Tn_VpiHandlePtr> generateScopes(const Tn_VpiHandlePtr& scope) {
        std::vector<Tn_VpiHandlePtr> out = all(tnVpiGenerateScope, scope);
        for (const Tn_VpiHandlePtr& a : all(tnVpiGenerateScopeArray, scope))
            for (const Tn_VpiHandlePtr& g : all(tnVpiGenerateScope, a)) out.push_back(g);
        return out;
    }

    // A null string becomes empty, so objects without a name all share the key "" in the sets.
    std::string str(int32_t property, const Tn_VpiHandlePtr& h) {
        const char* s = vpi_.get_str(property, h);
        return s ? s : "";
    }

    // Records the nets an expression reads. A name in an expression answers
    // as the object it names; selects read their indices too.
    void reads(const Tn_VpiHandlePtr& e) {
        // Every recursive call passes relation handles straight through; a null one ends here, so
        // relations an object lacks are harmless.
        if (!e) return;
        switch (vpi_.get_int(vpiType, e)) {
        case vpiNet:
        case vpiReg:
        case vpiIntegerVar:
        case vpiTimeVar:
        // Keyed by full name so the names match those report looks up for its nets.
        case vpiRealVar: read_.insert(str(vpiFullName, e)); break;
        case vpiPartSelect:
        case vpiBitSelect:
        case tnVpiIndexedPartSelect:
            // The selected object is read as a whole, along with any index, range bounds or base
            // expression the select has.
            reads(vpi_.handle(vpiParent, e));
            reads(vpi_.handle(vpiIndex, e));
            reads(vpi_.handle(vpiLeftRange, e));
            reads(vpi_.handle(vpiRightRange, e));
            reads(vpi_.handle(tnVpiBaseExpr, e));
            break;
        case vpiOperation:
            for (const Tn_VpiHandlePtr& o : all(vpiOperand, e)) reads(o);
            break;
        case vpiFuncCall:
        case vpiSysFuncCall:
            for (const Tn_VpiHandlePtr& a : all(vpiArgument, e)) reads(a);
            break;
        default: break;
        }
    }

    // Records the nets a target drives (and the indices it reads).
    void drives(const Tn_VpiHandlePtr& target) {
        // Only nets and regs count as driven; a variable of another type on the left is ignored.
        if (!target) return;
        switch (vpi_.get_int(vpiType, target)) {
        case vpiNet:
        case vpiReg: driven_.insert(str(vpiFullName, target)); break;
        case vpiPartSelect:
        case vpiBitSelect:
        case tnVpiIndexedPartSelect:
            drives(vpi_.handle(vpiParent, target));
            // A select target drives its parent object while its index and base expression are
            // only read.
            reads(vpi_.handle(vpiIndex, target));
            reads(vpi_.handle(tnVpiBaseExpr, target));
            break;
        case vpiOperation:  // a concatenation of targets
            for (const Tn_VpiHandlePtr& o : all(vpiOperand, target)) drives(o);
            break;
        default: break;
        }
    }

    // Walks a statement tree: assignments and forces drive their left side and read their right,
    // compound statements recurse into their parts, conditions are read.
    void statement(const Tn_VpiHandlePtr& s) {
        if (!s) return;
        switch (vpi_.get_int(vpiType, s)) {
        case vpiAssignment:
        case vpiAssignStmt:
        case vpiForce:
            drives(vpi_.handle(vpiLhs, s));
            reads(vpi_.handle(vpiRhs, s));
            break;
        case vpiBegin:
        case vpiFork:
        case vpiNamedBegin:
        case vpiNamedFork:
            for (const Tn_VpiHandlePtr& c : all(vpiStmt, s)) statement(c);
            break;
        case vpiIf:
        case vpiIfElse:
            reads(vpi_.handle(vpiCondition, s));
            statement(vpi_.handle(vpiStmt, s));
            statement(vpi_.handle(vpiElseStmt, s));
            break;
        case vpiCase:
            reads(vpi_.handle(vpiCondition, s));
            for (const Tn_VpiHandlePtr& item : all(vpiCaseItem, s)) {
                for (const Tn_VpiHandlePtr& e : all(vpiExpr, item)) reads(e);
                statement(vpi_.handle(vpiStmt, item));
            }
            break;
        case vpiFor:
            // A for loop's initial and increment steps are statements, so their assignments record
            // drives and reads.
            statement(vpi_.handle(vpiForInitStmt, s));
            statement(vpi_.handle(vpiForIncStmt, s));
            reads(vpi_.handle(vpiCondition, s));
            statement(vpi_.handle(vpiStmt, s));
            break;
        case vpiWhile:
        case vpiRepeat:
        case vpiWait:
            reads(vpi_.handle(vpiCondition, s));
            statement(vpi_.handle(vpiStmt, s));
            break;
        case vpiForever: statement(vpi_.handle(vpiStmt, s)); break;
        case vpiEventControl:
            // The event control's condition goes through events so that edge operators are
            // unwrapped before reading.
            events(vpi_.handle(vpiCondition, s));
            statement(vpi_.handle(vpiStmt, s));
            break;
        case vpiDelayControl: statement(vpi_.handle(vpiStmt, s)); break;
        case vpiTaskCall:
        case vpiSysTaskCall:
            for (const Tn_VpiHandlePtr& a : all(vpiArgument, s)) reads(a);
            break;
        default: break;
        }
    }

    // An event expression: what it reads (posedge clk reads clk).
    void events(const Tn_VpiHandlePtr& e) {
        // Operations (such as posedge clk, or an or of several events) are opened to their
        // operands until a non-operation is reached and read.
        if (e && vpi_.get_int(vpiType, e) == vpiOperation)
            for (const Tn_VpiHandlePtr& o : all(vpiOperand, e)) events(o);
        else
            reads(e);
    }

    void report(const Tn_VpiHandlePtr& m) {
        // Both sets start empty for each instance, so a net counts as driven or read only through
        // this instance's own code and connections.
        read_.clear();
        driven_.clear();
        const std::vector<Tn_VpiHandlePtr> nets = all(vpiNet, m), ports = all(vpiPort, m);
        const std::vector<Tn_VpiHandlePtr> processes = all(vpiProcess, m), assigns = all(vpiContAssign, m);
        for (const Tn_VpiHandlePtr& a : assigns) {
            drives(vpi_.handle(vpiLhs, a));
            reads(vpi_.handle(vpiRhs, a));
        }
        for (const Tn_VpiHandlePtr& p : processes) statement(vpi_.handle(vpiStmt, p));
        // Ports: inputs are driven from outside, outputs read outside.
        for (const Tn_VpiHandlePtr& p : ports) {
            // The low connection lies inside this instance: an input is driven from outside, an
            // output is read outside.
            const int32_t dir = vpi_.get_int(vpiDirection, p);
            Tn_VpiHandlePtr low = vpi_.handle(vpiLowConn, p);
            if (dir == vpiInput || dir == vpiInout) drives(low);
            if (dir == vpiOutput || dir == vpiInout) reads(low);
        }
        // Connections to the ports of the instances below.
        for (const Tn_VpiHandlePtr& child : instancesOf(m))
            for (const Tn_VpiHandlePtr& p : all(vpiPort, child)) {
                const int32_t dir = vpi_.get_int(vpiDirection, p);
                // The high connection lies in this instance: a child's output drives it and a
                // child's input reads it.
                Tn_VpiHandlePtr high = vpi_.handle(vpiHighConn, p);
                if (dir == vpiOutput || dir == vpiInout) drives(high);
                if (dir == vpiInput || dir == vpiInout) reads(high);
            }
        // Gate terminals: the first terminal of a gate is its output.
        for (const Tn_VpiHandlePtr& g : all(vpiPrimitive, m))
            for (const Tn_VpiHandlePtr& t : all(vpiPrimTerm, g)) {
                // Each gate terminal's direction decides whether its expression is driven or read.
                const int32_t dir = vpi_.get_int(vpiDirection, t);
                Tn_VpiHandlePtr e = vpi_.handle(vpiExpr, t);
                if (dir == vpiOutput || dir == vpiInout) drives(e);
                if (dir == vpiInput || dir == vpiInout) reads(e);
            }
        std::printf("%s (%s): %zu nets, %zu regs, %zu ports, %zu processes, %zu continuous assignments\n",
                    str(vpiFullName, m).c_str(), str(vpiDefName, m).c_str(), nets.size(), all(vpiReg, m).size(),
                    ports.size(), processes.size(), assigns.size());
        for (const Tn_VpiHandlePtr& n : nets) {
            const std::string name = str(vpiFullName, n);
            // Supply nets are never reported undriven, but an unread supply net is still reported
            // unused; a net can appear in both lines.
            const bool supply = vpi_.get_int(vpiNetType, n) == vpiSupply0 || vpi_.get_int(vpiNetType, n) == vpiSupply1;
            if (!supply && !driven_.count(name)) std::printf("  undriven net %s\n", name.c_str());
            if (!read_.count(name)) std::printf("  unused net %s\n", name.c_str());
        }
    }

    Tn_Vpi& vpi_;
    std::set<std::string> read_, driven_;
};

}  // namespace

// Passes the whole command line to the compiler and returns 1 when nothing was built or the design
// has errors.
int main(int argc, char** argv) {
    Tn_VciPtr compiler = Tn_Vci::create_compiler();
    Tn_VpiPtr design = compiler->compile(argc, argv);
    if (!design || design->error_count() > 0) return 1;
    NetStats(*design).run();
    return 0;
}
