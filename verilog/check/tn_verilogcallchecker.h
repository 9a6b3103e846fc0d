// Checks the arguments of a call against the parameter types of a function
// or task type: counts, directions, optional and empty arguments, the
// ellipses tail. One checker serves system and user functions and tasks;
// only the message texts differ.
#ifndef TARN_TN_VERILOGCALLCHECKER_H
#define TARN_TN_VERILOGCALLCHECKER_H

#include <vector>

#include "tarn/port_stringbase.h"
#include "util/tn_message.h"
#include "verilog/model/tn_verilogtype.h"

class Tn_VerilogElabContext;
class Tn_VerilogExpression;
class Tn_VerilogNode;

class Tn_VerilogCallChecker {
public:
    // The messages of one kind of callee: counts take (location, name),
    // argument messages (location, argument number from 1, [direction word,]
    // name).
    struct Messages {
        Tn_Msg::Id tooMany;
        Tn_Msg::Id tooFew;
        Tn_Msg::Id illegalDirected;  // "... %d (%s) ..."
        Tn_Msg::Id illegal;          // without a direction
        Tn_Msg::Id noDirection;
    };
    static const Messages kSystemFunction;
    static const Messages kUserFunction;
    static const Messages kSystemTask;
    static const Messages kUserTask;

    Tn_VerilogCallChecker(Tn_VerilogElabContext& ctx, const Messages& messages) : ctx_(ctx), messages_(messages) {}

    // Checks arguments (null entries are empty arguments) of call against the
    // parameter types of callee; false when something was reported, or an
    // argument's own check had already failed.
    bool check(const Tn_VerilogNode& call, const Port_String& name, const std::vector<Tn_VerilogExpression*>& arguments,
               const Tn_VerilogType& callee);
    // The same over a call's list of argument nodes.
    template <class List>
    bool check(const Tn_VerilogNode& call, const Port_String& name, const List& arguments,
               const Tn_VerilogType& callee) {
        std::vector<Tn_VerilogExpression*> list;
        for (Tn_VerilogExpression* e : arguments) list.push_back(e);
        return check(call, name, list, callee);
    }

private:
    bool checkArgument(const Tn_VerilogNode& call, const Port_String& name, Tn_VerilogExpression* argument,
                       const Tn_VerilogType& parameter, int number);

    Tn_VerilogElabContext& ctx_;
    const Messages& messages_;
};

#endif
