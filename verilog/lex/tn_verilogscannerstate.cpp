/*
 * Implements the scanner's inputs and its location text. An Input reads either an owned stream,
 * which is closed when the input is destroyed, or an owned text. A file input also records the
 * file's identity: sameFile uses it to spot one file opened under two names, and read uses it to
 * stop at the file's size. The state holds its options and directive state by pointer, so both
 * must outlive it.
 */
#include "verilog/lex/tn_verilogscannerstate.h"

#include <algorithm>
#include <cstring>

#include "port/port_file.h"

Tn_VerilogScannerState::Input::Input(Kind kind, const Port_String& name, Port::Stream* stream)
    : kind_(kind), name_(name), stream_(stream) {
    // Without an identity the file's size is unknown and sameFile never matches it.
    hasId_ = stream_ && stream_->fileId(id_);
}

Tn_VerilogScannerState::Input::Input(Kind kind, const Port_String& name, std::string text)
    : kind_(kind), name_(name), stream_(nullptr), text_(std::move(text)) {}

Tn_VerilogScannerState::Input::~Input() {
    if (stream_) Port::File::close(stream_);
}

size_t Tn_VerilogScannerState::Input::read(char* buf, size_t size) {
    if (stream_) {
        // A regular file is read up to its size and no further, so that its
        // end costs no extra system call; a short read is the end of anything.
        if (ended_) return 0;
        // For a regular file the request is cut to the bytes left before the recorded size. Size
        // 100 and pos 60 with a 4096-byte buffer asks for 40; at or past the size it asks for 0.
        if (hasId_ && id_.regular) size = std::min(size, static_cast<size_t>(std::max<int64_t>(id_.size - pos_, 0)));
        const size_t n = size ? stream_->read(buf, size) : 0;
        pos_ += n;
        // Once ended, later calls return 0 at once; a short read or reaching the recorded size
        // both end the input.
        if (n < size || (hasId_ && id_.regular && static_cast<int64_t>(pos_) >= id_.size)) ended_ = true;
        return n;
    }
    // pos_ never passes the text's size, so this difference does not wrap.
    const size_t n = std::min(size, text_.size() - pos_);
    std::memcpy(buf, text_.data() + pos_, n);
    pos_ += n;
    return n;
}

bool Tn_VerilogScannerState::Input::sameFile(const Port::Stream::FileId& id) const {
    return hasId_ && id_.device == id.device && id_.inode == id.inode;
}

Tn_VerilogScannerState::Tn_VerilogScannerState(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives)
    : options_(&options), directives_(&directives) {}

Tn_VerilogScannerState::~Tn_VerilogScannerState() {}

Port_String Tn_VerilogScannerState::locationText(const std::string& file, int line) {
    return Tn_Msg::locationText(file.c_str(), line);
}

Port_String Tn_VerilogScannerState::locationText() const { return locationText(fileName(), line); }

const std::string& Tn_VerilogScannerState::fileName() const {
    static const std::string empty;
    // With no file set, a static empty string is returned, so the reference stays valid.
    return file ? file->str() : empty;
}

Port_String Tn_VerilogScannerState::currentFilePath() const {
    // Searches from the top down and skips macro inputs, so a macro expanded inside an include
    // yields the include's path; empty for a text input.
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
        if ((*it)->isFile()) return (*it)->name();
    return Port_String();
}
