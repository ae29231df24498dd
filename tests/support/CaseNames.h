#pragma once
// Names the cases of a parameterised test after their `name` field, so test lists show words:
// INSTANTIATE_TEST_SUITE_P(Suite, Test, ::testing::Values(...), testsupport::ByName()).

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return std::string(param.param.name);
    }
};

}  // namespace testsupport
