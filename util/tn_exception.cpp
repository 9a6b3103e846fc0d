/*
 * Builds the exception from a message id, with the issuer taken from the message table, and
 * reports it wrapped as ExceptionReport.
 */
#include "util/tn_exception.h"

Tn_Exception::Tn_Exception(Tn_Msg::Id id, const Port_String& text)
    : Port::Exception(Tn_Msg::kMessages[id].issuer, TN_REVISION, 0), id_(id) {
    setDescription("%s", text.c_str());
}

Tn_Exception::~Tn_Exception() {}

void Tn_Exception::report() const { TN_ISSUE_WRAPPED(id_, ExceptionReport, getLocalized().c_str()); }
