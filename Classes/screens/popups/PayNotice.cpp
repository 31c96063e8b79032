/*
 * Puts a short text on a coloured plate over the running scene and lets it remove itself. A
 * refusal is turned into words by textOf(), and show() hands them to showWords(), which other
 * callers can use with their own text. No state is kept here: the tag on the scene is how an older
 * notice is replaced and how shownText() finds the current one.
 */
#include "screens/popups/PayNotice.h"

#include <algorithm>

#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "profile/Wallet.h"

namespace {
constexpr int kNoticeZ = 1000;
// With the fade the notice stays on the scene for 1.6 + 0.4 = 2 seconds.
constexpr float kShownSeconds = 1.6f;
constexpr float kFadeSeconds = 0.4f;
}  // namespace

std::string PayNotice::textOf(PayRefusal why) {
    switch (why) {
        case PayRefusal::ShortOfGold:
            return "Not enough gold!";
        case PayRefusal::ShortOfPower:
            return "Not enough energy!";
        case PayRefusal::NotSaved:
            return "Could not save the purchase. Nothing was paid.";
        case PayRefusal::NotForSale:
            break;
    }
    return "";
}

void PayNotice::show(PayRefusal why) {
    showWords(textOf(why), kShownSeconds);
}

void PayNotice::showWords(const std::string& text, float seconds) {
    gb::Director* director = gb::Director::getInstance();
    gb::Scene* scene = director->getRunningScene();
    // Empty words, as for NotForSale, end here: no sound, and a notice already on show stays.
    if (text.empty() || !scene) return;
    wmGameSound::getInst()->playEffect(kSound);
    // Removed before the new one is added, so the tag belongs to one notice at a time and two
    // plates never overlap.
    if (gb::Node* old = scene->getChildByTag(kTag)) old->removeFromParent();

    const gb::Size visible = director->getVisibleSize();
    const gb::Vec2 origin = director->getVisibleOrigin();
    gb::LabelTTF* words = gb::LabelTTF::create(text, "DejaVu Sans", 26);
    if (!words) return;
    // The plate is 48 wider than its words but leaves 20 of the window free. In a window 480 wide,
    // words of 300 get a plate of 348, while words of 450 get 460 instead of 498.
    const float width = std::min(visible.width - 20.f, words->getContentSize().width + 48.f);
    const float height = words->getContentSize().height + 28.f;
    gb::LayerColor* plate = gb::LayerColor::create(gb::Color4B(40, 20, 30, 215), width, height);
    if (!plate) return;
    plate->setTouchEnabled(false);
    // Lets the fade, which runs on the plate alone, take the words with it.
    plate->setCascadeOpacityEnabled(true);
    // The plate is placed by its lower left corner, hence the halves taken off: its middle lies at
    // 62 percent of the visible height.
    plate->setPosition(origin.x + (visible.width - width) / 2,
                       origin.y + visible.height * 0.62f - height / 2);
    words->setColor(gb::Color3B(255, 236, 140));
    words->setPosition(width / 2, height / 2);
    plate->addChild(words);
    scene->addChild(plate, kNoticeZ, kTag);
    plate->runAction(gb::Sequence::create(gb::DelayTime::create(seconds),
                                          gb::FadeOut::create(kFadeSeconds),
                                          gb::RemoveSelf::create(), nullptr));
}

// Reads the label itself, so the words are still reported while the notice fades.
std::string PayNotice::shownText() {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    gb::Node* notice = scene ? scene->getChildByTag(kTag) : nullptr;
    if (!notice) return "";
    for (gb::Node* child : notice->getChildren())
        if (auto* words = dynamic_cast<gb::LabelTTF*>(child)) return words->getString();
    return "";
}
