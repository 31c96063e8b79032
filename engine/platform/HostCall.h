#pragma once
// The facility through which the library calls static methods of its host (the
// Android activity, or the desktop stand-in): look a method up by class, name and
// signature and call it with string arguments. The default backend only logs.
// Every call is also recorded so that headless dumps can show it.
#include <memory>
#include <string>
#include <vector>

namespace gb {

struct HostCallRecord {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<std::string> arguments;
};

class HostCallBackend {
public:
    virtual ~HostCallBackend() = default;
    // False when the method could not be found; the call is then skipped.
    virtual bool callStaticVoid(const HostCallRecord& call) = 0;
};

class HostCall {
public:
    // Takes ownership; nullptr restores the logging default.
    static void setBackend(std::unique_ptr<HostCallBackend> backend);
    static bool callStaticVoid(const std::string& className, const std::string& method,
                               const std::string& signature,
                               const std::vector<std::string>& arguments);
    // Calls made since the previous take(), oldest first.
    static std::vector<HostCallRecord> takeRecorded();
};

}  // namespace gb
