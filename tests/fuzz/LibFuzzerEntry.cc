// libFuzzer's entry for one target, named at build time (GB_FUZZ_TARGET). A .cc
// file so that the suite's executable, which takes every .cpp of this folder,
// leaves it out: only the fuzzer build (scripts/fuzz) compiles it.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzTarget* target = [] {
        const FuzzTarget* found = findFuzzTarget(GB_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target named %s\n", GB_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    return target->run(data, size);
}
