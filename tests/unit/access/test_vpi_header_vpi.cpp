// tn_vpi.h compiles on its own: it comes first and alone.
#include "tarn/tn_vpi.h"

#include <gtest/gtest.h>

TEST(VpiHeaders, VpiStandsAlone) {
    struct Data : Tn_Vpi::s_data {};
    Tn_Vpi::s_data* d = new Data;
    delete d;
    EXPECT_EQ(vpiModule, 32);
}
