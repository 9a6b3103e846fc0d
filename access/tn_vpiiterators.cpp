#include "access/tn_vpiiterators.h"

#include "access/tn_vpinodehandle.h"

Tn_VpiHandlePtr Tn_VpiItrOrigin::handleTo(Tn_VerilogNode* n) const {
    return Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(n, scope, context));
}

Tn_VpiHandlePtr Tn_VpiMapItr::scan() {
    while (at_ != map_.end()) {
        Tn_VerilogNode* n = (at_++)->second;
        if (n) return origin_.handleTo(n);
    }
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiFilterItr::scan() {
    const auto& entries = map_.entries();
    while (at_ < entries.size()) {
        Tn_VerilogNode* n = entries[at_++].node;
        if (n && filter_(*n)) return make_ ? make_(n, origin_) : origin_.handleTo(n);
    }
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiIteratorItr::scan() {
    for (; at_ < parts_.size(); ++at_) {
        if (!parts_[at_]) continue;
        if (Tn_VpiHandlePtr h = parts_[at_]->scan()) return h;
    }
    return Tn_VpiHandlePtr();
}

Tn_VpiFileItr::Tn_VpiFileItr(const Tn_VerilogFileList& files, size_t from, const Port_String* parent)
    : files_(files), at_(from), children_(parent != nullptr), parent_(parent ? *parent : Port_String()) {}

Tn_VpiHandlePtr Tn_VpiFileItr::scan() {
    const auto& entries = files_.entries();
    while (at_ < entries.size()) {
        const Tn_VerilogFileList::Entry& e = entries[at_++];
        if (children_ && e.includer != parent_) continue;
        return Tn_VpiHandlePtr(new Tn_VpiFileHandle(e.file, files_));
    }
    return Tn_VpiHandlePtr();
}
