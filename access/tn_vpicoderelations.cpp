// Relation rows of processes, statements, expressions, primitives, UDPs,
// specify items and generate statements.
//
// Where a relation leads into a scope of its own (a task or function body,
// a named block, a UDP definition, a generate scope), what is reached is
// seen from that scope, so that vpiScope of a statement is the block,
// task or function it is written in; everything else is seen from the
// handle's own scope. A relation whose target is absent (an if without
// else, a delay control without statement, a default case item's
// expressions) yields null or an empty iterator without error.
//
// Generate statements (the extension numbers):
//   tnVpiGenerateItem (1019)      if: the then item; case item: its item;
//                                 for: the generate scope array it unrolled
//   tnVpiElseGenerateItem (1020)  if: the else item
//   tnVpiForInitAssign (1021)     for: the initial genvar assignment
//   tnVpiForIncAssign (1022)      for: the increment assignment
//   tnVpiGenVar (1016)            for: the genvar it steps
// A branch that elaboration did not choose is absent (null).
#include "access/tn_vpicoderelations.h"

#include <initializer_list>

#include "access/tn_vpiiterators.h"

namespace {

typedef Tn_VpiNodeHandle_Handle H;
typedef Tn_VpiNodeHandle_Iterate I;
const int32_t kAny = Tn_VpiNodeQuery::kAnyNumber;

// A node list seen from another scope than the query's.
template <class T>
Tn_VpiIteratorPtr listIn(const Tn_NodeList<T>& list, const Tn_VpiNodeQuery& q, Tn_VerilogScope* scope) {
    Tn_VpiItrOrigin origin(q);
    origin.scope = scope;
    return Tn_VpiIteratorPtr(new Tn_VpiListItr<T>(list, origin));
}

// The present ones of a few single children (operands kept in fields of
// their own, a path's one data term ...), in the order given.
Tn_VpiIteratorPtr some(const Tn_VpiNodeQuery& q, std::initializer_list<Tn_VerilogNode*> nodes) {
    std::vector<Tn_VpiHandlePtr> handles;
    for (Tn_VerilogNode* n : nodes)
        if (n) handles.push_back(q.handleTo(n));
    return Tn_VpiIteratorPtr(new Tn_VpiHandleItr(std::move(handles)));
}

// A declaration reached from code (the function a call calls, the event a
// trigger triggers) is seen from the scope that declares it, as when it is
// found by name there.
Tn_VpiHandlePtr declared(const Tn_VpiNodeQuery& q, Tn_VerilogDeclaration* d) {
    if (!d) return Tn_VpiHandlePtr();
    return q.handleTo(d, d->Parent ? d->Parent.get() : q.scope);
}

Tn_VerilogDeclaration* objectOf(const Tn_VerilogExpression* e) { return e ? e->object() : nullptr; }

// The ranges declared for the object a name refers to: an array's
// dimensions, left to right, then its vector range.
Tn_VpiIteratorPtr rangesOf(const Tn_VpiNodeQuery& q, const Tn_VerilogName& name) {
    std::vector<Tn_VpiHandlePtr> handles;
    Tn_VerilogDeclaration* d = name.declaration();
    if (Tn_VerilogArrayVar* a = Tn_VerilogNode::cast<Tn_VerilogArrayVar>(d))
        for (Tn_VerilogRange* r : a->Range)
            if (r) handles.push_back(q.handleTo(r));
    Tn_VerilogRange* vector = nullptr;
    if (Tn_VerilogIODeclaration* io = Tn_VerilogNode::cast<Tn_VerilogIODeclaration>(d))
        vector = io->effectiveRange();
    else if (Tn_VerilogParameter* p = Tn_VerilogNode::cast<Tn_VerilogParameter>(d))
        vector = p->Range;
    else if (Tn_VerilogSpecParam* s = Tn_VerilogNode::cast<Tn_VerilogSpecParam>(d))
        vector = s->Range;
    else if (Tn_VerilogObject* o = Tn_VerilogNode::cast<Tn_VerilogObject>(d))
        if (Tn_VerilogSignal* sig = Tn_VerilogNode::cast<Tn_VerilogSignal>(o->typeDef())) vector = sig->Range;
    if (vector) handles.push_back(q.handleTo(vector));
    return Tn_VpiIteratorPtr(new Tn_VpiHandleItr(std::move(handles)));
}

// The expression the options' delay selection takes of a min:typ:max.
Tn_VerilogExpression* selected(const Tn_VerilogMinTypMaxOp& n, const Tn_VpiNodeQuery& q) {
    switch (q.delaySelection()) {
    case 0: return n.MinOperand;
    case 2: return n.MaxOperand;
    default: return n.TypOperand;
    }
}

// The timing control of a timed assignment when it is of class C.
template <class C>
Tn_VerilogNode* controlOf(const Tn_VerilogTimedAssign& n) {
    return Tn_VerilogNode::cast<C>(n.TimingControl.get());
}

const Tn_VpiRow<H> kHandle[] = {
    // Procedures, processes, UDP definitions, primitives.
    TN_VPI_ONE(Procedure, vpiStmt, n.Statement.get(), &n),
    TN_VPI_ONE(Process, vpiStmt, n.Statement.get()),
    TN_VPI_ONE(UdpDefn, vpiInitial, n.Initial.get(), &n),
    TN_VPI_ONE(Primitive, vpiUdpDefn, n.UdpDefn.get(), n.UdpDefn.get()),
    TN_VPI_ONE(Primitive, vpiDelay, n.Delay.get()),
    TN_VPI_ONE(Primitive, vpiIndex, n.Index.get()),
    TN_VPI_ONE(ContAssign, vpiLhs, n.Target.get()),
    TN_VPI_ONE(ContAssign, vpiRhs, n.Source.get()),
    TN_VPI_ONE(ContAssign, vpiDelay, n.Delay.get()),
    TN_VPI_ONE(DefParam, vpiLhs, n.Target.get()),
    TN_VPI_ONE(DefParam, vpiRhs, n.Source.get()),

    // Selects and calls.
    TN_VPI_ONE(BitSelect, vpiIndex, n.Index.get()),
    TN_VPI_ONE(BitSelect, vpiParent, n.Operand.get()),
    // One index: the first (a word of a multi-dimensional array has one per
    // dimension, all of them by iteration).
    TN_VPI_ONE(WordSelect, vpiIndex, n.Index.empty() ? nullptr : n.Index[0]),
    TN_VPI_ONE(WordSelect, vpiParent, n.Operand.get()),
    TN_VPI_ONE(PartSelect, vpiLeftRange, n.Msb.get()),
    TN_VPI_ONE(PartSelect, vpiRightRange, n.Lsb.get()),
    TN_VPI_ONE(PartSelect, vpiParent, n.Operand.get()),
    TN_VPI_ONE(IndexedPartSelect, vpiParent, n.Operand.get()),
    TN_VPI_ONE(IndexedPartSelect, tnVpiBaseExpr, n.Base.get()),
    TN_VPI_ONE(IndexedPartSelect, tnVpiWidthExpr, n.Width.get()),
    TN_VPI_ROW(H, UserFunctionCall, vpiFunction, q.result = declared(q, objectOf(n.Name)); return true;),
    TN_VPI_ROW(H, UserTaskCall, vpiTask, q.result = declared(q, objectOf(n.Name)); return true;),
    TN_VPI_ROW(H, MinTypMaxOp, kAny, return tnVpiForward(tnVpiHandleTable(), q, selected(n, q));),

    // Statements. Every assignment has its left side, those with a source
    // their right side, and a timed one its intra-assignment control.
    TN_VPI_ONE(Assignment, vpiLhs, n.Target.get()),
    TN_VPI_ONE(SourcedAssign, vpiRhs, n.Source.get()),
    TN_VPI_ONE(TimedAssign, vpiDelayControl, controlOf<Tn_VerilogDelayControl>(n)),
    TN_VPI_ONE(TimedAssign, vpiEventControl, controlOf<Tn_VerilogEventControl>(n)),
    TN_VPI_ONE(TimedAssign, vpiRepeatControl, controlOf<Tn_VerilogRepeatControl>(n)),
    TN_VPI_ROW(H, NamedBlockStatement, kAny, return tnVpiForward(tnVpiHandleTable(), q, n.Block.get(), n.Block.get());),
    TN_VPI_ROW(H, EventTrigger, vpiNamedEvent, q.result = declared(q, objectOf(n.Operand)); return true;),
    TN_VPI_ONE(If, vpiCondition, n.Condition.get()),
    TN_VPI_ONE(If, vpiStmt, n.TrueStatement.get()),
    TN_VPI_ONE(If, vpiElseStmt, n.FalseStatement.get()),
    TN_VPI_ONE(Loop, vpiStmt, n.Statement.get()),
    TN_VPI_ONE(ConditionalLoop, vpiCondition, n.Condition.get()),
    TN_VPI_ONE(For, vpiForInitStmt, n.Initializer.get()),
    TN_VPI_ONE(For, vpiForIncStmt, n.Incrementor.get()),
    TN_VPI_ONE(Case, vpiCondition, n.Selector.get()),
    TN_VPI_ONE(CaseItem, vpiStmt, n.Statement.get()),
    TN_VPI_ONE(DelayControl, vpiDelay, n.Delay.get()),
    TN_VPI_ONE(DelayControl, vpiStmt, n.Statement.get()),
    TN_VPI_ONE(EventControl, vpiCondition, n.Event.get()),
    TN_VPI_ONE(EventControl, vpiStmt, n.Statement.get()),
    TN_VPI_ONE(RepeatControl, vpiEventControl, n.Event.get()),
    TN_VPI_ONE(RepeatControl, vpiExpr, n.Count.get()),
    TN_VPI_ONE(Disable, vpiExpr, n.Name.get()),

    // Connections.
    TN_VPI_ONE(PortConnection, vpiRhs, n.Value.get()),
    TN_VPI_ONE(ParamAssignment, vpiRhs, n.Value.get()),
    TN_VPI_ONE(TermConnection, vpiExpr, n.Value.get()),

    // Specify items. A timing check also reaches its terms, its limits (as
    // one list) and its notifier.
    TN_VPI_ONE(Path, vpiCondition, n.Condition.get()),
    TN_VPI_ONE(Path, vpiDelay, n.Delay.get()),
    TN_VPI_ONE(PathTerm, vpiExpr, n.Expression.get()),
    TN_VPI_ONE(TchkTerm, vpiCondition, n.Condition.get()),
    TN_VPI_ONE(TchkTerm, vpiExpr, n.Expression.get()),
    TN_VPI_ONE(Tchk, vpiTchkRefTerm, n.Reference.get()),
    TN_VPI_ONE(Tchk, vpiTchkDataTerm, n.Data.get()),
    TN_VPI_ONE(Tchk, vpiTchkNotifier, n.Notifier.get()),
    TN_VPI_ONE(Tchk, vpiDelay, n.Delay.get()),

    // Generate statements.
    TN_VPI_ONE(GenerateIf, vpiCondition, n.Condition.get()),
    TN_VPI_ONE(GenerateIf, tnVpiGenerateItem, n.TrueStatement.get()),
    TN_VPI_ONE(GenerateIf, tnVpiElseGenerateItem, n.FalseStatement.get()),
    TN_VPI_ONE(GenerateCase, vpiCondition, n.Selector.get()),
    TN_VPI_ONE(GenerateCaseItem, tnVpiGenerateItem, n.Statement.get()),
    TN_VPI_ONE(GenerateFor, vpiCondition, n.Condition.get()),
    TN_VPI_ROW(H, GenerateFor, tnVpiGenVar, q.result = declared(q, objectOf(n.Index)); return true;),
    TN_VPI_ONE(GenerateFor, tnVpiGenerateItem, n.GenerateArray.get()),
    TN_VPI_ONE(GenerateFor, tnVpiForInitAssign, n.Initializer.get()),
    TN_VPI_ONE(GenerateFor, tnVpiForIncAssign, n.Incrementor.get()),
    TN_VPI_ROW(H, GenerateBlock, kAny,
               return tnVpiForward(tnVpiHandleTable(), q, n.Generate.get(), n.Generate.get());),
};

const Tn_VpiRow<I> kIterate[] = {
    TN_VPI_ROW(I, Block, vpiStmt, q.result = listIn(n.Statement, q, &n); return true;),
    TN_VPI_MANY(BlockStatement, vpiStmt, n.Statement),
    TN_VPI_ROW(I, NamedBlockStatement, kAny, return tnVpiForward(tnVpiIterateTable(), q, n.Block.get(), n.Block.get());),
    TN_VPI_ROW(I, UdpDefn, vpiTableEntry, q.result = listIn(n.TableEntry, q, &n); return true;),
    TN_VPI_MANY(Primitive, vpiPrimTerm, n.Terminal),

    // Operands, in the order written (a replication's count first).
    TN_VPI_ROW(I, UnaryEventOp, vpiOperand, q.result = some(q, {n.Operand.get()}); return true;),
    TN_VPI_MANY(EventOrOp, vpiOperand, n.Operand),
    TN_VPI_ROW(I, Operation, vpiOperand, q.result = some(q, {}); return true;),
    TN_VPI_ROW(I, UnaryOp, vpiOperand, q.result = some(q, {n.Operand.get()}); return true;),
    TN_VPI_ROW(I, BinaryOp, vpiOperand, q.result = some(q, {n.LOperand.get(), n.ROperand.get()}); return true;),
    TN_VPI_MANY(ConcatOp, vpiOperand, n.Operand),
    TN_VPI_ROW(I, MultipleConcatOp, vpiOperand, q.result = Tn_VpiIteratorPtr(new Tn_VpiIteratorItr(
                                                    {some(q, {n.Count.get()}), tnVpiListIterator(n.Operand, q)}));
               return true;),
    TN_VPI_ROW(I, ConditionalOp, vpiOperand,
               q.result = some(q, {n.Condition.get(), n.TrueOperand.get(), n.FalseOperand.get()});
               return true;),
    TN_VPI_ROW(I, MinTypMaxOp, kAny, return tnVpiForward(tnVpiIterateTable(), q, selected(n, q));),
    TN_VPI_MANY(ListOp, vpiOperand, n.Operand),
    TN_VPI_ROW(I, Delay, vpiOperand, q.result = some(q, {n.Delay1.get(), n.Delay2.get(), n.Delay3.get()}); return true;),

    TN_VPI_ROW(I, Name, vpiRange, q.result = rangesOf(q, n); return true;),
    TN_VPI_MANY(WordSelect, vpiIndex, n.Index),
    TN_VPI_MANY(FunctionCall, vpiArgument, n.Param),
    TN_VPI_MANY(TaskCall, vpiArgument, n.Param),

    TN_VPI_MANY(Case, vpiCaseItem, n.CaseItem),
    TN_VPI_MANY(CaseItem, vpiExpr, n.Expression),

    TN_VPI_MANY(Tchk, vpiExpr, n.Expression),
    TN_VPI_MANY(Path, vpiModPathIn, n.Input),
    TN_VPI_MANY(Path, vpiModPathOut, n.Output),
    TN_VPI_ROW(I, Path, vpiModDataPathIn, q.result = some(q, {n.Data.get()}); return true;),
    TN_VPI_MANY(PulseControl, vpiModPathOut, n.Output),

    TN_VPI_MANY(GenerateCase, tnVpiGenerateCaseItem, n.CaseItem),
    TN_VPI_MANY(GenerateCaseItem, vpiExpr, n.Expression),
    TN_VPI_ROW(I, GenerateBlock, kAny,
               return tnVpiForward(tnVpiIterateTable(), q, n.Generate.get(), n.Generate.get());),
};

}  // namespace

Tn_VpiTable<H>::Part tnVpiCodeHandleRows() { return kHandle; }
Tn_VpiTable<I>::Part tnVpiCodeIterateRows() { return kIterate; }
