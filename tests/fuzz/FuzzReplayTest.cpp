// Every fuzz target is fed its committed seeds (corpus/<target>/) and every input
// that ever broke it (regressions/<target>/): none may crash, hang or trip the
// sanitizers. A target without seeds fails, so no reader goes unfuzzed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

const fs::path kFuzzFolder = fs::path(GB_SOURCE_DIR) / "tests" / "fuzz";

class FuzzReplay : public ::testing::TestWithParam<FuzzTarget> {};

}  // namespace

TEST_P(FuzzReplay, SeedsAndEveryFoundCrashRunClean) {
    const FuzzTarget& target = GetParam();
    const std::vector<fs::path> seeds = inputsIn(kFuzzFolder / "corpus" / target.name);
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << target.name;
    std::vector<fs::path> inputs = seeds;
    const std::vector<fs::path> found = inputsIn(kFuzzFolder / "regressions" / target.name);
    inputs.insert(inputs.end(), found.begin(), found.end());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::vector<uint8_t> bytes = bytesOf(input);
        EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzzTargets()),
                         [](const auto& info) { return std::string(info.param.name); });
