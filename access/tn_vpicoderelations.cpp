#include "access/tn_vpicoderelations.h"

#include "access/tn_vpiiterators.h"

namespace {

typedef Tn_VpiNodeHandle_Handle H;
typedef Tn_VpiNodeHandle_Iterate I;

const Tn_VpiRow<H> kHandle[] = {
    TN_VPI_ONE(ContAssign, vpiLhs, n.Target.get()),
    TN_VPI_ONE(ContAssign, vpiRhs, n.Source.get()),
    TN_VPI_ONE(ContAssign, vpiDelay, n.Delay.get()),
    TN_VPI_ONE(Process, vpiStmt, n.Statement.get()),
};

const Tn_VpiRow<I> kIterate[] = {
    TN_VPI_MANY(BlockStatement, vpiStmt, n.Statement),
};

}  // namespace

Tn_VpiTable<H>::Part tnVpiCodeHandleRows() { return kHandle; }
Tn_VpiTable<I>::Part tnVpiCodeIterateRows() { return kIterate; }
