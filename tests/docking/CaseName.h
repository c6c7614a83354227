// Test names for table-driven cases: the case's description with every
// character that GoogleTest does not allow in a name replaced by '_'.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& p) {
    std::string name;
    for (const char* c = p.param.name; *c; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name + "_" + std::to_string(p.index);
}
