#include "guide/GuideViews.h"

#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "common/SpriteNames.h"
#include "profile/TutorialData.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"

namespace {
const gb::Vec2 kPromptOffset{0.f, -150.f};
const int kPromptZ = 10;
const float kBlinkSeconds = 0.8f;
const float kArrowSeconds = 0.6f;
const float kArrowJump = -30.f;
const float kArrowSlide = 30.f;

// Screen height in design points.
float screenHeight() {
    return gb::Director::getInstance()->getVisibleSize().height;
}
}  // namespace

gb::Widget* GuideViews::loadPanel(const char* layout, const char* panelName) {
    m_widgetLayer->clear();
    gb::Widget* root = gb::UILayoutReader::load(layout);
    if (!root) {
        gb::log("GuideLayer: cannot load %s", layout);
        return nullptr;
    }
    m_widgetLayer->addWidget(root);
    gb::Widget* panel = root->findByName(panelName);
    if (!panel) gb::log("GuideLayer: %s has no %s", layout, panelName);
    return panel;
}

// Pops the panel in; the popup may close only once it stands still.
void GuideViews::popIn(gb::Widget* panel) {
    panel->setVisible(false);
    panel->setScale(0.1f);
    panel->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.2f), gb::Show::create(), gb::ScaleTo::create(0.2f, 1.2f),
        gb::ScaleTo::create(0.1f, 1.0f), gb::CallFunc::create([this] { m_hooks.startClock(); }),
        gb::CallFunc::create([this] { m_hooks.playPanelSound(); }), gb::DelayTime::create(0.2f),
        gb::CallFunc::create([this] { m_hooks.allowClosing(); }), nullptr));
}

void GuideViews::showArt(const char* imageName, const TutorialData& data) {
    gb::Widget* found = m_widgetLayer->getWidgetByName(imageName);
    auto* image = dynamic_cast<gb::UIImageView*>(found);
    if (image && !data.useArtPrefab.empty()) image->loadTexture(data.useArtPrefab, true);
}

// Without its panel the popup still closes by its rules.
void GuideViews::standWithoutPanel() {
    m_hooks.startClock();
    m_hooks.allowClosing();
}

void GuideViews::buildPictureView(const TutorialData& data) {
    m_picturePanel = loadPanel(kImageLayout, "Image_xinshouyindaodakuang");
    if (m_picturePanel) {
        popIn(m_picturePanel);
        showArt("Image_TutorialMatch3", data);
        const char* frame = data.disableGameInput ? kTryPromptFrame : kPromptFrame;
        if (gb::Sprite* prompt = gb::Sprite::createWithSpriteFrameName(frame)) {
            const gb::Size size = m_picturePanel->getContentSize();
            prompt->setPosition(size.width / 2 + kPromptOffset.x,
                                size.height / 2 + kPromptOffset.y);
            m_picturePanel->addChild(prompt, kPromptZ);
            prompt->runAction(gb::RepeatForever::create(gb::Sequence::create(
                gb::FadeIn::create(kBlinkSeconds), gb::FadeOut::create(kBlinkSeconds), nullptr)));
        }
    } else {
        standWithoutPanel();
    }
    buildArrow(data);
}

void GuideViews::buildTitleView(const TutorialData& data) {
    m_titlePanel = loadPanel(kTitleLayout, "Image_xinshouyindaoxiaokuang");
    if (m_titlePanel) {
        // The root sits at the screen-centre offset; the panel's parent is
        // the layout, whose origin is the root's.
        m_titlePanel->setPositionY(screenHeight() * data.yloc);
        popIn(m_titlePanel);
        showArt("Image_guide_title", data);
    } else {
        standWithoutPanel();
    }
    buildArrow(data);
}

void GuideViews::buildArrow(const TutorialData& data) {
    if (data.direction == 0) return;
    // The level's sheet holds the arrow, but a level leaves with its sheets
    // unloaded, so a guide on the map or in the shop finds the image file.
    m_arrow = SpriteNames::sprite(kArrowFrame);
    if (!m_arrow) return;
    gb::Director* director = gb::Director::getInstance();
    const gb::Size win = director->getWinSize();
    const gb::Vec2 origin = director->getVisibleOrigin();
    // The record's spot is a fraction of the design screen. What an arrow points
    // at keeps its distance from the bottom on any height (the map's levels, the
    // cannon, the prop buttons), except in the shop, whose page stands centred.
    const float designHeight = director->getDesignResolutionSize().height;
    const float centring =
        runningSceneChild(kShoopLayerTag) ? (screenHeight() - designHeight) / 2 : 0.f;
    m_arrowSpot = gb::Vec2(origin.x + data.d_xloc * win.width,
                           origin.y + centring + designHeight * data.d_yloc);
    m_arrow->setPosition(m_arrowSpot);
    m_popup.addChild(m_arrow);
    if (gb::Armature* glow = gb::Armature::create("guide_arrow")) {
        const gb::Size size = m_arrow->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        glow->getAnimation()->play("guide_arrow");
        m_arrow->addChild(glow);
    }
    gb::ActionInterval* motion = nullptr;
    gb::ActionInterval* back = nullptr;
    switch (data.direction) {
        case 1:
        case 2:
            m_arrow->setRotation(data.direction == 1 ? 90.f : -90.f);
            motion = gb::JumpBy::create(kArrowSeconds, gb::Vec2(0, 0), kArrowJump, 1);
            back = gb::JumpBy::create(kArrowSeconds, gb::Vec2(0, 0), kArrowJump, 1);
            break;
        case 3:
        case 4:
            m_arrow->setRotation(data.direction == 3 ? 0.f : 180.f);
            motion = gb::MoveBy::create(kArrowSeconds, gb::Vec2(kArrowSlide, 0));
            back = gb::MoveBy::create(kArrowSeconds, gb::Vec2(-kArrowSlide, 0));
            break;
        default:
            break;
    }
    if (motion)
        m_arrow->runAction(gb::RepeatForever::create(gb::Sequence::create(motion, back, nullptr)));
}

void GuideViews::dropArrow() {
    if (!m_arrow) return;
    m_arrow->removeFromParent();
    m_arrow = nullptr;
}
