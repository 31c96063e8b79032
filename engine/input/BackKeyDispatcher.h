#pragma once
// The back key goes to every registered receiver that can take it, in the
// order they registered; there is no central handler. Other keys go to one
// receiver: the newest registered (the popup on top) is asked first, and the
// first that takes the key ends the delivery; a key nobody takes goes to the
// fallback (the focus ring of the screens). Receivers may register or
// unregister while a key is being delivered.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/Keys.h"

namespace gb {

class Ref;

class BackKeyDelegate {
  public:
    virtual ~BackKeyDelegate() = default;
    virtual void onBackKey() {}
    virtual bool canReceiveBackKey() const { return true; }
    // Any key but the back key; true when the receiver took it.
    virtual bool onGameKey(Key key, KeyPhase phase) { return false; }
    // As for touches: kept alive during its own call when reference-counted.
    virtual Ref* getBackKeyDelegateRef() { return nullptr; }
};

class BackKeyDispatcher {
  public:
    void addDelegate(BackKeyDelegate* delegate);  // not owned; once per delegate
    void removeDelegate(BackKeyDelegate* delegate);
    bool isRegistered(const BackKeyDelegate* delegate) const;
    // Returns how many receivers got the key.
    int dispatchBackKey();
    // True when a receiver or the fallback took the key.
    bool dispatchKey(Key key, KeyPhase phase);
    using Fallback = std::function<bool(Key, KeyPhase)>;
    void setFallback(Fallback fallback) { fallback_ = std::move(fallback); }

  private:
    struct Entry {
        BackKeyDelegate* delegate;
        uint64_t serial;
    };
    bool isLive(const Entry& entry) const;

    std::vector<Entry> entries_;
    uint64_t nextSerial_ = 1;
    Fallback fallback_;
};

}  // namespace gb
