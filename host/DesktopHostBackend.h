#pragma once
// The desktop's stand-in for the Android activity: statistics and advertisement
// calls become log lines, a rewarded advertisement is never available (so nothing
// is earned unless a script delivers the callback), and "ExitGame" asks the loop
// to quit.
#include "engine/platform/HostCall.h"

namespace gbhost {

class DesktopHostBackend : public gb::HostCallBackend {
  public:
    bool callStaticVoid(const gb::HostCallRecord& call) override;
};

}  // namespace gbhost
