// Failures of reading and writing binary libraries. Each names the library
// or file and reports one message of the table.
#ifndef TARN_TN_BINEXCEPTION_H
#define TARN_TN_BINEXCEPTION_H

#include "util/tn_exception.h"

// Base of the binary-library failures: a message id and its text go to Tn_Exception, and the file
// or library the failure concerns is kept beside them. The macro below makes one subclass per
// message, each built from that name alone.
class Tn_BinException : public Tn_Exception {
public:
    Tn_BinException(Tn_Msg::Id id, const Port_String& text, const Port_String& file)
        : Tn_Exception(id, text), file_(file) {}
    const Port_String& file() const { return file_; }

private:
    Port_String file_;
};

// Each generated class passes the name twice: into the message text through TN_TEXT and into
// file(). A caller can catch Tn_BinException and still learn which path failed.
#define TN_BIN_EXCEPTION(Class, Id)                                         \
    class Class : public Tn_BinException {                                  \
    public:                                                                 \
        explicit Class(const Port_String& f) : Tn_BinException(Tn_Msg::Id, TN_TEXT(Id, f.c_str()), f) {} \
    };
TN_BIN_EXCEPTION(Tn_BinLibOpenException, BinLibOpen)
TN_BIN_EXCEPTION(Tn_BinLibFileOpenException, BinLibFileOpen)
TN_BIN_EXCEPTION(Tn_BinLibFileReadException, BinLibFileRead)
TN_BIN_EXCEPTION(Tn_BinLibFileWriteException, BinLibFileWrite)
TN_BIN_EXCEPTION(Tn_BinLibFileNotFoundException, BinLibFileNotFound)
TN_BIN_EXCEPTION(Tn_BinLibFileFormatException, BinLibFileFormat)
TN_BIN_EXCEPTION(Tn_BinLibFileVersionException, BinLibFileVersion)
#undef TN_BIN_EXCEPTION

#endif
