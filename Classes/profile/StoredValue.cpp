/*
 * Reads numbers from the settings store and brings those out of range back into it. clamped() and
 * positive() share putRight() to log and store a correction, while timestamp() only computes one.
 */
#include "profile/StoredValue.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

namespace StoredValue {

namespace {

int putRight(gb::SettingsStore& store, const std::string& key, int64_t found, int value) {
    gb::log("profile: stored %s = %lld is out of range; %d written back", key.c_str(),
            static_cast<long long>(found), value);
    store.setInt(key, value);
    store.flush();
    return value;
}

}  // namespace

int clamped(gb::SettingsStore& store, const std::string& key, int fallback, int low, int high) {
    // An absent key yields the fallback without writing it to the store.
    if (!store.hasKey(key)) return std::clamp(fallback, low, high);
    // Read as 64 bits so that an oversized value is compared whole: 3000000000 with a high of
    // INT_MAX becomes 2147483647.
    const int64_t found = store.getInt64(key, fallback);
    if (found >= low && found <= high) return static_cast<int>(found);
    return putRight(store, key, found, found < low ? low : high);
}

int positive(gb::SettingsStore& store, const std::string& key, int fallback) {
    if (!store.hasKey(key)) return fallback;
    const int64_t found = store.getInt64(key, fallback);
    // A value above INT32_MAX also becomes the fallback, not the maximum.
    if (found > 0 && found <= INT32_MAX) return static_cast<int>(found);
    return putRight(store, key, found, fallback);
}

int64_t timestamp(const gb::SettingsStore& store, const std::string& key) {
    const int64_t found = store.getInt64(key, 0);
    if (found >= 0) return found;
    // Not a wrapped time: read as absent, which restarts the clock it belongs to.
    if (found < INT32_MIN) return 0;
    // For example, -2147483648 becomes 2147483648, one second after the largest 32-bit time.
    return found + (int64_t{1} << 32);
}

}  // namespace StoredValue
