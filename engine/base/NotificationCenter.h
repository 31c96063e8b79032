#pragma once
// Posts named notifications to observers (target + callback), in the order
// they were added. A post calls the observers registered when it began, minus
// any removed meanwhile: observers may add or remove observers, themselves
// included, from inside a callback.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gb {

class Ref;

class NotificationCenter {
  public:
    using Callback = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();

    // The same target may observe a name once; adding again is ignored.
    void addObserver(void* target, const std::string& name, Callback callback);
    void removeObserver(void* target, const std::string& name);
    // Returns how many observations were removed.
    int removeAllObservers(void* target);
    // The object is passed through unowned; it may be nullptr.
    void postNotification(const std::string& name, Ref* object = nullptr);
    bool hasObserver(void* target, const std::string& name) const;
    void clear();

  private:
    struct Observer {
        void* target;
        std::string name;
        Callback callback;
        uint64_t serial;
    };
    bool isLive(uint64_t serial) const;

    std::vector<Observer> observers_;
    uint64_t nextSerial_ = 1;
};

}  // namespace gb
