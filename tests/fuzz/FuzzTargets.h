#pragma once
// Every reader of a file the game did not write itself, as one function each that
// takes arbitrary bytes. libFuzzer drives one of them per fuzzer executable
// (scripts/fuzz); the suite feeds each the committed seeds and every input that
// ever broke it (FuzzReplayTest). A target returns 0; any crash, hang or sanitizer
// report is the finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FuzzTarget {
    const char* name;  // also the folder of its seeds and regressions
    int (*run)(const uint8_t* data, size_t size);
};

// All targets, in a fixed order.
const std::vector<FuzzTarget>& fuzzTargets();
// The target of that name, or null.
const FuzzTarget* findFuzzTarget(const std::string& name);

// The targets of each group of readers.
int fuzzConfig(const uint8_t* data, size_t size);
int fuzzLevelRecord(const uint8_t* data, size_t size);
int fuzzTutorials(const uint8_t* data, size_t size);
int fuzzTextTable(const uint8_t* data, size_t size);
int fuzzSpriteSheet(const uint8_t* data, size_t size);
int fuzzBitmapFont(const uint8_t* data, size_t size);
int fuzzAtlasLabel(const uint8_t* data, size_t size);
int fuzzLayout(const uint8_t* data, size_t size);
int fuzzArmature(const uint8_t* data, size_t size);
int fuzzParticles(const uint8_t* data, size_t size);
int fuzzImageHeader(const uint8_t* data, size_t size);
int fuzzScript(const uint8_t* data, size_t size);
int fuzzSettingsStore(const uint8_t* data, size_t size);
