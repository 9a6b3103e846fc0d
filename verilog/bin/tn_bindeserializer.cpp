#include "verilog/bin/tn_bindeserializer.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "verilog/bin/tn_binexception.h"
#include "verilog/bin/tn_binserializer.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilogfields.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_vhdlnodes.h"
#include "verilog/numeric/tn_verilogvector.h"

namespace {

// Buffered big-endian input that knows how many bytes the file has left.
// Plain file descriptor reads: a library check or an elaboration opens
// thousands of units, many of them small parts of one shared file, so each
// costs one open, one fstat and reads of what it needs (stdio's seeking
// alone read and discarded a block per unit).
class Input {
public:
    Input(const Port_String& path, uint64_t offset) : path_(path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (fd_ >= 0) ::close(fd_);
            throw Tn_BinLibFileNotFoundException(path);
        }
        const uint64_t size = static_cast<uint64_t>(st.st_size);
        if (offset > size) {
            ::close(fd_);
            fail();
        }
        at_ = offset;
        left_ = size - offset;
    }
    ~Input() { ::close(fd_); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    [[noreturn]] void fail() const { throw Tn_BinLibFileReadException(path_); }
    [[noreturn]] void invalid() const { throw Tn_BinLibFileFormatException(path_); }
    const Port_String& path() const { return path_; }

    // Bytes not read yet.
    uint64_t left() const { return left_ + (end_ - pos_); }
    // A count of items of at least itemBytes each, checked against the bytes left.
    uint32_t count(uint32_t itemBytes) {
        uint32_t n = u32();
        if (static_cast<uint64_t>(n) * itemBytes > left()) fail();
        return n;
    }

    uint8_t u8() {
        need(1);
        return static_cast<uint8_t>(*pos_++);
    }
    uint32_t u32() {
        need(4);
        const unsigned char* p = reinterpret_cast<const unsigned char*>(pos_);
        pos_ += 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    }
    uint64_t u64() {
        uint64_t hi = u32();
        return hi << 32 | u32();
    }
    Tn_Symbol string() {
        const int32_t length = static_cast<int32_t>(u32());
        if (length < 0) {
            // A string read before, by number.
            const uint32_t number = static_cast<uint32_t>(-static_cast<int64_t>(length));
            if (number > strings_.size()) invalid();
            return strings_[number - 1];
        }
        if (static_cast<uint64_t>(length) > left()) fail();
        Tn_Symbol s;
        if (end_ - pos_ >= length) {
            s = Tn_Symbol(pos_, static_cast<size_t>(length));
            pos_ += length;
        } else {
            std::string text(static_cast<size_t>(length), '\0');
            bytes(&text[0], static_cast<size_t>(length));
            s = Tn_Symbol(text.c_str(), text.size());
        }
        strings_.push_back(s);
        return s;
    }

private:
    void need(size_t n) {
        if (static_cast<size_t>(end_ - pos_) >= n) return;
        refill(n);
    }
    // Out of line, so that the readers above stay small enough to inline.
    [[gnu::noinline]] void refill(size_t n) {
        size_t have = static_cast<size_t>(end_ - pos_);
        std::memmove(buffer_, pos_, have);
        // Small units are common: the first read takes a quarter buffer.
        size_t want = (chunk_ < sizeof buffer_ ? chunk_ : sizeof buffer_) - have;
        chunk_ = sizeof buffer_;
        if (want < n - have) want = n - have;
        if (want > left_) want = static_cast<size_t>(left_);
        size_t got = 0;
        while (got < want) {
            const ssize_t r = ::pread(fd_, buffer_ + have + got, want - got, static_cast<off_t>(at_));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            got += static_cast<size_t>(r);
            at_ += static_cast<uint64_t>(r);
        }
        left_ -= got;
        pos_ = buffer_;
        end_ = buffer_ + have + got;
        if (have + got < n) fail();
    }
    void bytes(char* to, size_t n) {
        while (n) {
            need(1);
            size_t take = static_cast<size_t>(end_ - pos_) < n ? static_cast<size_t>(end_ - pos_) : n;
            std::memcpy(to, pos_, take);
            pos_ += take;
            to += take;
            n -= take;
        }
    }

    Port_String path_;
    int fd_ = -1;
    uint64_t at_ = 0;    // file position of the next read
    uint64_t left_ = 0;  // bytes after it
    size_t chunk_ = 1 << 14;
    char buffer_[1 << 16];
    char* pos_ = buffer_;
    char* end_ = buffer_;
    std::vector<Tn_Symbol> strings_;
};

// What reading a unit's nodes learns besides their fields, so that the
// checks after reading need not visit the nodes again (on a large unit each
// visit is a cache miss): each node's type, and the owned children of each
// node (those of node i are children[first[i]] to children[first[i + 1]]).
struct NodeOutline {
    std::vector<uint8_t> types;
    std::vector<uint32_t> first;
    std::vector<uint32_t> children;
    // Ids that all rise, or all fall, from owner to child admit no cycle.
    bool childrenBeforeOwners = true;  // every child's id is below its owner's
    bool childrenAfterOwners = true;   // every child's id is above its owner's
};
static_assert(Tn_Verilog::NodeTypeCount <= 256, "node types fit the outline's bytes");

// Fills one node's fields; node references resolve through the table. Its
// members are bound at compile time (tnForEachField): a field whose info
// says it is not persistent costs nothing.
class RecordReader {
public:
    RecordReader(Input& in, const Tn_NodeTable& nodes, NodeOutline& outline)
        : in_(in), nodes_(nodes), outline_(outline) {}

    // Reads every node's record in table order.
    void readAll() {
        outline_.first.reserve(nodes_.size() + 1);
        outline_.children.reserve(nodes_.size());
        for (owner_ = 0; owner_ < nodes_.size(); ++owner_) {
            outline_.first.push_back(static_cast<uint32_t>(outline_.children.size()));
            tnForEachField(*static_cast<Tn_VerilogNode*>(nodes_.at(static_cast<uint32_t>(owner_))),
                           outline_.types[owner_], *this);
        }
        outline_.first.push_back(static_cast<uint32_t>(outline_.children.size()));
    }

    void location(const Tn_FieldInfo& f, Tn_Location& l) {
        if (!f.persistent) return;
        const Tn_Symbol file = in_.string();
        l = Tn_Location(file, static_cast<int32_t>(in_.u32()));
    }
    void child(const Tn_FieldInfo& f, Tn_VerilogNode*& n) {
        if (f.persistent) n = owned(f);
    }
    void reference(const Tn_FieldInfo& f, Tn_VerilogNode*& n) {
        if (f.persistent) n = node(f);
    }
    void childList(const Tn_FieldInfo& f, Tn_RawNodeList& l) { list(f, l, true); }
    void refList(const Tn_FieldInfo& f, Tn_RawNodeList& l) { list(f, l, false); }
    void childMap(const Tn_FieldInfo& f, Tn_NodeMapBase& m) {
        if (!f.persistent) return;
        m.clear();
        const uint32_t n = in_.count(8);
        for (uint32_t i = 0; i < n; ++i) {
            Tn_Symbol key = in_.string();
            m.insert(key, owned(f));
        }
    }
    void indexMap(const Tn_FieldInfo& f, Tn_RawNodeIndexMap& m) {
        if (!f.persistent) return;
        m.clear();
        const uint32_t n = in_.count(8);
        for (uint32_t i = 0; i < n; ++i) {
            const int32_t key = static_cast<int32_t>(in_.u32());
            m[key] = owned(f);
        }
    }
    void string(const Tn_FieldInfo& f, Tn_Symbol& s) {
        if (f.persistent) s = in_.string();
    }
    void boolean(const Tn_FieldInfo& f, bool& b) {
        if (f.persistent) b = in_.u8() != 0;
    }
    void int32(const Tn_FieldInfo& f, int32_t& v) {
        if (f.persistent) v = static_cast<int32_t>(in_.u32());
    }
    void uint32(const Tn_FieldInfo& f, uint32_t& v) {
        if (f.persistent) v = in_.u32();
    }
    void int64(const Tn_FieldInfo& f, int64_t& v) {
        if (f.persistent) v = static_cast<int64_t>(in_.u64());
    }
    void uint64(const Tn_FieldInfo& f, uint64_t& v) {
        if (f.persistent) v = in_.u64();
    }
    void float64(const Tn_FieldInfo& f, double& v) {
        if (!f.persistent) return;
        const uint64_t bits = in_.u64();
        std::memcpy(&v, &bits, sizeof v);
    }
    void enumeration(const Tn_FieldInfo& f, const Tn_EnumInfo&, int32_t& v) {
        if (f.persistent) v = static_cast<int32_t>(in_.u32());
    }
    void vector(const Tn_FieldInfo& f, Tn_VerilogVector& v) {
        if (!f.persistent) return;
        const uint32_t base = in_.u32();
        const bool isSigned = in_.u8() != 0;
        const uint32_t width = in_.u32();
        const Tn_Symbol text = in_.string();
        // The widest literal the parser makes; nothing wider is ever written.
        if (base > Tn_Verilog::String || width > kMaxWidth) in_.invalid();
        v = Tn_VerilogVector(static_cast<Tn_Verilog::BaseType>(base), isSigned, width, text.c_str(),
                             static_cast<size_t>(text.GetLength()));
    }

    static const uint32_t kMaxWidth = 1u << 20;

private:
    // The class test reads the listed types, not the node.
    Tn_VerilogNode* node(const Tn_FieldInfo& f, uint32_t& id) {
        id = in_.u32();
        if (id == 0xFFFFFFFFu) return nullptr;
        if (id >= nodes_.size()) in_.invalid();
        if (f.nodeType >= 0 && !Tn_Verilog::nodeTypeIsA(outline_.types[id], f.nodeType)) in_.invalid();
        return static_cast<Tn_VerilogNode*>(nodes_.at(id));
    }
    Tn_VerilogNode* node(const Tn_FieldInfo& f) {
        uint32_t id;
        return node(f, id);
    }
    Tn_VerilogNode* owned(const Tn_FieldInfo& f) {
        uint32_t id;
        Tn_VerilogNode* n = node(f, id);
        if (n) {
            outline_.children.push_back(id);
            if (id >= owner_) outline_.childrenBeforeOwners = false;
            if (id <= owner_) outline_.childrenAfterOwners = false;
        }
        return n;
    }
    void list(const Tn_FieldInfo& f, Tn_RawNodeList& l, bool owning) {
        if (!f.persistent) return;
        l.clear();
        const uint32_t n = in_.count(4);
        l.reserve(n);
        for (uint32_t i = 0; i < n; ++i) l.push_back(owning ? owned(f) : node(f));
    }

    Input& in_;
    const Tn_NodeTable& nodes_;
    NodeOutline& outline_;
    size_t owner_ = 0;
};

// Owned children must form no cycle (a node its own descendant would make
// every walk over the tree endless). Ids that all rise, or all fall, from
// owner to child prove it at once; otherwise the nodes are taken off in
// topological order (each once no owner is left to take it off): a node
// never taken off is on a cycle or owned from one. Plain passes over the
// outline, cheaper than a depth-first search, and depth does not matter.
void checkAcyclic(Input& in, const NodeOutline& outline) {
    if (outline.childrenBeforeOwners || outline.childrenAfterOwners) return;
    const size_t n = outline.first.size() - 1;
    std::vector<uint32_t> owners(n, 0);
    for (uint32_t child : outline.children) ++owners[child];
    std::vector<uint32_t> ready;
    ready.reserve(n);
    for (uint32_t i = 0; i < n; ++i)
        if (!owners[i]) ready.push_back(i);
    for (size_t next = 0; next < ready.size(); ++next) {
        const uint32_t node = ready[next];
        for (uint32_t c = outline.first[node]; c < outline.first[node + 1]; ++c)
            if (--owners[outline.children[c]] == 0) ready.push_back(outline.children[c]);
    }
    if (ready.size() != n) in.invalid();
}

// Reads the node types and makes the nodes.
void readNodes(Input& in, Tn_VerilogLibraryUnit& unit, NodeOutline& outline) {
    const uint32_t n = in.count(4);
    unit.nodes().reserve(n);
    outline.types.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        // An abstract or unknown type makes no node.
        const Tn_VerilogNode* node = unit.factory().create(static_cast<int32_t>(in.u32()));
        if (!node) in.invalid();
        outline.types.push_back(static_cast<uint8_t>(node->nodeType()));
    }
}

std::unique_ptr<Tn_LibraryUnit> readVerilog(Input& in, int32_t kind, const Port_String& library, const Port_String& name,
                                            const Tn_VerilogOptions& options) {
    std::unique_ptr<Tn_VerilogLibraryUnit> unit;
    Tn_VerilogDesignUnit* designUnit = nullptr;
    if (kind == Tn_LibraryUnit::VERILOG_DESIGN) {
        unit.reset(new Tn_VerilogDesign(library, name, options));
    } else {
        designUnit = new Tn_VerilogDesignUnit(library, name, options, kind);
        unit.reset(designUnit);
    }
    NodeOutline outline;
    readNodes(in, *unit, outline);
    const Tn_NodeTable& nodes = unit->nodes();
    RecordReader(in, nodes, outline).readAll();
    checkAcyclic(in, outline);
    // The root is the first root node; the unit's module or UDP is the one
    // of the unit's name declared in the root.
    Tn_VerilogRoot* root = nullptr;
    for (uint32_t i = 0; i < nodes.size() && !root; ++i)
        if (Tn_Verilog::nodeTypeIsA(outline.types[i], Tn_Verilog::Root))
            root = static_cast<Tn_VerilogRoot*>(nodes.at(i));
    if (!root) in.invalid();
    unit->setRoot(root);
    for (uint32_t i = 0; i < nodes.size(); ++i) {
        const int32_t type = outline.types[i];
        Tn_Node* node = nodes.at(i);
        // The delay a specify parameter selects is the loading run's choice.
        if (Tn_Verilog::nodeTypeIsA(type, Tn_Verilog::SpecParam))
            static_cast<Tn_VerilogSpecParam*>(node)->setDelaySelection(options.delaySelection());
        if (!designUnit || designUnit->node()) continue;
        if (type != Tn_Verilog::Module && type != Tn_Verilog::UdpDefn) continue;
        Tn_VerilogScope* s = static_cast<Tn_VerilogScope*>(node);
        if (s->Parent == root && s->Name.str() == name) designUnit->setNode(s);
    }
    if (designUnit && !designUnit->node()) in.invalid();
    return unit;
}

std::unique_ptr<Tn_LibraryUnit> readVHDL(Input& in, const Port_String& library, const Port_String& name,
                                         const Port_String& secondary) {
    std::unique_ptr<Tn_VHDLDesignUnit> unit(new Tn_VHDLDesignUnit(library, name, secondary));
    const uint32_t n = in.count(4);
    std::vector<uint32_t> types(n);
    for (uint32_t i = 0; i < n; ++i) types[i] = in.u32();
    for (uint32_t i = 0; i < n; ++i)
        if (!unit->create(static_cast<int32_t>(types[i]))) in.invalid();
    for (Tn_VHDLNode* node : unit->nodeList()) {
        const Tn_Symbol file = in.string();
        node->setLocation(Tn_Location(file, static_cast<int32_t>(in.u32())));
        if (Tn_VHDLDeclaration* d = Tn_VHDLNode::cast<Tn_VHDLDeclaration>(node)) d->Name = in.string();
        if (Tn_VHDLEntity* e = Tn_VHDLNode::cast<Tn_VHDLEntity>(node)) e->Architecture = in.string();
    }
    // The unit's node is its one entity or configuration.
    for (Tn_VHDLNode* node : unit->nodeList())
        if (Tn_VHDLLibUnit* u = Tn_VHDLNode::cast<Tn_VHDLLibUnit>(node)) {
            unit->setNode(u);
            break;
        }
    if (!unit->node()) in.invalid();
    return unit;
}

}  // namespace

std::unique_ptr<Tn_LibraryUnit> Tn_BinDeserializer::read(const Port_String& file, uint64_t offset, int32_t kind,
                                                         const Port_String& library, const Port_String& name,
                                                         const Port_String& secondary, const Tn_VerilogOptions& options) {
    Input in(file, offset);
    if (in.u32() != Tn_BinSerializer::kMagic) in.invalid();
    if (in.u32() != Tn_BinSerializer::kVersion) throw Tn_BinLibFileVersionException(file);
    if (static_cast<int32_t>(in.u32()) != kind) in.invalid();
    in.string();
    in.u32();
    if (kind == Tn_LibraryUnit::VHDL_DESIGN_UNIT) return readVHDL(in, library, name, secondary);
    return readVerilog(in, kind, library, name, options);
}
