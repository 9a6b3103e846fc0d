// The relation rows of processes, statements, expressions, primitives, UDPs
// and specify items (the rows of scopes and declarations are in
// tn_vpirelations.cpp, which makes the tables).
#ifndef TARN_TN_VPICODERELATIONS_H
#define TARN_TN_VPICODERELATIONS_H

#include "access/tn_vpinodequery.h"

Tn_VpiTable<Tn_VpiNodeHandle_Handle>::Part tnVpiCodeHandleRows();
Tn_VpiTable<Tn_VpiNodeHandle_Iterate>::Part tnVpiCodeIterateRows();

#endif
