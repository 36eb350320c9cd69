#pragma once
// A driver script as lines and what each line prints, played on the dojo binary: the run must end
// well and print exactly those answers, one a line.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace testing_support {

using Dialogue = std::vector<std::pair<std::string, std::string>>;

inline void play(const Dialogue& dialogue, const TempDir& data, const std::string& extraArgs = "") {
    std::string script;
    std::vector<std::string> expected;
    for (const auto& [line, answer] : dialogue) {
        script += line + "\n";
        expected.push_back(answer);
    }
    const auto run = runDojoScript(script, data.str(), extraArgs);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.lines[i], expected[i]) << "line " << i + 1 << ": " << dialogue[i].first;
}

} // namespace testing_support
