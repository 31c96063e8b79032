// Every host service reaches the activity's static method with its exact name,
// signature and arguments; the banner calls also leave their log lines.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/HostServices.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCall.h"

namespace {

// One row of the table: call runs against the HostServices singleton, and the remaining fields are
// what the recorders must hold afterwards. To cover a new service, add a row; the loop needs no
// change.
struct Case {
    std::function<void(HostServices&)> call;
    const char* method;
    // A JNI method descriptor: parameter types in parentheses, then the return type.
    // "(Ljava/lang/String;)V" takes one String and returns nothing.
    const char* signature;
    std::vector<std::string> arguments;
    const char* logLine;  // nullptr when the service logs nothing itself
};

TEST(HostServices, EachServiceCallsItsStaticMethod) {
    const std::vector<Case> cases = {
        {[](HostServices& h) { h.extrasEvent("evt", "7"); }, "ExtrasEvents",
         "(Ljava/lang/String;Ljava/lang/String;)V", {"evt", "7"}, nullptr},
        {[](HostServices& h) { h.showAd(); }, "ShowAd", "()V", {}, "SDKShowBannerAd"},
        {[](HostServices& h) { h.hideAd(); }, "HideAd", "()V", {}, "SDKHideBannerAd"},
        {[](HostServices& h) { h.buyAction("reward"); }, "BuyAction", "(Ljava/lang/String;)V",
         {"reward"}, nullptr},
        {[](HostServices& h) { h.aboutGame(); }, "AboutGame", "()V", {}, nullptr},
        {[](HostServices& h) { h.helpGame(); }, "HelpGame", "()V", {}, nullptr},
        {[](HostServices& h) { h.moreGame(); }, "MoreGame", "()V", {}, nullptr},
        {[](HostServices& h) { h.exitGame(); }, "ExitGame", "()V", {}, nullptr},
    };
    // Keeps the captured lines off stderr while the table runs.
    gb::LogCapture::setEchoToStderr(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Both recorders are emptied before the call, so what is read afterwards belongs to this
        // row alone and not to an earlier row or test.
        gb::HostCall::takeRecorded();
        gb::LogCapture::take();
        c.call(HostServices::instance());
        const auto calls = gb::HostCall::takeRecorded();
        // Exactly one host call per service. The check is fatal because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, "com/dovrak/glimmerbounce/Glimmerbounce");
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].arguments, c.arguments);
        const auto lines = gb::LogCapture::take();
        // A row with a log line compares it with the first line captured, so a service must log
        // that line before any other.
        if (c.logLine) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), c.logLine);
        }
    }
    gb::LogCapture::setEchoToStderr(true);
}

}  // namespace
