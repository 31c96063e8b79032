#pragma once
// Reading profile values that another program, an old version or a damaged
// file may have left out of range. A value found out of range is logged, put
// right and written back, so the store and the game agree from then on.
#include <cstdint>
#include <string>

namespace gb {
class SettingsStore;
}

namespace StoredValue {

// The value under `key` (`fallback` when absent), clamped to [low, high].
int clamped(gb::SettingsStore& store, const std::string& key, int fallback, int low, int high);

// The value under `key`; `fallback` when it is absent or not above 0.
int positive(gb::SettingsStore& store, const std::string& key, int fallback);

// A time in seconds since 1970 (0 when absent). Older versions stored times
// as 32-bit ints, so a negative one is a time after 2038 that wrapped round.
int64_t timestamp(const gb::SettingsStore& store, const std::string& key);

}  // namespace StoredValue
