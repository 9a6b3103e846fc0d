/*
 * Lazily creates the per-list index records that Tn_VerilogNameIndex::find uses for long lists.
 */
#include "verilog/model/tn_verilognameindex.h"

Tn_VerilogNameIndex::List& Tn_VerilogNameIndex::entry(const Tn_RawNodeList& list) const {
    if (!lists_) lists_ = std::make_unique<std::vector<List>>();
    for (List& l : *lists_)
        if (l.list == &list) return l;
    lists_->push_back(List{&list, 0, Tn_SymbolIndex()});
    return lists_->back();
}

// The name of null elements; find rejects empty names, so it never matches.
const Tn_Symbol& Tn_VerilogNameIndex::noName() {
    static const Tn_Symbol none;
    return none;
}
