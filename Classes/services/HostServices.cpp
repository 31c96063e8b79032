/*
 * Holds the one current HostServices object and turns its requests into static calls on the host
 * activity. The public requests all go through callActivity, so a subclass can catch them by
 * overriding that one method.
 */
#include "services/HostServices.h"

#include "engine/base/Log.h"

#include <vector>

#include "engine/platform/HostCall.h"

namespace {

// Returns a reference to the pointer itself, so callers can replace the object; the static is
// built on first use.
std::unique_ptr<HostServices>& current() {
    static std::unique_ptr<HostServices> services;
    return services;
}

// JNI signatures: the parameter types in brackets, then V for void. They must agree with the
// arguments passed and with the Java method.
constexpr const char* kNoArguments = "()V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

HostServices& HostServices::instance() {
    // Also makes a fresh default after setInstance(nullptr).
    if (!current()) current() = std::make_unique<HostServices>();
    return *current();
}

void HostServices::setInstance(std::unique_ptr<HostServices> services) {
    // The previous object is destroyed here, so a reference kept from instance() must not be used
    // afterwards.
    current() = std::move(services);
}

void HostServices::callActivity(const char* method, const char* signature,
                                std::initializer_list<std::string> arguments) {
    gb::HostCall::callStaticVoid(kActivityClass, method, signature,
                                 std::vector<std::string>(arguments));
}

void HostServices::extrasEvent(const std::string& eventId, const std::string& value) {
    callActivity("ExtrasEvents", kTwoTexts, {eventId, value});
}

void HostServices::showAd() {
    gb::log("SDKShowBannerAd");
    callActivity("ShowAd", kNoArguments, {});
}
void HostServices::hideAd() {
    gb::log("SDKHideBannerAd");
    callActivity("HideAd", kNoArguments, {});
}
void HostServices::buyAction(const std::string& rewardId) {
    callActivity("BuyAction", kOneText, {rewardId});
}
void HostServices::aboutGame() {
    callActivity("AboutGame", kNoArguments, {});
}
void HostServices::helpGame() {
    callActivity("HelpGame", kNoArguments, {});
}
void HostServices::moreGame() {
    callActivity("MoreGame", kNoArguments, {});
}
void HostServices::exitGame() {
    callActivity("ExitGame", kNoArguments, {});
}
