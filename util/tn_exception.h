// Base of Tarn's own exceptions; the flows catch it, report it and go on.
// Its text is a message of the table, so its report carries the message's
// identifier and issuer.
#ifndef TARN_TN_EXCEPTION_H
#define TARN_TN_EXCEPTION_H

#include "port/port_exception.h"
#include "util/tn_message.h"

class Tn_Exception : public Port::Exception {
public:
    // The exception described by message id's text, already formatted
    // (TN_TEXT(Name, args...)).
    Tn_Exception(Tn_Msg::Id id, const Port_String& text);
    ~Tn_Exception() override;

    Tn_Msg::Id id() const { return id_; }
    void report() const override;

private:
    Tn_Msg::Id id_;
};

#endif
