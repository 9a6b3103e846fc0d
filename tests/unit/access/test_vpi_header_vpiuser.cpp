// tn_vpiuser.h compiles on its own: it comes first and alone.
#include "tarn/tn_vpiuser.h"

#include <gtest/gtest.h>

TEST(VpiHeaders, VpiUserStandsAlone) {
    s_vpi_value v;
    v.format = vpiIntVal;
    v.value.integer = 7;
    s_vpi_error_info e = {1, vpiError, nullptr, nullptr, nullptr, nullptr, 0};
    EXPECT_EQ(v.value.integer + e.level, 10);
    EXPECT_EQ(sizeof(s_vpi_vecval), 8u);
}
