#pragma once
// The desktop's stand-in for the Android activity: statistics and advertisement
// calls become log lines, a rewarded advertisement "plays" for a moment and then
// reports back through the main-thread queue like a phone would, and "ExitGame"
// asks the loop to quit.
#include "engine/platform/HostCall.h"

namespace gbhost {

class DesktopHostBackend : public gb::HostCallBackend {
  public:
    // How long the advertisement stand-in plays before its reward arrives.
    static constexpr int kAdvertisementFrames = 90;

    bool callStaticVoid(const gb::HostCallRecord& call) override;
};

}  // namespace gbhost
