/*
 * Keeps a flat list of observers and calls those whose name matches a posted notification, in the
 * order they were added. Each registration gets its own serial number, which lets a post work from
 * a copied list and still skip observers removed by an earlier callback. There is no locking, so
 * calls from several threads need to be kept apart by the caller.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace gb {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(void* target, const std::string& name, Callback callback) {
    // An empty callback is turned away here because calling an empty std::function throws.
    if (!callback || hasObserver(target, name)) return;
    observers_.push_back(Observer{target, name, std::move(callback), nextSerial_++});
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(),
                       [&](const Observer& o) { return o.target == target && o.name == name; }),
        observers_.end());
}

int NotificationCenter::removeAllObservers(void* target) {
    const size_t before = observers_.size();
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Observer& o) { return o.target == target; }),
                     observers_.end());
    return static_cast<int>(before - observers_.size());
}

bool NotificationCenter::hasObserver(void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const Observer& o) { return o.target == target && o.name == name; });
}

// Checks the registration rather than the target and name: an observer removed and added again
// during a post has a new serial, so that post does not call it.
bool NotificationCenter::isLive(uint64_t serial) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const Observer& o) { return o.serial == serial; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Copies, so that a callback may remove its own observer (destroying the
    // stored function) while it runs.
    std::vector<std::pair<uint64_t, Callback>> calls;
    for (const Observer& o : observers_)
        if (o.name == name) calls.emplace_back(o.serial, o.callback);
    // Liveness is tested just before each call, not once up front, since any callback may remove
    // observers later in the list.
    for (auto& call : calls)
        if (isLive(call.first)) call.second(object);
}

void NotificationCenter::clear() {
    observers_.clear();
}

}  // namespace gb
