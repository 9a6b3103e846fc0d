// The numbers of the design-access interface against IEEE 1364's vpi_user.h
// (the integer defines of Debian's copies, kept as test data by
// tests/access/vpi_numbers.py).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tarn/tn_vpiuser.h"

namespace {

struct Number {
    const char* name;
    long value;
};

const Number kOurs[] = {
#define TN_VPI_NUMBER(name, number) {#name, (number)},
#include "tarn/tn_vpinumbers.def"
#undef TN_VPI_NUMBER
};

// name -> (header -> number)
std::map<std::string, std::map<std::string, long>> standardNumbers() {
    std::map<std::string, std::map<std::string, long>> out;
    std::ifstream in(std::string(TARN_TEST_DATA) + "/access/vpi_user_numbers.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, header;
        long value = 0;
        fields >> name >> value >> header;
        out[name][header] = value;
    }
    return out;
}

TEST(VpiNumbers, StandardNamesCarryTheNumbersOfVpiUser) {
    const auto standard = standardNumbers();
    ASSERT_GT(standard.size(), 100u) << "tests/data/access/vpi_user_numbers.tsv missing or short";
    size_t ours = 0, found = 0, inIverilog = 0;
    for (const Number& n : kOurs) {
        const std::string name = n.name;
        if (name.compare(0, 5, "tnVpi") == 0) continue;  // our own, from 1001
        ++ours;
        auto it = standard.find(name);
        if (it == standard.end()) {
            ADD_FAILURE() << name << " is not a name of vpi_user.h";
            continue;
        }
        ++found;
        for (const auto& h : it->second) EXPECT_EQ(n.value, h.second) << name << " in " << h.first << "'s vpi_user.h";
        if (it->second.count("iverilog")) ++inIverilog;
    }
    // iverilog's header leaves out what a simulator does not need
    // (operators, primitives, statements); the IEEE copy has them all.
    EXPECT_EQ(found, ours);
    EXPECT_GE(inIverilog, 140u);
    RecordProperty("standard_names", static_cast<int>(ours));
    RecordProperty("found_in_iverilog", static_cast<int>(inIverilog));
}

TEST(VpiNumbers, OwnNumbersStartAt1001AndObjectTypesAreDistinct) {
    std::map<long, std::string> ownProperties;
    bool inOwnTypes = false;
    for (const Number& n : kOurs) {
        const std::string name = n.name;
        if (name.compare(0, 5, "tnVpi") != 0) continue;
        // Enumerated answers of our properties count from 1; everything else from 1001.
        if (n.value < 1001) continue;
        EXPECT_LE(n.value, 1100) << name;
        inOwnTypes = true;
        auto inserted = ownProperties.emplace(n.value, name);
        // Object types double as relations (vpiModule is both), so a number
        // names one thing only.
        EXPECT_TRUE(inserted.second) << name << " and " << inserted.first->second << " share " << n.value;
    }
    EXPECT_TRUE(inOwnTypes);
    EXPECT_EQ(tnVpiFile, 1035);
    EXPECT_EQ(tnVpiDefSecondaryName, 1038);
}

}  // namespace
