// The iterators of the design-access interface. Node iterators keep a
// position in a list of the design (they copy nothing), and make each
// element a handle seen from the iterator's scope.
#ifndef TARN_TN_VPIITERATORS_H
#define TARN_TN_VPIITERATORS_H

#include <cstddef>
#include <functional>
#include <vector>

#include "access/tn_vpinodequery.h"
#include "access/tn_vpinullitr.h"
#include "tarn/tn_vpihandle.h"
#include "verilog/lex/tn_verilogfilelist.h"
#include "verilog/model/tn_verilogprimitives.h"

// Where iterated nodes are seen from: the scope and context of the origin.
struct Tn_VpiItrOrigin {
    Tn_VerilogScope* scope = nullptr;
    Tn_VpiContext context;
    explicit Tn_VpiItrOrigin(const Tn_VpiNodeQuery& q) : scope(q.scope), context(q.context) {}
    Tn_VpiItrOrigin(Tn_VerilogScope* scope, const Tn_VpiContext& context) : scope(scope), context(context) {}
    Tn_VpiHandlePtr handleTo(Tn_VerilogNode* n) const;
};

// Which nodes of a list or map an iterator presents (null: all).
typedef bool (*Tn_VpiNodeFilter)(const Tn_VerilogNode& n);

// A node list, front to back (or back to front); null entries, and those
// the filter refuses, are skipped.
template <class T>
class Tn_VpiListItr : public Tn_VpiIterator {
public:
    Tn_VpiListItr(const Tn_NodeList<T>& list, const Tn_VpiItrOrigin& origin, Tn_VpiNodeFilter filter = nullptr)
        : list_(list), origin_(origin), filter_(filter) {}
    Tn_VpiHandlePtr scan() override {
        while (at_ < list_.size()) {
            Tn_VerilogNode* n = list_[at_++];
            if (n && (!filter_ || filter_(*n))) return origin_.handleTo(n);
        }
        return Tn_VpiHandlePtr();
    }

private:
    const Tn_NodeList<T>& list_;
    Tn_VpiItrOrigin origin_;
    Tn_VpiNodeFilter filter_;
    size_t at_ = 0;
};

// The primitives of a list whose kind is Kind (Tn_Verilog::PrimitiveType;
// Tn_Verilog::Udp stands for every user-defined primitive kind).
bool tnVpiIsUdpPrimitive(const Tn_VerilogNode& n);
template <int32_t Kind>
class Tn_VpiPrimitiveItr : public Tn_VpiListItr<Tn_VerilogPrimitive> {
public:
    Tn_VpiPrimitiveItr(const Tn_NodeList<Tn_VerilogPrimitive>& list, const Tn_VpiItrOrigin& origin)
        : Tn_VpiListItr<Tn_VerilogPrimitive>(list, origin, &ofKind) {}

private:
    static bool ofKind(const Tn_VerilogNode& n) {
        return Kind == Tn_Verilog::Udp ? tnVpiIsUdpPrimitive(n)
                                       : static_cast<const Tn_VerilogPrimitive&>(n).PrimitiveType == Kind;
    }
};

template <class T>
class Tn_VpiListRItr : public Tn_VpiIterator {
public:
    Tn_VpiListRItr(const Tn_NodeList<T>& list, const Tn_VpiItrOrigin& origin)
        : list_(list), origin_(origin), left_(list.size()) {}
    Tn_VpiHandlePtr scan() override {
        while (left_ > 0) {
            Tn_VerilogNode* n = list_[--left_];
            if (n) return origin_.handleTo(n);
        }
        return Tn_VpiHandlePtr();
    }

private:
    const Tn_NodeList<T>& list_;
    Tn_VpiItrOrigin origin_;
    size_t left_;
};

// The nodes of an index map (generate scopes of a generate array), in key order.
class Tn_VpiMapItr : public Tn_VpiIterator {
public:
    Tn_VpiMapItr(const Tn_RawNodeIndexMap& map, const Tn_VpiItrOrigin& origin)
        : map_(map), origin_(origin), at_(map.begin()) {}
    Tn_VpiHandlePtr scan() override;

private:
    const Tn_RawNodeIndexMap& map_;
    Tn_VpiItrOrigin origin_;
    Tn_RawNodeIndexMap::const_iterator at_;
};

// The entries of a by-name map that pass a filter (variables of a scope by
// the kind of their type: scalar nets, reg arrays, integers ...).
class Tn_VpiFilterItr : public Tn_VpiIterator {
public:
    typedef bool (*Filter)(const Tn_VerilogNode& n);
    typedef Tn_VpiHandlePtr (*Make)(Tn_VerilogNode* n, const Tn_VpiItrOrigin& origin);
    Tn_VpiFilterItr(const Tn_NodeMapBase& map, Filter filter, const Tn_VpiItrOrigin& origin, Make make = nullptr)
        : map_(map), filter_(filter), origin_(origin), make_(make) {}
    Tn_VpiHandlePtr scan() override;

private:
    const Tn_NodeMapBase& map_;
    Filter filter_;
    Tn_VpiItrOrigin origin_;
    Make make_;
    size_t at_ = 0;
};

// A prepared list of handles (also the dumper's sorted, unique and reversed lists).
class Tn_VpiHandleItr : public Tn_VpiIterator {
public:
    explicit Tn_VpiHandleItr(std::vector<Tn_VpiHandlePtr> handles) : handles_(std::move(handles)) {}
    Tn_VpiHandlePtr scan() override { return at_ < handles_.size() ? handles_[at_++] : Tn_VpiHandlePtr(); }

private:
    std::vector<Tn_VpiHandlePtr> handles_;
    size_t at_ = 0;
};

// The elements of several iterators, one after the other.
class Tn_VpiIteratorItr : public Tn_VpiIterator {
public:
    explicit Tn_VpiIteratorItr(std::vector<Tn_VpiIteratorPtr> parts) : parts_(std::move(parts)) {}
    Tn_VpiHandlePtr scan() override;

private:
    std::vector<Tn_VpiIteratorPtr> parts_;
    size_t at_ = 0;
};

// The files of a run, each a file handle and each once (a file read twice,
// as an include of two files, is one file): the source files named to the
// run, the files one file includes, or every file in reading order from one
// file on.
class Tn_VpiFileItr : public Tn_VpiIterator {
public:
    // The source files, in the order they were read.
    explicit Tn_VpiFileItr(const Tn_VerilogFileList& files);
    Tn_VpiHandlePtr scan() override;

protected:
    Tn_VpiFileItr(const Tn_VerilogFileList& files, std::vector<Port_String> names)
        : files_(files), names_(std::move(names)) {}

private:
    const Tn_VerilogFileList& files_;
    std::vector<Port_String> names_;
    size_t at_ = 0;
};

class Tn_VpiFileIncludeItr : public Tn_VpiFileItr {
public:
    Tn_VpiFileIncludeItr(const Tn_VerilogFileList& files, const Port_String& file);
};

class Tn_VpiFileOrderItr : public Tn_VpiFileItr {
public:
    // From the first reading of file on (nothing when it was not read).
    Tn_VpiFileOrderItr(const Tn_VerilogFileList& files, const Port_String& file);
};

template <class T>
Tn_VpiIteratorPtr tnVpiListIterator(const Tn_NodeList<T>& list, const Tn_VpiNodeQuery& q) {
    return Tn_VpiIteratorPtr(new Tn_VpiListItr<T>(list, Tn_VpiItrOrigin(q)));
}

#endif
