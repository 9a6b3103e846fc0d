/*
 * Scan methods of the node and file iterators. Each call returns the next handle, or a null handle
 * once the source is used up, and null entries are skipped. A file iterator builds its list of
 * names when it is constructed; a name is kept only at its first appearance, and later calls walk
 * that list.
 */
#include "access/tn_vpiiterators.h"

#include <algorithm>

#include "access/tn_vpinodehandle.h"

Tn_VpiHandlePtr Tn_VpiItrOrigin::handleTo(Tn_VerilogNode* n) const {
    return Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(n, scope, context));
}

Tn_VpiHandlePtr Tn_VpiMapItr::scan() {
    while (at_ != map_.end()) {
        // The post-increment moves past the entry before the null check, so a null entry is
        // skipped and never revisited.
        Tn_VerilogNode* n = (at_++)->second;
        if (n) return origin_.handleTo(n);
    }
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiFilterItr::scan() {
    const auto& entries = map_.entries();
    while (at_ < entries.size()) {
        Tn_VerilogNode* n = entries[at_++].node;
        // A maker given to the iterator builds the handle, as the memory iterator does with memory
        // handles; without one, a plain non-owned node handle is made.
        if (n && filter_(*n)) return make_ ? make_(n, origin_) : origin_.handleTo(n);
    }
    return Tn_VpiHandlePtr();
}

Tn_VpiHandlePtr Tn_VpiIteratorItr::scan() {
    for (; at_ < parts_.size(); ++at_) {
        if (!parts_[at_]) continue;
        // at_ moves on only when a part is exhausted, so the next call resumes in the same part.
        if (Tn_VpiHandlePtr h = parts_[at_]->scan()) return h;
    }
    return Tn_VpiHandlePtr();
}

namespace {

// A linear search keeps the first-seen order and adds each name once.
void addOnce(std::vector<Port_String>& names, const Port_String& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::vector<Port_String> sourcesOf(const Tn_VerilogFileList& files) {
    std::vector<Port_String> names;
    for (const Tn_VerilogFileList::Entry& e : files.entries())
        if (e.includer.IsEmpty()) addOnce(names, e.file);
    return names;
}

std::vector<Port_String> orderFrom(const Tn_VerilogFileList& files, const Port_String& file) {
    std::vector<Port_String> names;
    bool started = false;
    for (const Tn_VerilogFileList::Entry& e : files.entries()) {
        // Once the first entry for file is seen, every later entry is kept. If file never appears,
        // the list stays empty.
        started = started || e.file == file;
        if (started) addOnce(names, e.file);
    }
    return names;
}

}  // namespace

bool tnVpiIsUdpPrimitive(const Tn_VerilogNode& n) {
    switch (static_cast<const Tn_VerilogPrimitive&>(n).PrimitiveType) {
    case Tn_Verilog::Seq:
    case Tn_Verilog::Comb:
    case Tn_Verilog::Udp: return true;
    default: return false;
    }
}

Tn_VpiFileItr::Tn_VpiFileItr(const Tn_VerilogFileList& files) : Tn_VpiFileItr(files, sourcesOf(files)) {}

Tn_VpiHandlePtr Tn_VpiFileItr::scan() {
    if (at_ >= names_.size()) return Tn_VpiHandlePtr();
    return Tn_VpiHandlePtr(new Tn_VpiFileHandle(names_[at_++], files_));
}

Tn_VpiFileIncludeItr::Tn_VpiFileIncludeItr(const Tn_VerilogFileList& files, const Port_String& file)
    : Tn_VpiFileItr(files, files.includedBy(file)) {}

Tn_VpiFileOrderItr::Tn_VpiFileOrderItr(const Tn_VerilogFileList& files, const Port_String& file)
    : Tn_VpiFileItr(files, orderFrom(files, file)) {}
