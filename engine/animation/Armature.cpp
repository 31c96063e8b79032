/*
 * Builds a tree of bone nodes from registered armature data and poses it from an
 * ArmatureAnimation. Each update first advances the animation clock, which may run callbacks, and
 * then copies a sampled pose into every bone. Bones are matched to samples by index, so bones_
 * must keep the order of the data's bone list.
 */
#include "engine/animation/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/ImageNodes.h"

namespace gb {

Bone* Bone::create(const BoneData& data) {
    Bone* bone = new Bone();
    bone->init(data);
    bone->autorelease();
    return bone;
}

bool Bone::init(const BoneData& data) {
    name_ = data.name;
    displayName_ = data.display;
    pivot_ = Vec2(data.pivotX, data.pivotY);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    display_ = static_cast<Sprite*>(createImageNode(ImageRef{data.display, data.displayIsFrame}));
    if (display_) {
        display_->setAnchorPoint(pivot_);
        addChild(display_);
    }
    return true;
}

void Bone::changeDisplay(const std::string& frameName) {
    // applyPose() may pass the same name on every frame, so an unchanged one returns before
    // touching the sprite.
    if (frameName == displayName_) return;
    displayName_ = frameName;
    if (!display_) {
        display_ = Sprite::createWithSpriteFrameName(frameName);
        display_->setAnchorPoint(pivot_);
        addChild(display_);
        return;
    }
    display_->setSpriteFrame(frameName);
}

void Bone::setAnimatedOpacity(float opacity) {
    // The value goes to the child sprite and leaves the bone's own opacity free for other code.
    // Clamping comes before the cast because a float outside the range of uint8_t has no defined
    // conversion.
    if (display_)
        display_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 255.0f))));
}

Armature* Armature::create(const std::string& name) {
    Armature* armature = new Armature();
    if (!armature->init(name)) {
        delete armature;
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data_) {
        gb::log("Armature: no loaded animation file has an armature named \"%s\"", name.c_str());
        return false;
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    animation_ = std::make_unique<ArmatureAnimation>(this, data_);
    for (const BoneData& boneData : data_->bones) {
        Bone* bone = Bone::create(boneData);
        Node* parent = this;
        // The parser accepts only an earlier bone as parent, so the lookup finds a bone that this
        // loop has already added.
        if (!boneData.parent.empty()) parent = getBone(boneData.parent);
        parent->addChild(bone, boneData.z);
        bones_.push_back(bone);
    }
    // Nothing plays yet, so this puts the bones in their set-up pose before the first update.
    applyPose();
    scheduleUpdate();
    return true;
}

Bone* Armature::getBone(const std::string& name) const {
    for (Bone* bone : bones_) {
        if (bone->getName() == name) return bone;
    }
    return nullptr;
}

void Armature::update(float dt) {
    // A movement callback may remove the armature from the scene.
    RefGuard guard(this);
    animation_->update(dt);
    applyPose();
}

void Armature::applyPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        SampledBone sample = animation_->sampleBone(i);
        Bone* bone = bones_[i];
        bone->setPosition(sample.pose.x, sample.pose.y);
        bone->setRotation(sample.pose.rotation);
        bone->setScaleX(sample.pose.scaleX);
        bone->setScaleY(sample.pose.scaleY);
        bone->setAnimatedOpacity(sample.opacity);
        // An empty name means the sample asks for no switch, and the bone keeps what it shows.
        if (!sample.display.empty()) bone->changeDisplay(sample.display);
    }
}

}  // namespace gb
