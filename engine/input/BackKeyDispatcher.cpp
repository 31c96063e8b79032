/*
 * Keeps the receivers in registration order and offers them keys from a copy of that list, the
 * back key front to back and other keys back to front. Before each call isLive checks the copied
 * entry against the current list.
 */
#include "engine/input/BackKeyDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace gb {

void BackKeyDispatcher::addDelegate(BackKeyDelegate* delegate) {
    // Adding a registered delegate again changes nothing: it keeps its place and serial.
    if (!delegate || isRegistered(delegate)) return;
    entries_.push_back(Entry{delegate, nextSerial_++});
}

void BackKeyDispatcher::removeDelegate(BackKeyDelegate* delegate) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.delegate == delegate; }),
                   entries_.end());
}

bool BackKeyDispatcher::isRegistered(const BackKeyDelegate* delegate) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.delegate == delegate; });
}

// Compares serials, not pointers: a delegate removed and added again during a delivery has a new
// serial, so its old entry in the copy counts as gone.
bool BackKeyDispatcher::isLive(const Entry& entry) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.serial == entry.serial; });
}

int BackKeyDispatcher::dispatchBackKey() {
    const std::vector<Entry> snapshot = entries_;
    int delivered = 0;
    for (const Entry& entry : snapshot) {
        // A receiver removed (and perhaps destroyed) by an earlier one is skipped.
        if (!isLive(entry) || !entry.delegate->canReceiveBackKey()) continue;
        RefGuard keep(entry.delegate->getBackKeyDelegateRef());
        entry.delegate->onBackKey();
        ++delivered;
    }
    return delivered;
}

bool BackKeyDispatcher::dispatchKey(Key key, KeyPhase phase) {
    const std::vector<Entry> snapshot = entries_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (!isLive(*it) || !it->delegate->canReceiveBackKey()) continue;
        // Taken before the call, since the receiver may drop its last other reference inside
        // onGameKey.
        RefGuard keep(it->delegate->getBackKeyDelegateRef());
        if (it->delegate->onGameKey(key, phase)) return true;
    }
    // A copy: the fallback may replace itself.
    const Fallback fallback = fallback_;
    // With no fallback set, an untaken key returns false.
    return fallback && fallback(key, phase);
}

}  // namespace gb
