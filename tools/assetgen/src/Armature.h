#pragma once
// Builds skeletal animation files in the format of docs/formats/armature.md.
#include <json/json.h>

#include <string>
#include <vector>

namespace assetgen {

struct Key {
    int frame = 0;
    double x = NAN_UNSET(), y = NAN_UNSET(), rotation = NAN_UNSET(), scaleX = NAN_UNSET(),
           scaleY = NAN_UNSET();
    int opacity = -1;
    std::string display;
    static constexpr double NAN_UNSET() { return -1e30; }
};

class ArmatureBuilder {
  public:
    explicit ArmatureBuilder(const std::string& name);
    ArmatureBuilder& bone(const std::string& name, const std::string& parent,
                          const std::string& frame, double x, double y, int z = 0,
                          double rotation = 0, double scale = 1);
    // Adds a movement; each bone's keys are given in frames at 60 per second.
    ArmatureBuilder& movement(const std::string& name, int frames, bool loop,
                              const std::vector<std::pair<std::string, std::vector<Key>>>& bones);
    const Json::Value& json() const { return v_; }

  private:
    Json::Value v_;
};

std::string armatureFile(const std::vector<std::string>& sheets,
                         const std::vector<ArmatureBuilder>& armatures);

// Key helpers: position, rotation, scale, opacity.
Key at(int frame);
Key pos(int frame, double x, double y);
Key rot(int frame, double degrees);
Key scl(int frame, double sx, double sy);
Key fade(int frame, int opacity);

}  // namespace assetgen
