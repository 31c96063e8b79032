#pragma once
// What the game asks of its host app: statistics events, advertisements and the
// loading screen's menu. The default forwards each request as a static call on
// the host activity; tests and tools swap in their own.
#include <initializer_list>
#include <memory>
#include <string>

class HostServices {
  public:
    static constexpr const char* kActivityClass = "com/dovrak/glimmerbounce/Glimmerbounce";

    static HostServices& instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(std::unique_ptr<HostServices> services);

    virtual ~HostServices() = default;
    virtual void extrasEvent(const std::string& eventId, const std::string& value);
    virtual void showAd();
    virtual void hideAd();
    virtual void buyAction(const std::string& rewardId);
    virtual void aboutGame();
    virtual void helpGame();
    virtual void moreGame();
    virtual void exitGame();

  protected:
    // One static void call on the activity; a missing method skips the call.
    virtual void callActivity(const char* method, const char* signature,
                              std::initializer_list<std::string> arguments);
};
