#pragma once
// Per-frame updates and keyed timers for any target, as the frame loop offers
// them to the folders below it (nodes, the texture cache). The loop's scheduler
// implements this.
//
// Targets are identities only (void*); the timers never own them.
#include <climits>
#include <functional>
#include <string>

namespace gb {

class Timers {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int kRepeatForever = UINT_MAX - 1;

    // The frame loop's timers. Defined by the director, which is created on
    // first use, so nodes may schedule before anything else touched it.
    static Timers* shared();

    virtual ~Timers() = default;

    // Fires after `delay`, then every `interval` seconds (0: every frame),
    // `repeat` more times (kRepeatForever: until unscheduled).
    virtual void schedule(Callback callback, void* target, float interval, unsigned int repeat,
                          float delay, bool paused, const std::string& key) = 0;
    virtual void unschedule(const std::string& key, void* target) = 0;
    virtual bool isScheduled(const std::string& key, const void* target) const = 0;

    // One per-frame update per target, lower priority first.
    virtual void scheduleUpdate(Callback callback, void* target, int priority, bool paused) = 0;
    virtual void unscheduleUpdate(void* target) = 0;
    virtual bool isUpdateScheduled(const void* target) const = 0;

    virtual void unscheduleAllForTarget(void* target) = 0;
    virtual void pauseTarget(void* target) = 0;
    virtual void resumeTarget(void* target) = 0;
};

}  // namespace gb
