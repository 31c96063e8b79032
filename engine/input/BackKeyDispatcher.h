#pragma once
// The back key goes to every registered receiver that can take it, in the
// order they registered; there is no central handler. Receivers may register
// or unregister while the key is being delivered.
#include <cstdint>
#include <vector>

namespace gb {

class Ref;

class BackKeyDelegate {
  public:
    virtual ~BackKeyDelegate() = default;
    virtual void onBackKey() {}
    virtual bool canReceiveBackKey() const { return true; }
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

  private:
    struct Entry {
        BackKeyDelegate* delegate;
        uint64_t serial;
    };
    std::vector<Entry> entries_;
    uint64_t nextSerial_ = 1;
};

}  // namespace gb
