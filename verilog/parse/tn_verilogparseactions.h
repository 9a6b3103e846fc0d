// The construction hooks of the Verilog grammar: Tn_VerilogGrammar derives
// from this class and calls them from its actions. They build each module
// or UDP as a design unit (nodes made through the unit's factory, token
// texts interned, locations of each construct's first token), keep the
// scope stack and enforce the declaration rules. Every hook is an ordinary
// member function, declared once here and defined in the
// tn_verilogparseactions_*.cpp file of its group; the state they share is
// the Impl (tn_verilogparseactionsimpl.h).
#ifndef TARN_TN_VERILOGPARSEACTIONS_H
#define TARN_TN_VERILOGPARSEACTIONS_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "verilog/parse/tn_veriloggrammarutil.h"

class Tn_VerilogOptions;
class Tn_VerilogDirectiveState;
class Tn_VerilogTokenStreamFilter;
class Tn_VerilogNode;
class Tn_VerilogExpression;
class Tn_VerilogEventExpression;
class Tn_VerilogStatement;
class Tn_VerilogGenerateStatement;
class Tn_VerilogAttributes;
class Tn_VerilogRange;
class Tn_VerilogDelay;
class Tn_VerilogDriveStrength;
class Tn_VerilogTypeDef;
class Tn_VerilogModule;

// A declaration being read: the type part written once, shared by every name
// declared with it (the type definition node is made for the first name).
struct Tn_VerilogDeclSpec {
    enum Kind { NONE, NET, REG, INTEGER, TIME, REAL, REALTIME, EVENT };
    Tn_VerilogTok first;                       // where the declaration starts
    Tn_VerilogAttributes* attributes = nullptr;
    int direction = 0;                         // K_INPUT, K_OUTPUT, K_INOUT or 0
    int kind = NONE;
    int netType = 0;                           // the net keyword's token type
    bool isSigned = false;
    bool ansi = false;                         // a port declaration in a module header
    int grouping = -1;                         // 0 vectored, 1 scalared
    int chargeStrength = -1;                   // 0 small, 1 medium, 2 large
    Tn_VerilogDriveStrength* strength = nullptr;
    Tn_VerilogRange* range = nullptr;
    Tn_VerilogDelay* delay = nullptr;
    Tn_VerilogTypeDef* typeDef = nullptr;
};

// A parameter, localparam or specparam declaration being read.
struct Tn_VerilogParamSpec {
    Tn_VerilogTok first;
    Tn_VerilogAttributes* attributes = nullptr;
    bool local = false;
    bool specparam = false;
    int type = 0;                              // Tn_VerilogDeclSpec kind of integer/real/realtime/time, or 0
    bool isSigned = false;
    Tn_VerilogRange* range = nullptr;
};

// A gate or module instantiation being read (one statement, any number of
// instances).
struct Tn_VerilogInstSpec {
    Tn_VerilogTok first;                       // gate keyword or definition name
    Tn_VerilogAttributes* attributes = nullptr;
    int gateType = 0;                          // gate keyword's token type
    Tn_VerilogDriveStrength* strength = nullptr;
    Tn_VerilogDelay* delay = nullptr;
    size_t paramsBegin = 0;                    // parameter values: a range of the parser's list
    int count = 0;                             // instances made so far
};

class Tn_VerilogParseActions : public Tn_VerilogGrammarUtil {
public:
    // Beyond this depth a node tree (an operator chain, an else-if chain) is
    // refused: later recursive walkers of the tree must not run out of stack.
    static const int kMaxTreeDepth = 10000;
    // Widest based literal made (bits): wider sizes are reported (a wider
    // one would take megabytes, and a decimal one quadratic time, to build).
    static const uint32_t kMaxLiteralWidth = 1u << 20;

    ~Tn_VerilogParseActions() override;
    Tn_VerilogParseActions(const Tn_VerilogParseActions&) = delete;
    Tn_VerilogParseActions& operator=(const Tn_VerilogParseActions&) = delete;

    // The parser's state (tn_verilogparseactionsimpl.h).
    struct Impl;

protected:
    // The generated grammar's constructors take no state: the parser makes
    // it with makeState() before the first parse.
    Tn_VerilogParseActions();
    void makeState(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives,
                   Tn_VerilogTokenStreamFilter& filter);
    Impl& impl() { return *d_; }

    // Design units.
    void skipConfiguration(const Tn_VerilogTok& config);
    void beginModule(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id, Tn_VerilogAttributes* a);
    void endModule(const Tn_VerilogTok& end);
    void modulePort(const Tn_VerilogTok& where, const Tn_VerilogTok& name, Tn_VerilogExpression* e);
    Tn_VerilogExpression* portReferenceName(const Tn_VerilogTok& id);
    void udpBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id, Tn_VerilogAttributes* a);
    void udpPort(const Tn_VerilogTok& id);
    void udpInitialStatement(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id, Tn_VerilogExpression* e);
    void udpTableBegin(const Tn_VerilogTok& table);
    bool udpSequential();
    // The row being read has a current-state column (a level symbol, then a colon).
    bool udpStateColumn();
    void udpRowBegin(const Tn_VerilogTok& first);
    void udpRowSymbol(const Tn_VerilogTok& symbol);
    void udpRowEdgeOpen(const Tn_VerilogTok& paren);
    void udpRowEdgeClose(const Tn_VerilogTok& paren);
    void udpRowColon(const Tn_VerilogTok& colon);
    void udpRowEnd(const Tn_VerilogTok& semi);
    void udpEnd(const Tn_VerilogTok& end);

    // Modules made outside the unit machinery (the data parser's design):
    // enterModule makes m the module whose items the declaration hooks
    // declare; leaveModule completes its ports (directions, the nets of
    // ports declared by direction only) and leaves it.
    void enterModule(Tn_VerilogModule* m);
    void leaveModule();

    // Attributes.
    Tn_VerilogAttributes* attributesBegin(const Tn_VerilogTok& open);
    void attributeAdd(Tn_VerilogAttributes* a, const Tn_VerilogTok& id, Tn_VerilogExpression* e);

    // Declarations. Unpacked dimensions are collected between
    // dimensionsBegin() and the declaration that takes them.
    void declarePort(Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, Tn_VerilogExpression* init);
    size_t dimensionsBegin();
    void dimensionAdd(Tn_VerilogRange* r);
    void declareNet(Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, size_t dims, Tn_VerilogExpression* e);
    void declareVariable(Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, size_t dims, Tn_VerilogExpression* e);
    void declareGenvar(const Tn_VerilogTok& id, Tn_VerilogAttributes* a);
    void declareParameter(Tn_VerilogParamSpec& s, const Tn_VerilogTok& id, Tn_VerilogExpression* e);
    Tn_VerilogExpression* pulseLimits(const Tn_VerilogTok& paren, Tn_VerilogExpression* reject,
                                      Tn_VerilogExpression* error);
    void defparam(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogExpression* target,
                  Tn_VerilogExpression* value);
    Tn_VerilogDriveStrength* driveStrengthBegin(const Tn_VerilogTok& paren);
    void driveStrengthAdd(Tn_VerilogDriveStrength* s, int keyword);
    Tn_VerilogRange* makeRange(const Tn_VerilogTok& bracket, Tn_VerilogExpression* msb, Tn_VerilogExpression* lsb);
    Tn_VerilogDelay* delayBegin(const Tn_VerilogTok& hash);
    void delayAdd(Tn_VerilogDelay* d, Tn_VerilogExpression* e);

    // Module items.
    void contAssign(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogDriveStrength* s,
                    Tn_VerilogDelay* d, Tn_VerilogExpression* target, Tn_VerilogExpression* source);
    Tn_VerilogNode* gateBegin(Tn_VerilogInstSpec& s, const Tn_VerilogTok& id, Tn_VerilogRange* r,
                              const Tn_VerilogTok& paren);
    void gateTerminal(Tn_VerilogNode* gate, Tn_VerilogExpression* e);
    void gateEnd(Tn_VerilogInstSpec& s, Tn_VerilogNode* gate);
    size_t parameterValuesBegin();
    void paramValue(Tn_VerilogInstSpec& s, const Tn_VerilogTok& name, Tn_VerilogExpression* e);
    Tn_VerilogNode* instanceBegin(Tn_VerilogInstSpec& s, const Tn_VerilogTok& id, Tn_VerilogRange* r,
                                  const Tn_VerilogTok& paren);
    void connection(Tn_VerilogNode* inst, Tn_VerilogAttributes* a, const Tn_VerilogTok& where,
                    const Tn_VerilogTok& name, Tn_VerilogExpression* e);
    void instantiationEnd(Tn_VerilogInstSpec& s);
    void process(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogStatement* s);
    void taskBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id, Tn_VerilogAttributes* a, bool automatic);
    void taskEnd(const Tn_VerilogTok& end);
    void functionBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id, Tn_VerilogAttributes* a, bool automatic,
                       Tn_VerilogDeclSpec& result);
    void functionEnd(const Tn_VerilogTok& end);
    void procedureBody(Tn_VerilogStatement* s);

    // Generate constructs.
    void generateRegionBegin(const Tn_VerilogTok& keyword);
    void generateRegionEnd();
    void addGenerateStatement(Tn_VerilogGenerateStatement* g);
    // A generate construct of the current scope begins (its number is the
    // n of its unnamed blocks' genblk<n>); returns the number it replaces,
    // which generateConstructEnd restores.
    int32_t generateConstructBegin();
    void generateConstructEnd(int32_t previous);
    Tn_VerilogGenerateStatement* generateBlockBegin(const Tn_VerilogTok& first, const Tn_VerilogTok& name);
    void generateBlockEnd(Tn_VerilogGenerateStatement* g);
    Tn_VerilogGenerateStatement* generateForBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& genvar,
                                                  const Tn_VerilogTok& id, Tn_VerilogExpression* init,
                                                  Tn_VerilogExpression* condition, const Tn_VerilogTok& id2,
                                                  Tn_VerilogExpression* step);
    void generateLoopBodyBegin(Tn_VerilogGenerateStatement* g, const Tn_VerilogTok& first, const Tn_VerilogTok& name);
    void generateLoopBodyEnd(Tn_VerilogGenerateStatement* g);
    Tn_VerilogGenerateStatement* makeGenerateIf(const Tn_VerilogTok& keyword, Tn_VerilogExpression* c);
    void generateIfBranch(Tn_VerilogGenerateStatement* g, Tn_VerilogGenerateStatement* branch, bool then);
    Tn_VerilogGenerateStatement* makeGenerateCase(const Tn_VerilogTok& keyword, Tn_VerilogExpression* e);
    Tn_VerilogGenerateStatement* generateCaseItemBegin(Tn_VerilogGenerateStatement* g,
                                                       const Tn_VerilogTok& first);
    void generateCaseItemExpression(Tn_VerilogGenerateStatement* item, Tn_VerilogExpression* e);
    void generateCaseItemBody(Tn_VerilogGenerateStatement* item, Tn_VerilogGenerateStatement* body);

    // Specify blocks.
    Tn_VerilogNode* pulseControlBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a);
    void pulseControlOutput(Tn_VerilogNode* p, Tn_VerilogExpression* e);
    Tn_VerilogNode* pathBegin(const Tn_VerilogTok& first, Tn_VerilogAttributes* a, Tn_VerilogExpression* condition,
                              bool ifnone);
    void pathInput(Tn_VerilogNode* p, Tn_VerilogExpression* e, int edge);
    void pathPolarity(Tn_VerilogNode* p, int sign, bool data);
    void pathType(Tn_VerilogNode* p, int type);
    void pathOutput(Tn_VerilogNode* p, Tn_VerilogExpression* e);
    void pathData(Tn_VerilogNode* p, Tn_VerilogExpression* e);
    void pathDelay(Tn_VerilogNode* p, Tn_VerilogExpression* e);
    void pathEnd(Tn_VerilogNode* p, const Tn_VerilogTok& semi);
    Tn_VerilogNode* timingCheckBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a);
    void timingCheckArg(Tn_VerilogNode* c, const Tn_VerilogTok& where, int edge, unsigned descriptors,
                        Tn_VerilogExpression* e, Tn_VerilogExpression* condition);
    void timingCheckEnd(Tn_VerilogNode* c, const Tn_VerilogTok& paren);
    void ignoreSpecifyTask(const Tn_VerilogTok& id);

    // Statements.
    Tn_VerilogStatement* nullStatement(const Tn_VerilogTok& semi, Tn_VerilogAttributes* a);
    Tn_VerilogStatement* blockingAssign(const Tn_VerilogTok& first, Tn_VerilogAttributes* a,
                                        Tn_VerilogExpression* target, Tn_VerilogStatement* control,
                                        Tn_VerilogExpression* source);
    Tn_VerilogStatement* nonBlockingAssign(const Tn_VerilogTok& first, Tn_VerilogAttributes* a,
                                           Tn_VerilogExpression* target, Tn_VerilogStatement* control,
                                           Tn_VerilogExpression* source);
    Tn_VerilogStatement* taskCall(const Tn_VerilogTok& first, Tn_VerilogAttributes* a, Tn_VerilogExpression* name);
    void callArgument(Tn_VerilogNode* call, Tn_VerilogExpression* e);
    Tn_VerilogExpression* systemCall(const Tn_VerilogTok& id);
    void systemArgument(Tn_VerilogExpression* call, Tn_VerilogExpression* e, const Tn_VerilogTok& where);
    Tn_VerilogStatement* systemTask(const Tn_VerilogTok& id, Tn_VerilogAttributes* a, Tn_VerilogExpression* call);
    Tn_VerilogStatement* delayControl(const Tn_VerilogTok& hash, Tn_VerilogAttributes* a, Tn_VerilogExpression* d,
                                      Tn_VerilogStatement* s);
    Tn_VerilogStatement* repeatControl(const Tn_VerilogTok& keyword, Tn_VerilogExpression* count,
                                       Tn_VerilogStatement* eventControl);
    Tn_VerilogStatement* makeEventControl(const Tn_VerilogTok& at, Tn_VerilogAttributes* a,
                                          Tn_VerilogEventExpression* e);
    Tn_VerilogStatement* emptyEventControl(const Tn_VerilogTok& at, Tn_VerilogAttributes* a,
                                           const Tn_VerilogTok& paren);
    void eventControlBody(Tn_VerilogStatement* control, Tn_VerilogStatement* s);
    Tn_VerilogEventExpression* eventOr(Tn_VerilogEventExpression* first);
    void eventOrAdd(Tn_VerilogEventExpression* o, Tn_VerilogEventExpression* e);
    Tn_VerilogEventExpression* edgeEvent(const Tn_VerilogTok& keyword, Tn_VerilogExpression* e);
    size_t ifChainBegin();
    void ifChainAdd(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogExpression* c,
                    Tn_VerilogStatement* s);
    Tn_VerilogStatement* ifChainEnd(size_t mark, Tn_VerilogStatement* otherwise);
    Tn_VerilogStatement* caseBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a);
    void caseSelector(Tn_VerilogStatement* c, Tn_VerilogExpression* e);
    Tn_VerilogStatement* caseItemBegin(Tn_VerilogStatement* c, const Tn_VerilogTok& first);
    void caseItemExpression(Tn_VerilogStatement* item, Tn_VerilogExpression* e);
    void caseItemBody(Tn_VerilogStatement* c, Tn_VerilogStatement* item, Tn_VerilogStatement* s);
    Tn_VerilogStatement* forever(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogStatement* s);
    Tn_VerilogStatement* repeat(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogExpression* e,
                                Tn_VerilogStatement* s);
    Tn_VerilogStatement* whileLoop(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogExpression* e,
                                   Tn_VerilogStatement* s);
    Tn_VerilogStatement* forLoop(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogStatement* init,
                                 Tn_VerilogExpression* c, Tn_VerilogStatement* step, Tn_VerilogStatement* s);
    Tn_VerilogStatement* blockBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a);
    Tn_VerilogStatement* blockName(Tn_VerilogStatement* b, const Tn_VerilogTok& id);
    void blockAdd(Tn_VerilogStatement* b, Tn_VerilogStatement* s);
    void blockEnd(Tn_VerilogStatement* b);
    Tn_VerilogStatement* makeWait(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogExpression* e,
                                  Tn_VerilogStatement* s);
    Tn_VerilogStatement* disable(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogExpression* n);
    Tn_VerilogStatement* makeEventTrigger(const Tn_VerilogTok& arrow, Tn_VerilogAttributes* a,
                                          Tn_VerilogExpression* n);
    Tn_VerilogStatement* proceduralAssign(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                          Tn_VerilogExpression* target, Tn_VerilogExpression* source);
    Tn_VerilogStatement* proceduralRelease(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                           Tn_VerilogExpression* target);

    // Expressions.
    size_t conditionalBegin();
    void conditionalAdd(const Tn_VerilogTok& question, Tn_VerilogAttributes* a, Tn_VerilogExpression* c,
                        Tn_VerilogExpression* t);
    Tn_VerilogExpression* conditionalEnd(size_t mark, Tn_VerilogExpression* last);
    size_t binaryBegin();
    void binaryOperand(Tn_VerilogExpression* e);
    void binaryOperator(size_t mark, const Tn_VerilogTok& op, Tn_VerilogAttributes* a);
    Tn_VerilogExpression* binaryEnd(size_t mark, Tn_VerilogExpression* last);
    size_t unaryBegin();
    void unaryOperator(const Tn_VerilogTok& op, Tn_VerilogAttributes* a);
    Tn_VerilogExpression* unaryEnd(size_t mark, Tn_VerilogExpression* operand);
    Tn_VerilogExpression* minTypMax(const Tn_VerilogTok& colon, Tn_VerilogExpression* min, Tn_VerilogExpression* typ,
                                    Tn_VerilogExpression* max);
    Tn_VerilogExpression* makeConcatenation(const Tn_VerilogTok& brace, Tn_VerilogExpression* first);
    Tn_VerilogExpression* multipleConcatenation(const Tn_VerilogTok& brace, Tn_VerilogExpression* count);
    void concatenationAdd(Tn_VerilogExpression* c, Tn_VerilogExpression* e);
    Tn_VerilogExpression* functionCall(const Tn_VerilogTok& paren, Tn_VerilogAttributes* a,
                                       Tn_VerilogExpression* name);
    size_t nameBegin();
    void nameComponent(const Tn_VerilogTok& id);
    void nameSelect(const Tn_VerilogTok& bracket, int kind, Tn_VerilogExpression* e1, Tn_VerilogExpression* e2);
    Tn_VerilogExpression* nameEnd(size_t mark);
    Tn_VerilogExpression* simpleName(const Tn_VerilogTok& id);
    Tn_VerilogExpression* bitSelect(const Tn_VerilogTok& bracket, Tn_VerilogExpression* operand,
                                    Tn_VerilogExpression* index);
    Tn_VerilogExpression* partSelect(const Tn_VerilogTok& bracket, Tn_VerilogExpression* operand,
                                     Tn_VerilogExpression* msb, Tn_VerilogExpression* lsb);

    // Numbers and strings.
    Tn_VerilogExpression* stringConstant(const Tn_VerilogTok& s);
    Tn_VerilogExpression* integerConstant(const Tn_VerilogTok& digits);
    Tn_VerilogExpression* realConstant(const Tn_VerilogTok& r);
    Tn_VerilogExpression* basedConstant(const Tn_VerilogTok& size, const Tn_VerilogTok& base,
                                        const Tn_VerilogTok& digits);

private:
    std::unique_ptr<Impl> d_;
};

#endif
