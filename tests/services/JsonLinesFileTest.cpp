/*
 * Checks how a JSON-lines file rolls over by size: an append that would pass the limit first moves
 * the full file to a name ending in .1, replacing the older one. The tests append records of equal
 * width and read both files back, so the place of each record shows when a move happened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/analytics/JsonLinesFile.h"
#include "tests/engine/settings/ScratchFolder.h"

namespace {

std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string record(int n) {
    return "{\"n\":" + std::to_string(1000 + n) + "}";  // 10 bytes, 11 with its newline
}

TEST(JsonLinesFile, FullFileMovesToItsPreviousAndOnlyOnePreviousIsKept) {
    engine::testing::ScratchFolder folder;
    const auto file = folder.path() / "analytics.jsonl";
    const auto previous = folder.path() / "analytics.jsonl.1";
    services::JsonLinesFile lines("test");
    lines.set_path(file);
    lines.set_size_limit(55);  // five records a file
    // Records 0 to 4 fill 55 bytes exactly, 5 causes the first move and 10 the second, which
    // overwrites the file holding 0 to 4.
    for (int n = 0; n < 12; ++n) ASSERT_TRUE(lines.append(record(n)));

    EXPECT_EQ(lines_of(previous), (std::vector<std::string>{record(5), record(6), record(7), record(8), record(9)}));
    EXPECT_EQ(lines_of(file), (std::vector<std::string>{record(10), record(11)}));
    EXPECT_LE(std::filesystem::file_size(file), 55u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "analytics.jsonl.2"));
}

TEST(JsonLinesFile, SizeOfAFileLeftByAnEarlierRunCounts) {
    engine::testing::ScratchFolder folder;
    const auto file = folder.path() / "telemetry.jsonl";
    std::ofstream(file) << record(0) << '\n' << record(1) << '\n' << record(2) << '\n' << record(3) << '\n';
    services::JsonLinesFile lines("test");
    lines.set_path(file);
    lines.set_size_limit(55);
    // The four lines already there take 44 bytes; this one makes 55 and still fits, the next would
    // make 66 and moves the file.
    ASSERT_TRUE(lines.append(record(4)));
    ASSERT_TRUE(lines.append(record(5)));
    EXPECT_EQ(lines_of(file), std::vector<std::string>{record(5)});
    EXPECT_EQ(lines_of(folder.path() / "telemetry.jsonl.1").size(), 5u);
}

}  // namespace
