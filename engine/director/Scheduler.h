#pragma once
// The frame loop's timers, offered to the folders below as Timers. Each frame,
// update(dt) runs first the per-frame updates (lower priority first, equal
// priorities in the order they were scheduled), then the keyed callbacks in the
// order they were scheduled.
//
// Targets are identities only (void*); the scheduler never owns them. Whoever
// schedules for a target unschedules it before the target goes away (nodes do
// this themselves). Entries added during update() first run in the next frame;
// an entry removed during update(), even from its own callback, never runs
// again and is freed after the frame.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Timers.h"

namespace gb {

class Scheduler : public Timers {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires after `delay`, then every `interval` seconds (0: every frame),
    // `repeat` more times (kRepeatForever: until unscheduled). When one frame is
    // longer than the interval the callback fires as often as the interval
    // fits, each time with dt = interval. A key already scheduled for the
    // target only gets the new interval. paused = true pauses the target.
    void schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key) override;
    void schedule(Callback callback, void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0.f, paused, key);
    }
    void unschedule(const std::string& key, void* target) override;
    bool isScheduled(const std::string& key, const void* target) const override;

    // One per-frame update per target; scheduling again changes the priority.
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused) override;
    void unscheduleUpdate(void* target) override;
    bool isUpdateScheduled(const void* target) const override;

    // Updates and callbacks of the target; also forgets that it was paused.
    void unscheduleAllForTarget(void* target) override;
    void unscheduleAll();

    void pauseTarget(void* target) override;
    void resumeTarget(void* target) override;
    bool isTargetPaused(const void* target) const;

    void update(float dt);

  private:
    struct UpdateEntry {
        void* target;
        int priority;
        Callback callback;
        bool dead = false;
    };
    struct TimerEntry {
        void* target;
        std::string key;
        Callback callback;
        double interval;
        double delay;
        unsigned int repeat;
        double elapsed = 0.0;
        unsigned int fired = 0;
        bool delayPassed = false;
        bool dead = false;
    };

    TimerEntry* findTimer(const void* target, const std::string& key) const;
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void runTimer(TimerEntry& timer, float dt);
    void compact();

    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::unordered_map<const void*, UpdateEntry*> updateByTarget_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    std::unordered_map<const void*, std::vector<TimerEntry*>> timersByTarget_;
    std::unordered_set<const void*> paused_;
    bool updating_ = false;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::unique_ptr<TimerEntry>> pendingTimers_;
};

}  // namespace gb
