/*
 * Each frame runs the per-frame callbacks in order of priority and then the keyed timers in the
 * order they were added. The vectors own the entries, while the maps by target hold plain pointers
 * for lookup. During update() nothing is inserted or freed: removed entries are marked dead and
 * new ones wait in the pending lists. compact() then frees the dead ones and merges the rest, so
 * callbacks may schedule and unschedule freely, themselves included.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

namespace gb {

namespace {
// Slack when deciding that an interval or delay has passed, so that three
// frames of 1/60 s make 0.05 s.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::TimerEntry* Scheduler::findTimer(const void* target, const std::string& key) const {
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) return nullptr;
    for (TimerEntry* timer : it->second)
        if (!timer->dead && timer->key == key) return timer;
    return nullptr;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback) return;
    // Pausing concerns the whole target, including what it scheduled earlier. Passing false does
    // not resume a target that is already paused.
    if (paused) paused_.insert(target);
    if (TimerEntry* existing = findTimer(target, key)) {
        // A key already in use only gets the new interval. Its callback, repeat count, delay and
        // elapsed time stay, and the callback passed in is dropped.
        existing->interval = std::max(0.f, interval);
        return;
    }
    auto timer = std::make_unique<TimerEntry>(TimerEntry{
        target, key, std::move(callback), std::max(0.f, interval), std::max(0.f, delay), repeat});
    // Without a delay the first call comes one interval from now.
    timer->delayPassed = timer->delay <= 0.0;
    // The plain pointer stays valid when the unique_ptr is moved below, because the entry itself
    // does not move.
    timersByTarget_[target].push_back(timer.get());
    if (updating_) {
        pendingTimers_.push_back(std::move(timer));
    } else {
        timers_.push_back(std::move(timer));
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) return;
    auto& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->key == key && !list[i]->dead) {
            // Only marked, not freed, since the callback now running may belong to this very
            // timer. The map forgets it at once, so the same key can be scheduled again right
            // away.
            list[i]->dead = true;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (list.empty()) timersByTarget_.erase(it);
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // upper_bound places an entry behind those of equal priority, so they run in scheduling order:
    // adding 0 to [0, 0, 5] puts it at index 2. Lower numbers run first.
    auto at = std::upper_bound(
        updates_.begin(), updates_.end(), entry->priority,
        [](int priority, const std::unique_ptr<UpdateEntry>& e) { return priority < e->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    if (!callback) return;
    if (paused) paused_.insert(target);
    auto found = updateByTarget_.find(target);
    if (found != updateByTarget_.end()) {
        // With the same priority the existing entry is kept and the new callback is ignored; a
        // different priority replaces the entry, callback included.
        if (found->second->priority == priority) return;
        unscheduleUpdate(target);
    }
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, priority, std::move(callback)});
    updateByTarget_[target] = entry.get();
    if (updating_) {
        // A sorted insert now would shift the entries after it, and the running loop could call
        // one of them twice.
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    auto it = updateByTarget_.find(target);
    if (it == updateByTarget_.end()) return;
    it->second->dead = true;
    updateByTarget_.erase(it);
    if (!updating_) compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return updateByTarget_.count(target) != 0;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    unscheduleUpdate(target);
    auto it = timersByTarget_.find(target);
    if (it != timersByTarget_.end()) {
        for (TimerEntry* timer : it->second) timer->dead = true;
        // The map entry goes before compact() can free the timers it points to.
        timersByTarget_.erase(it);
    }
    // The pause is forgotten as well, so whatever the target schedules later starts unpaused
    // unless told otherwise.
    paused_.erase(target);
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& entry : updates_) entry->dead = true;
    // Pending entries are marked too; otherwise compact() would add them after everything was
    // unscheduled.
    for (auto& entry : pendingUpdates_) entry->dead = true;
    for (auto& timer : timers_) timer->dead = true;
    for (auto& timer : pendingTimers_) timer->dead = true;
    updateByTarget_.clear();
    timersByTarget_.clear();
    paused_.clear();
    if (!updating_) compact();
}

void Scheduler::pauseTarget(void* target) {
    // Remembered even when the target has nothing scheduled, so later callbacks for it are held as
    // well.
    paused_.insert(target);
}
void Scheduler::resumeTarget(void* target) {
    paused_.erase(target);
}
bool Scheduler::isTargetPaused(const void* target) const {
    return paused_.count(target) != 0;
}

// Must not run while update() is looping, as it frees entries and moves the others. Pending
// entries that died before their first frame are dropped with the list.
void Scheduler::compact() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const std::unique_ptr<UpdateEntry>& e) { return e->dead; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::unique_ptr<TimerEntry>& t) { return t->dead; }),
                  timers_.end());
    for (auto& entry : pendingUpdates_)
        if (!entry->dead) insertUpdate(std::move(entry));
    pendingUpdates_.clear();
    for (auto& timer : pendingTimers_)
        if (!timer->dead) timers_.push_back(std::move(timer));
    pendingTimers_.clear();
}

void Scheduler::runTimer(TimerEntry& timer, float dt) {
    timer.elapsed += dt;
    if (!timer.delayPassed) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) return;
        // The time beyond the delay is kept and counts towards the first interval.
        timer.elapsed -= timer.delay;
        timer.delayPassed = true;
        ++timer.fired;
        // The first call comes when the delay ends, not one interval later. It is given the
        // interval, or the frame time for an every-frame timer.
        timer.callback(timer.interval > 0.0 ? static_cast<float>(timer.interval) : dt);
        if (timer.dead) return;
        // repeat counts the calls after the first: 0 gives one call and 2 gives three.
        if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) {
            unschedule(timer.key, timer.target);
            return;
        }
        // Returning here keeps an every-frame timer from being called a second time in the same
        // frame.
        if (timer.interval <= 0.0) {
            timer.elapsed = 0.0;
            return;
        }
    }
    if (timer.interval <= 0.0) {
        // Every frame.
        timer.elapsed = 0.0;
        ++timer.fired;
        timer.callback(dt);
        if (!timer.dead && timer.repeat != kRepeatForever && timer.fired > timer.repeat)
            unschedule(timer.key, timer.target);
        return;
    }
    // A long frame fires once per interval that fits into it.
    while (!timer.dead && timer.elapsed + kTimeEpsilon >= timer.interval) {
        // Subtracted and not reset, so no time is lost: an interval of 0.1 and a frame of 0.25
        // give two calls and leave 0.05 for the next frame.
        timer.elapsed -= timer.interval;
        ++timer.fired;
        timer.callback(static_cast<float>(timer.interval));
        if (timer.dead) return;
        if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) {
            unschedule(timer.key, timer.target);
            return;
        }
        // The callback may have paused its own target. The remaining time is kept, and the missed
        // calls follow after it is resumed.
        if (paused_.count(timer.target)) return;
    }
    // The slack can fire a timer slightly early: 0.049995 against 0.05 leaves -0.000005, which is
    // set to 0.
    if (timer.elapsed < 0.0) timer.elapsed = 0.0;
}

void Scheduler::update(float dt) {
    updating_ = true;
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& entry = *updates_[i];
        // Checked right before each call, so a callback can still stop or pause one that comes
        // later in the same frame.
        if (entry.dead || paused_.count(entry.target)) continue;
        entry.callback(dt);
    }
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        TimerEntry& timer = *timers_[i];
        // A paused timer is skipped entirely and gathers no time, so it resumes where it stopped.
        if (timer.dead || paused_.count(timer.target)) continue;
        runTimer(timer, dt);
    }
    updating_ = false;
    compact();
}

}  // namespace gb
