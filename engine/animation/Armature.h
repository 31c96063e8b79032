#pragma once
// A node showing one registered armature: a tree of bone nodes, each drawing
// its display as a sprite, posed every frame by the armature's animation.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ArmatureAnimation.h"
#include "engine/scene/Node.h"

namespace gb {

class Sprite;

class Bone : public Node {
  public:
    static Bone* create(const BoneData& data);
    bool init(const BoneData& data);

    const std::string& getName() const { return name_; }
    // The sprite showing the bone's display; nullptr for a bone without one.
    Sprite* getDisplay() const { return display_; }
    // Shows a sprite frame by name (key frames switch displays this way).
    void changeDisplay(const std::string& frameName);
    const std::string& getDisplayName() const { return displayName_; }
    // Opacity from the key frames, on top of the bone's own setOpacity.
    void setAnimatedOpacity(float opacity);

    std::string getDescription() const override { return "Bone"; }

  private:
    std::string name_;
    std::string displayName_;
    Vec2 pivot_;
    Sprite* display_ = nullptr;  // child
};

class Armature : public Node {
  public:
    // nullptr (and a log line) when no loaded file has an armature of the name.
    static Armature* create(const std::string& name);
    bool init(const std::string& name);
    ~Armature() override;

    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    Bone* getBone(const std::string& name) const;
    const std::string& getName() const { return data_->name; }

    void update(float dt) override;
    std::string getDescription() const override { return "Armature"; }

  private:
    void applyPose();

    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    std::vector<Bone*> bones_;  // in the data's order; children of this or of each other
};

}  // namespace gb
