// An iterator that is always exhausted.
#ifndef TARN_TN_VPINULLITR_H
#define TARN_TN_VPINULLITR_H

#include "tarn/tn_vpihandle.h"

class Tn_VpiNullItr : public Tn_VpiIterator {
public:
    Tn_VpiHandlePtr scan() override { return Tn_VpiHandlePtr(); }
    // One per thread, shared: most relations asked of an object are not its
    // own, and each such request returns this (no allocation).
    static Tn_VpiIteratorPtr shared() {
        thread_local const Tn_VpiIteratorPtr empty(new Tn_VpiNullItr);
        return empty;
    }
};

#endif
