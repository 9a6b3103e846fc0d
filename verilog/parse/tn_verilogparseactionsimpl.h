// The state of the construction hooks (Tn_VerilogParseActions) and the
// helpers that several of the tn_verilogparseactions*.cpp files share:
// small ones inline, the others defined in tn_verilogparseactions.cpp.
// Private to verilog/parse; its helpers are used through
// "using namespace Tn_VerilogParseActionsImpl".
#ifndef TARN_TN_VERILOGPARSEACTIONSIMPL_H
#define TARN_TN_VERILOGPARSEACTIONSIMPL_H

#include <antlr/RecognitionException.hpp>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "options/tn_verilogoptions.h"
#include "util/tn_message.h"
#include "util/tn_symbolindex.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_verilogtokenstreamfilter.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/parse/tn_verilogparseactions.h"
#include "verilog/parse/tn_verilogudptable.h"

class Tn_Library;

namespace V = Tn_Verilog;

namespace Tn_VerilogParseActionsImpl {

// A binary operator's node type and its precedence (higher binds tighter).
struct BinaryOperator {
    V::BinaryOpType type;
    int precedence;
};

// The default net type of the directive state as a net type; "none" makes
// no net (the caller reports the undeclared name).
inline bool defaultNetType(const Port_String& text, V::NetType& type) {
    static const struct {
        const char* text;
        V::NetType type;
    } types[] = {{"wire", V::Wire}, {"tri", V::Tri},     {"tri0", V::Tri0},   {"tri1", V::Tri1},   {"wand", V::Wand},
                 {"triand", V::TriAnd}, {"wor", V::Wor}, {"trior", V::TriOr}, {"trireg", V::Trireg},
                 {"uwire", V::Uwire}};
    for (const auto& t : types)
        if (text == t.text) {
            type = t.type;
            return true;
        }
    return false;
}

}  // namespace Tn_VerilogParseActionsImpl

struct Tn_VerilogParseActions::Impl {
    enum ScopeKind { MODULE, UDP, TASK, FUNCTION, BLOCK, GENERATE };

    // What a name stands for in one scope: its declaration, and the port
    // direction declared for it (which may come with a net or variable).
    struct Entry {
        Tn_VerilogDeclaration* declaration = nullptr;
        Tn_VerilogIODeclaration* io = nullptr;
    };
    // Entries by name, in a deque (no copying as it grows, and references
    // stay valid) indexed by Tn_SymbolIndex: scopes of big netlists hold
    // millions of names.
    // The names of one scope. Each name notes on its symbol where the map
    // that last declared it holds it, so a lookup in that map reads no
    // index, and a name never noted is in no map; the index (for names
    // another map noted since) is brought up to date when one is needed.
    class EntryMap {
    public:
        EntryMap() : id_(newId()) {}
        EntryMap(const EntryMap&) = delete;
        EntryMap& operator=(const EntryMap&) = delete;
        Entry* find(const Tn_Symbol& name) {
            const size_t at = position(name);
            return at == Tn_SymbolIndex::npos ? nullptr : &items_[at].entry;
        }
        Entry& operator[](const Tn_Symbol& name) {
            size_t at = position(name);
            if (at == Tn_SymbolIndex::npos) {
                if (items_.size() >= UINT32_MAX / 2) throw std::length_error("too many names in one map");
                at = items_.size();
                items_.push_back(Item{name, Entry()});
                name.setNote(noteFor(at));
            }
            return items_[at].entry;
        }

    private:
        struct Item {
            Tn_Symbol key;
            Entry entry;
        };
        struct Keys {
            const std::deque<Item>& items;
            const Tn_Symbol& operator()(size_t p) const { return items[p].key; }
        };
        Keys keys() const { return Keys{items_}; }
        // Ids are never reused; once they run out, maps take the id 0 and
        // note nothing any map can read as its own.
        static uint32_t newId() {
            static uint32_t last = 0;
            return last == UINT32_MAX - 1 ? 0 : ++last;
        }
        uint64_t noteFor(size_t at) const {
            return (uint64_t(id_ ? id_ : UINT32_MAX) << 32) | static_cast<uint32_t>(at);
        }
        size_t position(const Tn_Symbol& name) {
            const uint64_t note = name.note();
            if (!note) return Tn_SymbolIndex::npos;
            if (id_ && note >> 32 == id_) return static_cast<uint32_t>(note);
            for (; indexed_ < items_.size(); ++indexed_) index_.findOrAdd(items_[indexed_].key, indexed_, keys());
            const size_t at = index_.find(name, keys());
            if (at != Tn_SymbolIndex::npos) name.setNote(noteFor(at));
            return at;
        }
        std::deque<Item> items_;
        Tn_SymbolIndex index_;
        size_t indexed_ = 0;  // items in index_
        uint32_t id_;
    };
    // The names of one scope; parent is the enclosing scope (null at a
    // module or UDP). A generate region shares its module's names.
    struct Names {
        EntryMap map;
        Names* parent = nullptr;
        Tn_VerilogRegion* region = nullptr;
        // Generate constructs begun in the scope so far (the n of genblk<n>).
        int32_t generateConstructs = 0;
        const Entry* find(const Tn_Symbol& name) {
            for (Names* n = this; n; n = n->parent)
                if (const Entry* e = n->map.find(name)) return e;
            return nullptr;
        }
    };
    struct Scope {
        ScopeKind kind;
        Tn_VerilogRegion* region;
        Tn_VerilogConcurrentRegion* concurrent;  // null for tasks, functions, blocks
        Names* names;
    };
    struct PortReference {
        Tn_Symbol name;
        Tn_Location location;
        bool declared;
    };
    // A name used where Verilog declares a net implicitly, found undeclared
    // when it was read; decided at the end of the module.
    struct ImplicitNet {
        Names* names;
        Tn_Symbol name;
        Tn_Location location;
        Port_String netType;
    };
    struct Operator {
        Tn_VerilogTok token;
        Tn_VerilogAttributes* attributes;
        Tn_VerilogParseActionsImpl::BinaryOperator op;
    };
    struct UnaryItem {
        Tn_VerilogTok token;
        Tn_VerilogAttributes* attributes;
    };
    // One link of a chain read by a loop (an else-if chain, a chain of
    // conditional operators): its condition and what it chooses.
    struct ChainItem {
        Tn_VerilogTok token;
        Tn_VerilogAttributes* attributes;
        Tn_VerilogExpression* condition;
        Tn_VerilogNode* value;
    };
    struct NamePart {
        Tn_VerilogTok id;
        size_t selects;  // first select of this component
    };
    struct Select {
        Tn_VerilogTok bracket;
        int kind;  // 0, COLON, PLUS_COLON, MINUS_COLON
        Tn_VerilogExpression* e1;
        Tn_VerilogExpression* e2;
    };
    struct TimingArgument {
        Tn_VerilogTok where;
        int edge;
        unsigned descriptors;
        Tn_VerilogExpression* e;
        Tn_VerilogExpression* condition;
    };
    struct UdpPort {
        Tn_Symbol name;
        Tn_Location location;
    };

    Impl(const Tn_VerilogOptions& o, Tn_VerilogDirectiveState& d, Tn_VerilogTokenStreamFilter& f)
        : options(o), directives(d), filter(f) {}

    const Tn_VerilogOptions& options;
    Tn_VerilogDirectiveState& directives;
    Tn_VerilogTokenStreamFilter& filter;

    // One parse.
    Tn_Library* library = nullptr;
    Tn_StringList* compiled = nullptr;
    // Units parsed, with where their names were declared, by library name.
    std::unordered_map<Port_String, std::unordered_map<Port_String, Tn_Location>> parsed;
    bool dump = false;
    bool pragmas = false;
    // The data parser's reading: numbers without their width messages, no
    // implicit nets.
    bool quietNumbers = false;
    bool makeImplicitNets = true;
    Tn_VerilogNodeFactory* factory = nullptr;
    // Nodes read outside any unit (attributes before a module) go here and
    // are copied into the unit that follows.
    std::unique_ptr<Tn_VerilogDesignUnit> scratch;

    // The unit being read, and its name as declared.
    std::unique_ptr<Tn_VerilogDesignUnit> unit;
    Tn_Location unitNameLocation;
    Tn_VerilogModule* module = nullptr;
    Tn_VerilogUdpDefn* udp = nullptr;
    std::vector<Scope> scopes;
    std::vector<std::unique_ptr<Names>> namesArena;
    // The number of the generate construct being read in its scope; its
    // unnamed blocks are genblk<number> under -2005.
    int32_t generateNumber = 0;
    std::vector<PortReference> portReferences;
    std::unordered_map<Tn_Symbol, size_t> portIndex;
    std::vector<ImplicitNet> implicitNets;
    std::vector<Tn_Symbol> constantCalls;
    std::unordered_set<Tn_Symbol> constantCallSet;
    std::vector<std::pair<Tn_VerilogFunction*, Tn_Symbol>> callsInFunctions;
    int functionDepth = 0;

    // UDPs.
    std::vector<UdpPort> udpPorts;
    bool udpHasInitial = false;
    Tn_VerilogUdpTable table;
    Tn_VerilogTok rowStart;

    // Working stacks of the iterative rules (shared by nested rules through
    // the marks they return).
    std::vector<Tn_VerilogRange*> dimensions;
    std::vector<Tn_VerilogParamAssignment*> parameterValues;
    std::vector<Tn_VerilogExpression*> operands;
    std::vector<Operator> operators;
    std::vector<UnaryItem> unaries;
    std::vector<ChainItem> chain;
    std::vector<NamePart> nameParts;
    std::vector<Select> selects;
    std::vector<TimingArgument> timingArguments;
    // Depth of each expression and statement node built, by node id, in
    // pages: a unit of millions of nodes grows it without copying it (a
    // growing vector held the old and the new copy at the parse's peak).
    class DepthTable {
    public:
        uint16_t get(uint32_t id) const {
            const size_t p = id / kPage;
            return p < pages_.size() && !pages_[p].empty() ? pages_[p][id % kPage] : 0;
        }
        void set(uint32_t id, uint16_t depth) {
            const size_t p = id / kPage;
            if (p >= pages_.size()) pages_.resize(p + 1);
            if (pages_[p].empty()) pages_[p].resize(kPage, 0);
            pages_[p][id % kPage] = depth;
        }
        void clear() { pages_.clear(); }

    private:
        static const size_t kPage = 4096;
        std::vector<std::vector<uint16_t>> pages_;
    };
    DepthTable depths;

    Tn_VerilogNodeFactory& f() { return *factory; }
    Scope& scope() { return scopes.back(); }
    bool inUnit() const { return !scopes.empty(); }
    V::NetType defaultNet() const {
        V::NetType t = V::Wire;
        Tn_VerilogParseActionsImpl::defaultNetType(directives.defaultNetType(), t);
        return t;
    }

    uint16_t depthOf(const Tn_VerilogNode* n) const {
        return n ? depths.get(n->id()) : 0;
    }
    // Node ids are numbered per unit, and so are the depths kept by id.
    void useFactory(Tn_VerilogNodeFactory* f) {
        factory = f;
        depths.clear();
    }
};

namespace Tn_VerilogParseActionsImpl {

typedef Tn_VerilogParseActions::Impl Impl;

inline const std::string& textOf(const Tn_VerilogTok& t) { return t.text.str().str(); }

// A syntax error found by a hook, at a token: throw TN_SYNTAX_ERROR(tok, Name, args...).
inline Tn_VerilogSyntaxError syntaxError(const Tn_VerilogTok& t, Tn_Msg::Id id, const Port_String& text) {
    return Tn_VerilogSyntaxError(id, text, t.location.file().c_str(), t.location.line(), t.location.column());
}
#define TN_SYNTAX_ERROR(tok, Name, ...) syntaxError(tok, ::Tn_Msg::Name, TN_TEXT(Name, ##__VA_ARGS__))

// The node, with its depth: one more than its deepest child. Beyond
// kMaxTreeDepth the parse ends.
template <class T>
T* deep(Impl& d, T* node, std::initializer_list<const Tn_VerilogNode*> children) {
    unsigned depth = 0;
    for (const Tn_VerilogNode* c : children) depth = std::max<unsigned>(depth, d.depthOf(c));
    ++depth;
    if (depth > static_cast<unsigned>(Tn_VerilogParseActions::kMaxTreeDepth)) {
        const Tn_Location& l = node->location();
        throw Tn_VerilogNestingException(Tn_Msg::TreeTooDeep, TN_TEXT(TreeTooDeep, Tn_VerilogParseActions::kMaxTreeDepth),
                                         l.file().c_str(), l.line(), l.column());
    }
    const uint32_t id = node->id();
    d.depths.set(id, static_cast<uint16_t>(depth));
    return node;
}

// Raises the depth of a list node as an item joins it.
inline void deepen(Impl& d, Tn_VerilogNode* list, const Tn_VerilogNode* item) {
    if (d.depthOf(item) + 1u > d.depthOf(list)) deep(d, list, {item});
}

inline void pushScope(Impl& d, Impl::ScopeKind kind, Tn_VerilogRegion* region, Tn_VerilogConcurrentRegion* concurrent,
                      bool ownNames) {
    Impl::Names* names;
    if (ownNames) {
        d.namesArena.emplace_back(new Impl::Names());
        names = d.namesArena.back().get();
        names->parent = d.scopes.empty() ? nullptr : d.scope().names;
        names->region = region;
    } else {
        names = d.scope().names;
    }
    d.scopes.push_back(Impl::Scope{kind, region, concurrent, names});
}

// Enters a declaration in the current scope; false (after the error) when
// the name is declared there already.
inline bool declareName(Impl& d, Tn_VerilogDeclaration* decl, const Tn_Symbol& name, const Tn_Location& loc) {
    Impl::Entry& e = d.scope().names->map[name];
    if (e.declaration) {
        TN_ISSUE_LOC(IllegalRedeclaration, loc, name.c_str());
        return false;
    }
    e.declaration = decl;
    return true;
}

template <class T>
T* named(T* decl, const Tn_Symbol& name, Tn_VerilogScope* parent) {
    decl->Name = name;
    decl->Parent = parent;
    return decl;
}

inline V::PortDirectionType directionOf(const Tn_VerilogIODeclaration* io) {
    if (io->isA(V::Input)) return V::InputPort;
    if (io->isA(V::Output)) return V::OutputPort;
    return V::InoutPort;
}

template <class T>
T* attributed(T* n, Tn_VerilogAttributes* a) {
    n->setAttributes(a);
    return n;
}

// A chain read by a loop is built from its last alternative upwards, each
// link by make(link, what follows it).
template <class T, class Make>
T* endChain(Impl& d, size_t mark, T* last, Make make) {
    for (size_t i = d.chain.size(); i-- > mark;) last = make(d.chain[i], last);
    d.chain.resize(mark);
    return last;
}

// Defined in tn_verilogparseactions.cpp.

// The type definition of a declaration, made once for all its names.
Tn_VerilogTypeDef* typeDefOf(Impl& d, Tn_VerilogDeclSpec& s);

// The initial value of a sequential UDP's output (from an initial statement
// or from the output's declaration): a single bit.
void udpInitialValue(Impl& d, const Tn_Location& loc, const Tn_Symbol& target, const Tn_Location& targetLoc,
                     Tn_VerilogExpression* e);

}  // namespace Tn_VerilogParseActionsImpl

#endif
