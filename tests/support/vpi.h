// Compiling a design for the design-access tests, and short forms of the
// queries they make.
#ifndef TARN_TESTS_VPI_H
#define TARN_TESTS_VPI_H

#include <string>
#include <vector>

#include "tarn/tn_vci.h"
#include "tarn/tn_vpi.h"
#include "tests/support/testfiles.h"

class VpiDesign {
public:
    // Compiles source (as t.v) with the extra arguments.
    explicit VpiDesign(const std::string& source, const std::vector<std::string>& args = {});

    Tn_Vpi& vpi() { return *vpi_; }
    Tn_VpiPtr root() const { return vpi_; }
    // The object of that full name; fails the test when it is absent.
    Tn_VpiHandlePtr at(const std::string& fullName);
    // Every element of iterate(type, ref) (ref null: the top-level iteration).
    std::vector<Tn_VpiHandlePtr> all(int32_t type, const Tn_VpiHandlePtr& ref = Tn_VpiHandlePtr());
    // vpiName of each element of iterate(type, ref).
    std::vector<std::string> names(int32_t type, const Tn_VpiHandlePtr& ref = Tn_VpiHandlePtr());
    std::string str(int32_t property, const Tn_VpiHandlePtr& h);
    int32_t get(int32_t property, const Tn_VpiHandlePtr& h) { return vpi_->get_int(property, h); }
    // The error record's message after the last call ("" when none).
    std::string error();
    const std::string& file() const { return file_; }

private:
    TempDir dir_;
    std::string file_;
    Tn_VpiPtr vpi_;
};

#endif
