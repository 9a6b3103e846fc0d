// Where each name stands in the declaration lists of one scope, for the
// long ones: a module of thousands of ports or instances answers a lookup
// without a scan. Short lists are scanned (cheaper than hashing). A list's
// index is made on its first long lookup and extended when the list has
// grown; copies of a node start without one (their lists are their own).
#ifndef TARN_TN_VERILOGNAMEINDEX_H
#define TARN_TN_VERILOGNAMEINDEX_H

#include <memory>
#include <vector>

#include "util/tn_symbolindex.h"
#include "verilog/model/tn_verilogfields.h"

class Tn_VerilogNameIndex {
public:
    // Lists up to this length are scanned.
    static const size_t kScanned = 16;

    Tn_VerilogNameIndex() = default;
    Tn_VerilogNameIndex(const Tn_VerilogNameIndex&) {}
    Tn_VerilogNameIndex& operator=(const Tn_VerilogNameIndex&) {
        lists_.reset();
        return *this;
    }

    // The first element of list named name (never for an empty name).
    template <class T>
    T* find(const Tn_NodeList<T>& list, const Tn_Symbol& name) const {
        if (name.IsEmpty()) return nullptr;
        if (list.size() <= kScanned) {
            for (T* d : list)
                if (d && d->Name == name) return d;
            return nullptr;
        }
        const size_t at = position(list.raw(), name, [&list](size_t i) -> const Tn_Symbol& {
            const T* d = list[i];
            return d ? d->Name : noName();
        });
        return at == Tn_SymbolIndex::npos ? nullptr : list[at];
    }

private:
    struct List {
        const Tn_RawNodeList* list;
        size_t count;  // elements indexed
        Tn_SymbolIndex index;
    };
    template <class NameAt>
    size_t position(const Tn_RawNodeList& list, const Tn_Symbol& name, NameAt nameAt) const {
        List& l = entry(list);
        if (l.count > list.size()) {  // shorter than when indexed: index again
            l.index.clear();
            l.count = 0;
        }
        for (; l.count < list.size(); ++l.count) l.index.findOrAdd(nameAt(l.count), l.count, nameAt);
        return l.index.find(name, nameAt);
    }
    List& entry(const Tn_RawNodeList& list) const;
    static const Tn_Symbol& noName();

    mutable std::unique_ptr<std::vector<List>> lists_;
};

#endif
