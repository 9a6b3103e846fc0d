// Behaviour: continuous assignments, initial and always processes, and the
// procedural statements. Fields and bases come from tn_verilognodes.def
// (TN_NODE_BODY). The checks of each statement's own operands are
// implemented in verilog/check/tn_verilogstatement.cpp.
#ifndef TARN_TN_VERILOGSTATEMENTS_H
#define TARN_TN_VERILOGSTATEMENTS_H

#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogtype.h"

// The checks below take the context only by reference, so a forward declaration is enough here.
class Tn_VerilogElabContext;

// A continuous assignment sits beside the processes rather than under Tn_VerilogStatement, so
// handling written for the statement base does not reach it.
class Tn_VerilogContAssign : public Tn_VerilogAttributedNode {
    TN_NODE_BODY(ContAssign)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

// Initial and always processes share this base and declare no check of their own here, so a call
// on them reaches whatever check their bases provide.
class Tn_VerilogProcess : public Tn_VerilogAttributedNode { TN_NODE_BODY(Process) };
class Tn_VerilogInitial : public Tn_VerilogProcess { TN_NODE_BODY(Initial) };
class Tn_VerilogAlways : public Tn_VerilogProcess { TN_NODE_BODY(Always) };

// Base of every procedural statement in this header; a visitor that handles only this class still
// sees each class below, because each default visit calls the visit of the direct base.
class Tn_VerilogStatement : public Tn_VerilogAttributedNode { TN_NODE_BODY(Statement) };
// Assignment kinds branch by what they carry: blocking and non-blocking assignments sit under
// TimedAssign, Assign and Force derive from SourcedAssign directly, and Deassign and Release from
// Assignment alone, so code written for one of these bases covers exactly the classes below it.
class Tn_VerilogAssignment : public Tn_VerilogStatement { TN_NODE_BODY(Assignment) };
class Tn_VerilogSourcedAssign : public Tn_VerilogAssignment { TN_NODE_BODY(SourcedAssign) };
class Tn_VerilogTimedAssign : public Tn_VerilogSourcedAssign { TN_NODE_BODY(TimedAssign) };
class Tn_VerilogBlockingAssign : public Tn_VerilogTimedAssign {
    TN_NODE_BODY(BlockingAssign)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogNonBlockingAssign : public Tn_VerilogTimedAssign {
    TN_NODE_BODY(NonBlockingAssign)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogAssign : public Tn_VerilogSourcedAssign {
    TN_NODE_BODY(Assign)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogForce : public Tn_VerilogSourcedAssign {
    TN_NODE_BODY(Force)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogDeassign : public Tn_VerilogAssignment {
    TN_NODE_BODY(Deassign)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogRelease : public Tn_VerilogAssignment {
    TN_NODE_BODY(Release)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

// Named and unnamed blocks are siblings, not base and derived, so handling one does not cover the
// other; neither declares a check here.
class Tn_VerilogBlockStatement : public Tn_VerilogStatement { TN_NODE_BODY(BlockStatement) };
class Tn_VerilogNamedBlockStatement : public Tn_VerilogStatement { TN_NODE_BODY(NamedBlockStatement) };

class Tn_VerilogEventTrigger : public Tn_VerilogStatement {
    TN_NODE_BODY(EventTrigger)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogIf : public Tn_VerilogStatement {
    TN_NODE_BODY(If)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

// For, repeat, wait and while derive from ConditionalLoop, each with its own check, while forever
// derives from Loop directly and declares none.
class Tn_VerilogLoop : public Tn_VerilogStatement { TN_NODE_BODY(Loop) };
class Tn_VerilogConditionalLoop : public Tn_VerilogLoop { TN_NODE_BODY(ConditionalLoop) };
class Tn_VerilogFor : public Tn_VerilogConditionalLoop {
    TN_NODE_BODY(For)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogRepeat : public Tn_VerilogConditionalLoop {
    TN_NODE_BODY(Repeat)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogWait : public Tn_VerilogConditionalLoop {
    TN_NODE_BODY(Wait)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogWhile : public Tn_VerilogConditionalLoop {
    TN_NODE_BODY(While)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogForever : public Tn_VerilogLoop { TN_NODE_BODY(Forever) };

// A case statement and each of its items are both statements, and each overrides check.
class Tn_VerilogCase : public Tn_VerilogStatement {
    TN_NODE_BODY(Case)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogCaseItem : public Tn_VerilogStatement {
    TN_NODE_BODY(CaseItem)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

// Delay, event and repeat controls share TimingControl; Tn_VerilogRepeatControl is a class apart
// from the Tn_VerilogRepeat loop above, and each has its own check.
class Tn_VerilogTimingControl : public Tn_VerilogStatement { TN_NODE_BODY(TimingControl) };
class Tn_VerilogDelayControl : public Tn_VerilogTimingControl {
    TN_NODE_BODY(DelayControl)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogEventControl : public Tn_VerilogTimingControl {
    TN_NODE_BODY(EventControl)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogRepeatControl : public Tn_VerilogTimingControl {
    TN_NODE_BODY(RepeatControl)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogDisable : public Tn_VerilogStatement {
    TN_NODE_BODY(Disable)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

// System and user task calls share TaskCall, which declares no check itself; each kind overrides
// check on its own.
class Tn_VerilogTaskCall : public Tn_VerilogStatement { TN_NODE_BODY(TaskCall) };
class Tn_VerilogSystemTaskCall : public Tn_VerilogTaskCall {
    TN_NODE_BODY(SystemTaskCall)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};
class Tn_VerilogUserTaskCall : public Tn_VerilogTaskCall {
    TN_NODE_BODY(UserTaskCall)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogNullStatement : public Tn_VerilogStatement { TN_NODE_BODY(NullStatement) };

#endif
