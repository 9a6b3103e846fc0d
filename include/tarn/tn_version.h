// The version of libtarn and of the libraries built into it.
#ifndef TARN_TN_VERSION_H
#define TARN_TN_VERSION_H

#include "tarn/tn_export.h"

class TARN_EXPORT Tn_Version {
public:
    // "0.1.0"
    static const char* library();
    // The libraries it is built with, one "name version" per line.
    static const char* components();
};

#endif
