#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// Each of `steps` is found in the log after the one before it.
inline void expectInOrder(const std::string& log, const std::vector<std::string>& steps) {
    size_t at = 0;
    for (const std::string& step : steps) {
        const size_t found = log.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << step << "\n" << log;
        at = found + step.size();
    }
}

}  // namespace testing_support
