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

// Where iterated nodes are seen from: the scope and context of the origin.
struct Tn_VpiItrOrigin {
    Tn_VerilogScope* scope = nullptr;
    Tn_VpiContext context;
    explicit Tn_VpiItrOrigin(const Tn_VpiNodeQuery& q) : scope(q.scope), context(q.context) {}
    Tn_VpiHandlePtr handleTo(Tn_VerilogNode* n) const;
};

// A node list, front to back (or back to front); null entries are skipped.
template <class T>
class Tn_VpiListItr : public Tn_VpiIterator {
public:
    Tn_VpiListItr(const Tn_NodeList<T>& list, const Tn_VpiItrOrigin& origin) : list_(list), origin_(origin) {}
    Tn_VpiHandlePtr scan() override {
        while (at_ < list_.size()) {
            Tn_VerilogNode* n = list_[at_++];
            if (n) return origin_.handleTo(n);
        }
        return Tn_VpiHandlePtr();
    }

private:
    const Tn_NodeList<T>& list_;
    Tn_VpiItrOrigin origin_;
    size_t at_ = 0;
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

// The files of a run: all of them, those one file includes, or the reading
// order from one file on. Each element is a file handle.
class Tn_VpiFileItr : public Tn_VpiIterator {
public:
    // The files of the list, from index `from` (only those included by
    // `parent` when parent is given).
    Tn_VpiFileItr(const Tn_VerilogFileList& files, size_t from = 0, const Port_String* parent = nullptr);
    Tn_VpiHandlePtr scan() override;

private:
    const Tn_VerilogFileList& files_;
    size_t at_;
    bool children_;
    Port_String parent_;
};

template <class T>
Tn_VpiIteratorPtr tnVpiListIterator(const Tn_NodeList<T>& list, const Tn_VpiNodeQuery& q) {
    return Tn_VpiIteratorPtr(new Tn_VpiListItr<T>(list, Tn_VpiItrOrigin(q)));
}

#endif
