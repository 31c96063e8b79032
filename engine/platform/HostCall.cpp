/*
 * Passes each call to a replaceable backend and keeps a bounded record of recent calls.
 * callStaticVoid and takeRecorded share one state object behind a mutex, as does setBackend, so
 * the backend is never swapped during a call.
 */
#include "engine/platform/HostCall.h"

#include <deque>
#include <mutex>

#include "engine/base/Log.h"

namespace gb {
namespace {

// Without a host there is nobody to answer; the log line is the whole effect.
class LoggingHostCallBackend : public HostCallBackend {
  public:
    bool callStaticVoid(const HostCallRecord& call) override {
        std::string args;
        for (size_t i = 0; i < call.arguments.size(); ++i) {
            if (i) args += ", ";
            args += "\"" + call.arguments[i] + "\"";
        }
        log("HostCall %s.%s %s (%s)", call.className.c_str(), call.method.c_str(),
            call.signature.c_str(), args.c_str());
        return true;
    }
};

// Only the newest calls are kept when no dump collects them.
constexpr size_t kMaxRecorded = 1024;

struct HostCallState {
    std::mutex mutex;
    // Starts with the logging backend, so calls work before any setBackend.
    std::unique_ptr<HostCallBackend> backend{new LoggingHostCallBackend};
    std::deque<HostCallRecord> recorded;
};

HostCallState& state() {
    static HostCallState s;
    return s;
}

}  // namespace

void HostCall::setBackend(std::unique_ptr<HostCallBackend> backend) {
    HostCallState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.backend = backend ? std::move(backend) : std::make_unique<LoggingHostCallBackend>();
}

bool HostCall::callStaticVoid(const std::string& className, const std::string& method,
                              const std::string& signature,
                              const std::vector<std::string>& arguments) {
    HostCallRecord call{className, method, signature, arguments};
    HostCallState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Recorded before the backend runs, so calls it reports as failed are listed too.
    s.recorded.push_back(call);
    // Call 1025 without a takeRecorded pushes out the oldest.
    if (s.recorded.size() > kMaxRecorded) s.recorded.pop_front();
    // The lock is still held here: backends run one call at a time and must not call back into
    // HostCall.
    return s.backend->callStaticVoid(call);
}

std::vector<HostCallRecord> HostCall::takeRecorded() {
    HostCallState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<HostCallRecord> out(s.recorded.begin(), s.recorded.end());
    // Cleared under the same lock as the copy, so no call is lost or returned twice.
    s.recorded.clear();
    return out;
}

}  // namespace gb
