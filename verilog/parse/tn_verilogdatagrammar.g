// The data grammar: the structure of Verilog sources (modules, their
// parameters, ports, nets and variables, and the instances they hold) read
// fast. It accepts the source text the full grammar accepts and treats each
// construct in one of three ways: built (module headers, declarations,
// instances and the expressions in them, through the same construction
// hooks as the full grammar); skipped by token matching up to a closing
// token (UDPs, functions, tasks, specify blocks, specparam, defparam,
// assign, events, genvars and gates); or parsed coarsely, building nothing
// (initial and always statements, generate constructs, whose module
// instances are still built). Attribute instances are read and ignored.
header "pre_include_hpp" {
#include "verilog/parse/tn_verilogparseactions.h"
}

header "post_include_cpp" {
#include "verilog/model/tn_verilognodes.h"
}

options {
    language = "Cpp";
}

class Tn_VerilogDataGrammar extends Parser;
options {
    k = 2;
    importVocab = Tn_Verilog;
    defaultErrorHandler = false;
    classHeaderSuffix = "public Tn_VerilogParseActions";
}

{
public:
    int LA(unsigned int i) override final { return la(i); }
    ANTLR_USE_NAMESPACE(antlr)RefToken LT(unsigned int i) override final { return lookaheadToken(i); }
    void consume() override final { dropToken(); }
    void match(int t) override final {
        if (LA(1) != t) mismatch(t);
        dropToken();
    }
    // The skipping rules match sets of tokens; a complement set holds the
    // end of the input too, which no set may match (the input ends there
    // for ever after: matching it again and again would never end).
    void match(const ANTLR_USE_NAMESPACE(antlr)BitSet& b) override final {
        if (LA(1) == ANTLR_USE_NAMESPACE(antlr)Token::EOF_TYPE) unexpectedEnd();
        if (!b.member(LA(1)))
            throw ANTLR_USE_NAMESPACE(antlr)MismatchedTokenException(getTokenNames(), getNumTokens(), LT(1), b, false,
                                                                       getFilename());
        dropToken();
    }

protected:
    // The construction hooks of the data parser; declarations, parameters
    // and expressions use the shared hooks of Tn_VerilogParseActions.
    virtual void dataModuleBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id) = 0;
    virtual void dataModuleEnd(const Tn_VerilogTok& end) = 0;
    // A UDP, read past: only its name is kept.
    virtual void dataPrimitive(const Tn_VerilogTok& id) = 0;
    virtual Tn_VerilogNode* dataInstance(Tn_VerilogInstSpec& s, const Tn_VerilogTok& id, Tn_VerilogRange* r,
                                         const Tn_VerilogTok& paren) = 0;
    // A generate region or construct of the module: its instances are kept
    // apart from the module's own.
    virtual void dataGenerateBegin(const Tn_VerilogTok& first) = 0;
    virtual void dataGenerateEnd() = 0;
    // Throws the syntax error of an input that ends inside a construct.
    [[noreturn]] virtual void unexpectedEnd() = 0;
    // Drops tokens up to the first whose type is in stop, or the end of the
    // input.
    virtual void skipTo(const TokenSet& stop) = 0;
    // Consumes tokens up to and including the first of type close (a syntax
    // error at the end of the input).
    void skipThrough(int close) {
        TokenSet stop;
        stop.set(static_cast<size_t>(close));
        skipTo(stop);
        if (LA(1) != close) mismatch(close);
        dropToken();
    }
    // What ends the tokens of a simple statement: what ( ~( stops ) )* would
    // not match (its own stops, and types outside the vocabulary), the end
    // of the input aside, where the statement is cut short.
    static const TokenSet& statementEnds() {
        static const TokenSet ends = [] {
            typedef Tn_VerilogTokenTypes T;
            TokenSet s;
            for (size_t t = 0; t < T::TN_BEFORE_FIRST_TOKEN_ + 1; ++t) s.set(t);
            for (int t : {T::SEMI, T::K_BEGIN, T::K_END, T::K_FORK, T::K_JOIN, T::K_ENDCASE, T::K_ENDMODULE,
                          T::K_ENDGENERATE, T::K_MODULE, T::K_MACROMODULE, T::K_ENDFUNCTION, T::K_ENDTASK})
                s.set(static_cast<size_t>(t));
            return s;
        }();
        return ends;
    }

private:
    [[noreturn]] void mismatch(int t) override final {
        throw ANTLR_USE_NAMESPACE(antlr)MismatchedTokenException(getTokenNames(), getNumTokens(), LT(1), t, false,
                                                                   getFilename());
    }
}

// ------------------------------------------------------------ source text

sourceText
    : ( description )* EOF
    ;

description
{ Tn_VerilogTok t, id; }
    : attributes
      ( moduleDeclaration
      | K_PRIMITIVE { id = tok(); } IDENTIFIER { dataPrimitive(id); skipThrough(K_ENDPRIMITIVE); }
      | { t = tok(); } K_CONFIG { skipConfiguration(t); }
      )
    ;

// Attribute instances, read and ignored.
attributes
    : ( { v2001() }? ATTR_OPEN attributeSpec ( COMMA attributeSpec )* ATTR_CLOSE )*
    ;

attributeSpec
{ Tn_VerilogExpression* e = 0; }
    : IDENTIFIER ( ASSIGN e=constantExpression )?
    ;

// ---------------------------------------------------------------- modules

moduleDeclaration
{ Tn_VerilogTok id, e; Tn_VerilogTok kw = tok(); }
    : ( K_MODULE | K_MACROMODULE ) { id = tok(); } IDENTIFIER { dataModuleBegin(kw, id); }
      ( { v2001() }? parameterPortList )?
      ( portList )?
      SEMI
      ( moduleItem )*
      { e = tok(); } K_ENDMODULE { dataModuleEnd(e); }
    ;

parameterPortList
{ Tn_VerilogParamSpec s; }
    : HASH LPAREN
      { s.first = tok(); } ( parameterKeyword[s] )? parameterType[s] parameterAssignments[s]
      ( COMMA parameterKeyword[s] parameterType[s] parameterAssignments[s] )*
      RPAREN
    ;

parameterKeyword[Tn_VerilogParamSpec& s]
{ Tn_VerilogTok t, u; }
    : { t = tok(); } K_PARAMETER { s = Tn_VerilogParamSpec(); s.first = t; }
    | { u = tok(); } K_LOCALPARAM { s = Tn_VerilogParamSpec(); s.first = u; s.local = true; }
    ;

portList
{ Tn_VerilogTok lp, c; }
    : { lp = tok(); } LPAREN
      ( { v2001() && isAnsiPortStart(LA(1)) }? ansiPortDeclarations
      | { LA(1) == RPAREN }?
      | port[lp] ( { c = tok(); } COMMA port[c] )*
      )
      RPAREN
    ;

port[Tn_VerilogTok where]
{ Tn_VerilogTok id; Tn_VerilogExpression* e = 0; }
    : DOT { id = tok(); } IDENTIFIER LPAREN ( e=portExpression )? RPAREN { modulePort(id, id, e); }
    | ( e=portExpression )? { modulePort(where, Tn_VerilogTok(), e); }
    ;

portExpression returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok t; Tn_VerilogExpression* r = 0; }
    : e=portReference
    | { t = tok(); } LBRACE r=portReference { e = makeConcatenation(t, r); }
      ( COMMA r=portReference { concatenationAdd(e, r); } )* RBRACE
    ;

portReference returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok id, lb; Tn_VerilogExpression* m = 0; Tn_VerilogExpression* l = 0; }
    : { id = tok(); } IDENTIFIER { e = portReferenceName(id); }
      ( { lb = tok(); } LBRACKET m=constantExpression
        ( COLON l=constantExpression { e = partSelect(lb, e, m, l); }
        | { e = bitSelect(lb, e, m); }
        )
        RBRACKET
      )?
    ;

ansiPortDeclarations
{ Tn_VerilogTok id; Tn_VerilogDeclSpec s; Tn_VerilogExpression* e = 0; }
    : ansiPortDeclaration[s]
      ( options { greedy = true; } :
        COMMA
        ( { e = 0; } { id = tok(); } IDENTIFIER ( ASSIGN e=constantExpression )? { declarePort(s, id, e); }
        | ansiPortDeclaration[s]
        )
      )*
    ;

ansiPortDeclaration[Tn_VerilogDeclSpec& s]
{ Tn_VerilogTok id; Tn_VerilogExpression* e = 0; }
    : attributes { s = Tn_VerilogDeclSpec(); s.ansi = true; }
      portDirection[s] portType[s]
      { id = tok(); } IDENTIFIER ( ASSIGN e=constantExpression )? { declarePort(s, id, e); }
    ;

portDirection[Tn_VerilogDeclSpec& s]
{ s.first = tok(); s.direction = LA(1); }
    : K_INPUT | K_OUTPUT | K_INOUT
    ;

portType[Tn_VerilogDeclSpec& s]
{ int t = 0; int v = 0; Tn_VerilogRange* r = 0; }
    : ( t=netTypeKeyword { s.kind = Tn_VerilogDeclSpec::NET; s.netType = t; }
      | K_REG { s.kind = Tn_VerilogDeclSpec::REG; }
      | v=variableTypeKeyword { s.kind = v; }
      )?
      ( K_SIGNED { s.isSigned = true; } )?
      ( r=range { s.range = r; } )?
    ;

netTypeKeyword returns [int t = LA(1)]
    : K_WIRE | K_TRI | K_TRI0 | K_TRI1 | K_WAND | K_TRIAND | K_WOR | K_TRIOR | K_TRIREG | K_SUPPLY0 | K_SUPPLY1 | K_UWIRE
    ;

variableTypeKeyword returns [int t = 0]
    : K_INTEGER { t = Tn_VerilogDeclSpec::INTEGER; }
    | K_TIME { t = Tn_VerilogDeclSpec::TIME; }
    | K_REAL { t = Tn_VerilogDeclSpec::REAL; }
    | K_REALTIME { t = Tn_VerilogDeclSpec::REALTIME; }
    ;

// ----------------------------------------------------------- module items

moduleItem
    : attributes
      ( portDeclaration
      | netDeclaration
      | variableDeclaration
      | parameterDeclaration
      | instantiation
      | initialOrAlways
      | generateRegion
      | { v2001() }? generateConstruct
      | skippedItem
      )
    ;

// Items read past up to their closing token.
skippedItem
    : K_FUNCTION { skipThrough(K_ENDFUNCTION); }
    | K_TASK { skipThrough(K_ENDTASK); }
    | K_SPECIFY { skipThrough(K_ENDSPECIFY); }
    | ( K_SPECPARAM | K_DEFPARAM | K_ASSIGN | K_EVENT | K_GENVAR | gateKeyword ) { skipThrough(SEMI); }
    ;

gateKeyword
    : K_AND | K_NAND | K_OR | K_NOR | K_XOR | K_XNOR | K_BUF | K_NOT
    | K_BUFIF0 | K_BUFIF1 | K_NOTIF0 | K_NOTIF1
    | K_NMOS | K_PMOS | K_RNMOS | K_RPMOS | K_CMOS | K_RCMOS
    | K_TRAN | K_RTRAN | K_TRANIF0 | K_TRANIF1 | K_RTRANIF0 | K_RTRANIF1
    | K_PULLUP | K_PULLDOWN
    ;

initialOrAlways
    : ( K_INITIAL | K_ALWAYS ) statement
    ;

// ----------------------------------------------------------- declarations

portDeclaration
{ Tn_VerilogTok id, id2; Tn_VerilogDeclSpec s; Tn_VerilogExpression* e = 0; }
    : portDirection[s] portType[s]
      { id = tok(); } IDENTIFIER ( ASSIGN e=constantExpression )? { declarePort(s, id, e); }
      ( COMMA { e = 0; } { id2 = tok(); } IDENTIFIER ( ASSIGN e=constantExpression )? { declarePort(s, id2, e); } )*
      SEMI
    ;

netDeclaration
{ Tn_VerilogDeclSpec s; int t = 0; int c = 0; Tn_VerilogDriveStrength* ds = 0; Tn_VerilogRange* r = 0; Tn_VerilogDelay* d = 0; }
    : { s.first = tok(); s.kind = Tn_VerilogDeclSpec::NET; }
      t=netTypeKeyword { s.netType = t; }
      ( { LA(1) == LPAREN && isChargeStrength(LA(2)) }? c=chargeStrength { s.chargeStrength = c; }
      | { LA(1) == LPAREN && isStrength(LA(2)) }? ds=driveStrength { s.strength = ds; }
      )?
      ( K_VECTORED { s.grouping = 0; } | K_SCALARED { s.grouping = 1; } )?
      ( K_SIGNED { s.isSigned = true; } )?
      ( r=range { s.range = r; } )?
      ( d=delay3 { s.delay = d; } )?
      netItem[s] ( COMMA netItem[s] )* SEMI
    ;

netItem[Tn_VerilogDeclSpec& s]
{ Tn_VerilogTok id; Tn_VerilogExpression* e = 0; size_t m = dimensionsBegin(); }
    : { id = tok(); } IDENTIFIER
      ( ASSIGN e=expression { declareNet(s, id, m, e); }
      | dimensions { declareNet(s, id, m, 0); }
      )
    ;

dimensions
{ Tn_VerilogRange* r = 0; }
    : ( r=range { dimensionAdd(r); } )*
    ;

variableDeclaration
{ Tn_VerilogDeclSpec s; Tn_VerilogRange* r = 0; int v = 0; }
    : { s.first = tok(); }
      ( K_REG { s.kind = Tn_VerilogDeclSpec::REG; } ( K_SIGNED { s.isSigned = true; } )? ( r=range { s.range = r; } )?
      | v=variableTypeKeyword { s.kind = v; }
      )
      variableItem[s] ( COMMA variableItem[s] )* SEMI
    ;

variableItem[Tn_VerilogDeclSpec& s]
{ Tn_VerilogTok id; Tn_VerilogExpression* e = 0; size_t m = dimensionsBegin(); }
    : { id = tok(); } IDENTIFIER
      ( { v2001() }? ASSIGN e=constantExpression { declareVariable(s, id, m, e); }
      | dimensions { declareVariable(s, id, m, 0); }
      )
    ;

parameterDeclaration
{ Tn_VerilogParamSpec s; }
    : parameterKeyword[s] parameterType[s] parameterAssignments[s] SEMI
    ;

parameterType[Tn_VerilogParamSpec& s]
{ int t = 0; Tn_VerilogRange* r = 0; }
    : ( K_SIGNED { s.isSigned = true; } )? ( r=range { s.range = r; } )?
    | { v2001() }? t=variableTypeKeyword { s.type = t; }
    ;

parameterAssignments[Tn_VerilogParamSpec& s]
options { defaultErrorHandler = true; }
{ Tn_VerilogTok id, id2; Tn_VerilogExpression* e = 0; }
    : { id = tok(); } IDENTIFIER ASSIGN e=constantExpression { declareParameter(s, id, e); }
      ( options { greedy = true; } :
        { LA(2) == IDENTIFIER }? COMMA { id2 = tok(); } IDENTIFIER ASSIGN e=constantExpression { declareParameter(s, id2, e); }
      )*
    ;

// ------------------------------------------------- strengths, ranges, delays

driveStrength returns [Tn_VerilogDriveStrength* s = 0]
{ Tn_VerilogTok t; }
    : { t = tok(); } LPAREN { s = driveStrengthBegin(t); }
      { driveStrengthAdd(s, LA(1)); } strengthKeyword
      ( COMMA { driveStrengthAdd(s, LA(1)); } strengthKeyword )?
      RPAREN
    ;

strengthKeyword
    : K_SUPPLY0 | K_STRONG0 | K_PULL0 | K_WEAK0 | K_HIGHZ0
    | K_SUPPLY1 | K_STRONG1 | K_PULL1 | K_WEAK1 | K_HIGHZ1
    ;

chargeStrength returns [int c = -1]
    : LPAREN
      ( K_SMALL { c = 0; } | K_MEDIUM { c = 1; } | K_LARGE { c = 2; } )
      RPAREN
    ;

range returns [Tn_VerilogRange* r = 0]
{ Tn_VerilogTok t; Tn_VerilogExpression* m = 0; Tn_VerilogExpression* l = 0; }
    : { t = tok(); } LBRACKET m=constantExpression COLON l=constantExpression RBRACKET { r = makeRange(t, m, l); }
    ;

delay3 returns [Tn_VerilogDelay* d = 0]
{ Tn_VerilogTok t; Tn_VerilogExpression* e = 0; }
    : { t = tok(); } HASH { d = delayBegin(t); }
      ( e=delayValue { delayAdd(d, e); }
      | LPAREN e=mintypmaxExpression { delayAdd(d, e); }
        ( COMMA e=mintypmaxExpression { delayAdd(d, e); }
          ( COMMA e=mintypmaxExpression { delayAdd(d, e); } )?
        )?
        RPAREN
      )
    ;

delayValue returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok id; }
    : e=number
    | { id = tok(); } IDENTIFIER { e = simpleName(id); }
    ;

// ------------------------------------------------------------- instances

instantiation
{ Tn_VerilogTok def; Tn_VerilogInstSpec s; Tn_VerilogDriveStrength* ds = 0; }
    : { def = tok(); } IDENTIFIER { s.first = def; s.paramsBegin = parameterValuesBegin(); }
      ( { LA(1) == LPAREN && isStrength(LA(2)) }? ds=driveStrength { s.strength = ds; } )?
      ( parameterValueAssignment[s] )?
      moduleInstance[s] ( COMMA moduleInstance[s] )* SEMI
      { instantiationEnd(s); }
    ;

parameterValueAssignment[Tn_VerilogInstSpec& s]
{ Tn_VerilogExpression* e = 0; }
    : HASH
      ( e=delayValue { paramValue(s, Tn_VerilogTok(), e); }
      | LPAREN ( parameterValue[s] ( COMMA parameterValue[s] )* )? RPAREN
      )
    ;

parameterValue[Tn_VerilogInstSpec& s]
{ Tn_VerilogExpression* e = 0; }
    : namedParameterValue[s]
    | e=mintypmaxExpression { paramValue(s, Tn_VerilogTok(), e); }
    ;

namedParameterValue[Tn_VerilogInstSpec& s]
options { defaultErrorHandler = true; }
{ Tn_VerilogTok id; Tn_VerilogExpression* e = 0; }
    : DOT { id = tok(); } IDENTIFIER LPAREN ( e=mintypmaxExpression )? RPAREN { paramValue(s, id, e); }
    ;

moduleInstance[Tn_VerilogInstSpec& s]
{ Tn_VerilogTok id, lp; Tn_VerilogRange* r = 0; Tn_VerilogNode* inst = 0; }
    : ( { id = tok(); } IDENTIFIER ( r=range )? )?
      { lp = tok(); } LPAREN { inst = dataInstance(s, id, r, lp); }
      ( { LA(1) != RPAREN }? portConnection[inst] ( COMMA portConnection[inst] )* )?
      RPAREN
    ;

portConnection[Tn_VerilogNode* inst]
{ Tn_VerilogTok id; Tn_VerilogExpression* e = 0; }
    : attributes
      ( DOT { id = tok(); } IDENTIFIER LPAREN ( e=expression )? RPAREN { connection(inst, 0, id, id, e); }
      | ( e=expression )? { connection(inst, 0, tok(), Tn_VerilogTok(), e); }
      )
    ;

// ------------------------------------------------------------- generate

// Generate regions and constructs are read coarsely: only the module
// instances inside them are built.
generateRegion
{ Tn_VerilogTok t; }
    : { t = tok(); } K_GENERATE { dataGenerateBegin(t); } ( generateItem )* K_ENDGENERATE { dataGenerateEnd(); }
    ;

generateConstruct
{ Tn_VerilogTok t = tok(); }
    : { dataGenerateBegin(t); } generateStatement { dataGenerateEnd(); }
    ;

generateItem
    : attributes
      ( instantiation
      | initialOrAlways
      | generateStatement
      | generateBlock
      | skippedItem
      | generateSkippedDeclaration
      | SEMI
      )
    ;

generateStatement
{ Nest nest(*this); }
    : K_FOR group generateItem
    | K_IF group generateItem ( options { greedy = true; } : K_ELSE generateItem )?
    | K_CASE group ( generateCaseItem )+ K_ENDCASE
    ;

generateBlock
{ Nest nest(*this); }
    : K_BEGIN ( COLON IDENTIFIER )? ( generateItem )* K_END
    ;

generateCaseItem
    : K_DEFAULT ( COLON )? generateItem
    | caseLabels COLON generateItem
    ;

// Declarations inside generate constructs belong to their generate scopes:
// read past.
generateSkippedDeclaration
    : ( K_INPUT | K_OUTPUT | K_INOUT | K_REG | K_INTEGER | K_TIME | K_REAL | K_REALTIME
      | K_WIRE | K_TRI | K_TRI0 | K_TRI1 | K_WAND | K_TRIAND | K_WOR | K_TRIOR | K_TRIREG | K_SUPPLY0 | K_SUPPLY1 | K_UWIRE
      | K_PARAMETER | K_LOCALPARAM ) { skipThrough(SEMI); }
    ;

// ---------------------------------------------------- coarse statements

// A statement read for its structure only: blocks, case, if-else and
// loops nest; everything else runs to its semicolon.
statement
{ Nest nest(*this); bool last = false; }
    : attributes
      ( K_BEGIN ( COLON IDENTIFIER )? ( statement )* K_END
      | K_FORK ( COLON IDENTIFIER )? ( statement )* K_JOIN
      | ( K_CASE | K_CASEZ | K_CASEX ) group ( caseItem )+ K_ENDCASE
      | K_IF group statement
        ( options { greedy = true; } :
          { !last }? K_ELSE
          ( options { generateAmbigWarnings = false; } : K_IF group statement | statement { last = true; } )
        )*
      | ( K_WHILE | K_REPEAT | K_FOR | K_WAIT ) group statement
      | K_FOREVER statement
      | HASH ( INTEGER | REAL | hierarchicalName | group ) statement
      | AT ( hierarchicalName | STAR | ATTR_OPEN RPAREN | group ) statement
      | SEMI
      | simpleStatement
      )
    ;

caseItem
    : K_DEFAULT ( COLON )? statement
    | caseLabels COLON statement
    ;

// The expressions of a case item, up to its colon (colons inside groups
// and conditional operators are theirs).
caseLabels
{ Nest nest(*this); }
    : ( group
      | QUESTION caseLabels COLON
      | ~( COLON | QUESTION | K_DEFAULT | K_ENDCASE | SEMI | EOF | K_END | K_ENDMODULE
         | LPAREN | RPAREN | LBRACKET | RBRACKET | LBRACE | RBRACE )
      )+
    ;

hierarchicalName
    : IDENTIFIER ( DOT IDENTIFIER )*
    ;

// Assignments, task calls and the other simple statements: to the semicolon.
// The tokens after the first are skipped without being looked at.
simpleStatement
    : ~( K_BEGIN | K_END | K_FORK | K_JOIN | K_CASE | K_CASEZ | K_CASEX | K_ENDCASE | K_IF | K_ELSE
       | K_WHILE | K_REPEAT | K_FOR | K_WAIT | K_FOREVER | HASH | AT | SEMI | ATTR_OPEN | EOF | K_DEFAULT
       | COLON | DOT | K_ENDMODULE | K_ENDGENERATE | K_MODULE | K_MACROMODULE )
      { skipTo(statementEnds()); if (LA(1) == ANTLR_USE_NAMESPACE(antlr)Token::EOF_TYPE) unexpectedEnd(); }
      SEMI
    ;

// Tokens between matching parentheses, brackets or braces (semicolons
// too: a for loop's header).
group
{ Nest nest(*this); }
    : LPAREN ( group | groupToken )* RPAREN
    | LBRACKET ( group | groupToken )* RBRACKET
    | LBRACE ( group | groupToken )* RBRACE
    ;

groupToken
    : ~( LPAREN | RPAREN | LBRACKET | RBRACKET | LBRACE | RBRACE | EOF | K_ENDMODULE | K_END )
    ;

// ------------------------------------------------------------ expressions

constantExpression returns [Tn_VerilogExpression* e = 0]
{ ConstantContext constant(*this); }
    : e=expression
    ;

mintypmaxExpression returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok c; Tn_VerilogExpression* t = 0; Tn_VerilogExpression* m = 0; }
    : e=expression ( { c = tok(); } COLON t=expression COLON m=expression { e = minTypMax(c, e, t, m); } )?
    ;

expression returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok q; Nest nest(*this); Tn_VerilogExpression* t = 0; size_t m = conditionalBegin(); }
    : e=binaryExpression
      ( { q = tok(); } QUESTION attributes t=expression COLON { conditionalAdd(q, 0, e, t); } e=binaryExpression )*
      { e = conditionalEnd(m, e); }
    ;

binaryExpression returns [Tn_VerilogExpression* e = 0]
{ size_t m = binaryBegin(); Tn_VerilogTok op; }
    : e=unaryExpression
      ( { binaryOperand(e); op = tok(); }
        ( LOGICAL_OR | LOGICAL_AND | BIT_OR | CARET | XNOR | AMPERSAND
        | EQUAL | NOT_EQUAL | CASE_EQUAL | CASE_NOT_EQUAL
        | LESS_THAN | LE | GT | GE | SHIFT_LEFT | SHIFT_RIGHT
        | PLUS | MINUS | STAR | DIV | MOD
        | { v2001() }? ( ASHIFT_LEFT | ASHIFT_RIGHT | POWER )
        )
        attributes { binaryOperator(m, op, 0); }
        e=unaryExpression
      )*
      { e = binaryEnd(m, e); }
    ;

unaryExpression returns [Tn_VerilogExpression* e = 0]
{ size_t m = unaryBegin(); Tn_VerilogTok op; }
    : ( { op = tok(); }
        ( PLUS | MINUS | LOGICAL_NOT | TILDE | AMPERSAND | REDUCE_NAND | CARET | XNOR | BIT_OR | REDUCE_NOR )
        attributes { unaryOperator(op, 0); }
      )*
      e=primary { e = unaryEnd(m, e); }
    ;

primary returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok s, id; }
    : e=number
    | { s = tok(); } STRING { e = stringConstant(s); }
    | e=concatenation
    | LPAREN e=mintypmaxExpression RPAREN
    | { id = tok(); } SYSTEM_IDENTIFIER { e = systemCall(id); } ( LPAREN systemArguments[e] RPAREN )?
    | e=nameOrCall
    ;

nameOrCall returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok lp; Tn_VerilogExpression* x = 0; }
    : e=name
      ( attributes { lp = tok(); } LPAREN { e = functionCall(lp, 0, e); }
        ( x=expression { callArgument(e, x); } ( COMMA x=expression { callArgument(e, x); } )* )?
        RPAREN
      )?
    ;

systemArguments[Tn_VerilogExpression* c]
{ Tn_VerilogExpression* x = 0; }
    : { LA(1) == RPAREN }?
    | ( x=expression { systemArgument(c, x, tok()); } | { systemArgument(c, 0, tok()); } )
      ( COMMA { x = 0; } ( x=expression )? { systemArgument(c, x, tok()); } )*
    ;

concatenation returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok t; Nest nest(*this); Tn_VerilogExpression* x = 0; }
    : { t = tok(); } LBRACE x=expression
      ( LBRACE { e = multipleConcatenation(t, x); }
        x=expression { concatenationAdd(e, x); } ( COMMA x=expression { concatenationAdd(e, x); } )* RBRACE
      | { e = makeConcatenation(t, x); } ( COMMA x=expression { concatenationAdd(e, x); } )*
      )
      RBRACE
    ;

name returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok id, id2; size_t m = nameBegin(); }
    : { id = tok(); } IDENTIFIER { nameComponent(id); }
      ( select )*
      ( DOT { id2 = tok(); } IDENTIFIER { nameComponent(id2); } ( select )* )*
      { e = nameEnd(m); }
    ;

select
{ Tn_VerilogTok t; Tn_VerilogExpression* b = 0; Tn_VerilogExpression* w = 0; }
    : { t = tok(); } LBRACKET b=expression
      ( COLON w=expression { nameSelect(t, COLON, b, w); }
      | { v2001() }? PLUS_COLON w=expression { nameSelect(t, PLUS_COLON, b, w); }
      | { v2001() }? MINUS_COLON w=expression { nameSelect(t, MINUS_COLON, b, w); }
      | { nameSelect(t, 0, b, 0); }
      )
      RBRACKET
    ;

number returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok i, r; }
    : { i = tok(); } INTEGER ( options { generateAmbigWarnings = false; } : e=basedNumber[i] | { e = integerConstant(i); } )
    | e=basedNumber[Tn_VerilogTok()]
    | { r = tok(); } REAL { e = realConstant(r); }
    ;

basedNumber[Tn_VerilogTok size] returns [Tn_VerilogExpression* e = 0]
{ Tn_VerilogTok d, bn, o, h; Tn_VerilogTok b = tok(); }
    : ( BASE_D | { v2001() }? BASE_SD ) { d = tok(); } DECIMAL_NUMBER { e = basedConstant(size, b, d); }
    | ( BASE_B | { v2001() }? BASE_SB ) { bn = tok(); } BINARY_NUMBER { e = basedConstant(size, b, bn); }
    | ( BASE_O | { v2001() }? BASE_SO ) { o = tok(); } OCTAL_NUMBER { e = basedConstant(size, b, o); }
    | ( BASE_H | { v2001() }? BASE_SH ) { h = tok(); } HEX_NUMBER { e = basedConstant(size, b, h); }
    ;
