/*
 * Collects host calls under a mutex until take() hands them over as JSON and leaves the list
 * empty.
 */
#include "HostCallJournal.h"

#include <mutex>
#include <vector>

#include "engine/platform/StateDump.h"

namespace gbhost {

namespace {
std::mutex g_mutex;
std::vector<gb::HostCallRecord> g_calls;
}  // namespace

void HostCallJournal::append(const gb::HostCallRecord& call) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Bounds the memory when nobody takes the calls: once 4096 are held, later ones are dropped
    // and the earliest stay.
    if (g_calls.size() < 4096) g_calls.push_back(call);
}

Json::Value HostCallJournal::take() {
    std::vector<gb::HostCallRecord> calls;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Swapping keeps the lock short; the JSON is built from the local list while append() can
        // go on.
        calls.swap(g_calls);
    }
    Json::Value out(Json::arrayValue);
    for (const auto& record : calls) {
        Json::Value call(Json::objectValue);
        call["method"] = record.method;
        call["signature"] = record.signature;
        call["arguments"] = Json::Value(Json::arrayValue);
        for (const auto& argument : record.arguments) call["arguments"].append(argument);
        out.append(call);
    }
    return out;
}

void HostCallJournal::registerDumpSection() {
    gb::StateDump::addSection("host", &take);
}

}  // namespace gbhost
