/*
 * Gives SdkStateFile contents it cannot use and checks that loading yields an empty state and
 * moves the file aside, after which saving and loading work again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkStateFile.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as written, which the comparison of damaged contents relies
// on.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdkStateFile, EveryUnreadableStateKeepsItsOwnInspectionCopy) {
    testing_support::TempDir dir;
    const sdk::SdkStateFile state("Store", dir.path() / "store-state.json");
    engine::LogCapture log;
    for (const char* damaged : {"{ half an obj", "[\"a list, not an object\"]", "\x01\x02 binary"}) {
        std::ofstream(state.path(), std::ios::binary) << damaged;
        EXPECT_TRUE(state.load().empty());
        EXPECT_FALSE(fs::exists(state.path()));
    }
    // Collects contents, not names: had one copy overwritten another, the set would be a member
    // short.
    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir.path())) kept.insert(readAll(entry.path()));
    EXPECT_EQ(kept, (std::set<std::string>{"{ half an obj", "[\"a list, not an object\"]", "\x01\x02 binary"}));
    EXPECT_TRUE(log.contains("store-state.json.unreadable-3"));

    // The inner braces make a one-element JSON array, hence the [0] below.
    ASSERT_TRUE(state.save({{"owned", {"noads"}}}));
    EXPECT_EQ(state.load()["owned"][0], "noads");
}

} // namespace
