#pragma once
// The static-method calls the host backends received since the previous dump:
// the headless dump's "host" member. (The runner's own "hostCalls" member drains
// gb::HostCall's record first, so the host side keeps its own.)
#include <json/json.h>

#include "engine/platform/HostCall.h"

namespace gbhost {

class HostCallJournal {
  public:
    static void append(const gb::HostCallRecord& call);
    static Json::Value take();
    static void registerDumpSection();
};

}  // namespace gbhost
