// kbStartScene: the top bar (power, gold, stars, the regeneration countdown),
// its buttons and the per-frame update that runs the power clock.
#include "screens/map/kbStartScene.h"

#include <cstdio>
#include <string>

#include "profile/GlobalData.h"
#include "common/Navigator.h"
#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "common/kbUtil.h"
#include "common/wmGameSound.h"
#include "engine/animation/Armature.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"

namespace {
// The whole in the star label's fraction: 45 stars read "45/180". It is fixed here, so a change in
// the number of stars to be won has to be made here too.
const int kMaxStars = 180;

// A null label is skipped, and equal text is not set again: refreshUI() comes through here in each
// frame, so a frame with unchanged values costs only a comparison.
void setLabel(gb::UITextWidget* label, const std::string& text) {
    if (label && label->getStringValue() != text) label->setText(text);
}

std::string fraction(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

// Pads the countdown's parts: 7 gives "07", while 123 stays "123". Sixteen characters hold any
// 32-bit int with its sign.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Both icons use the one "gold" armature and differ only in the movement played. The position is
// half the icon's size because the armature becomes the icon's child and is placed in its
// coordinates.
void playOn(gb::Widget* icon, const char* movement) {
    if (!icon) return;
    gb::Armature* armature = gb::Armature::create("gold");
    if (!armature) return;
    armature->getAnimation()->play(movement);
    armature->setPosition(icon->getSize().width / 2, icon->getSize().height / 2);
    icon->addChild(armature);
}
}  // namespace

// Finds the widgets once and keeps them for update() and refreshUI(). A widget that is missing or
// of another type becomes null, which the later code checks for. A second call would lay another
// armature over each icon, since playOn() always adds a new one.
void kbStartScene::bindTopBar() {
    m_powerLabel = dynamic_cast<gb::UITextWidget*>(mapWidget("BitmapLabel_power"));
    m_goldLabel = dynamic_cast<gb::UITextWidget*>(mapWidget("BitmapLabel_gold"));
    m_starLabel = dynamic_cast<gb::UITextWidget*>(mapWidget("BitmapLabel_starNum"));
    m_countdownLabel = dynamic_cast<gb::UITextWidget*>(mapWidget("BitmapLabel_recovery_time"));
    m_powerIcon = mapWidget("Image_tilitubiao");
    m_goldIcon = mapWidget("Image_jinbitubiao");
    refreshUI();
    // refreshUI() leaves this label alone, so it keeps the star count read at binding time.
    setLabel(m_starLabel, fraction(GlobalData::getCurrentAllStars(), kMaxStars));
    playOn(m_powerIcon, "Physical_strength");
    playOn(m_goldIcon, "gold");

    bindButton("Button_tilijiahao", &kbStartScene::addPowerCallback);
    bindButton("Button_shangdiananniu", &kbStartScene::showShopCallback);
    bindButton("Button_custom", &kbStartScene::customCallback);
    kbUtil::jellyAction(mapWidget("Button_custom"), 0.35f, 0.86f, 0.92f);
    bindButton("bgSoundBtn", &kbStartScene::bgSoundEvent);
    bindButton("effectSoundBtn", &kbStartScene::effectEvent);
    bindButton("chapterBtn", &kbStartScene::chapterCallback);
    // The switches show what the store says: bright means on.
    if (gb::Widget* music = mapWidget("bgSoundBtn"))
        music->setBright(wmGameSound::getInst()->isBgSoundOff() == 0);
    if (gb::Widget* effects = mapWidget("effectSoundBtn"))
        effects->setBright(wmGameSound::getInst()->isEffectSoundOff() == 0);
}

// The listener passes on each touch event, not just the release, so every handler bound here has
// to check the event itself. It holds a plain pointer to the scene, which must therefore outlive
// its buttons' events.
void kbStartScene::bindButton(const char* name, void (kbStartScene::*handler)(gb::Ref*, int)) {
    gb::Widget* button = mapWidget(name);
    if (!button) return;
    button->addTouchEventListener(
        [this, handler](gb::Ref* sender, int event) { (this->*handler)(sender, event); });
}

void kbStartScene::update(float) {
    GlobalData& profile = GlobalData::getSingleton();
    if (profile.getPower() < profile.getMaxPower()) {
        int minutes = 0, seconds = 0;
        // Fills in minutes and seconds for the label and returns the power to be added now; zero
        // means the clock is still running.
        int gained = profile.getPowerTimeNumber(profile.getRecoveryTime(), minutes, seconds);
        if (m_countdownLabel) {
            setLabel(m_countdownLabel, twoDigits(minutes) + ":" + twoDigits(seconds));
            m_countdownLabel->setVisible(true);
        }
        // The branch was chosen with the old power. With 4 of 5 and a gain of 1 the countdown is
        // still drawn in this frame and is hidden in the next one.
        if (gained > 0) profile.addPower(gained);
    } else if (m_countdownLabel) {
        m_countdownLabel->setVisible(false);
    }
    // Comes after the gain so that the new power is drawn in the same frame.
    refreshUI();
    // Power is read again, not remembered from above, because the gain may just have filled it.
    if (profile.getPower() == profile.getMaxPower() && m_powerLayout) removePowerLayout();
}

void kbStartScene::refreshUI() {
    GlobalData& profile = GlobalData::getSingleton();
    setLabel(m_powerLabel, fraction(profile.getPower(), profile.getMaxPower()));
    setLabel(m_goldLabel, std::to_string(profile.getGlod()));
}

// A hidden label keeps its last text, so visibility decides whether there is a countdown to
// report.
std::string kbStartScene::getCountdownText() const {
    if (!m_countdownLabel || !m_countdownLabel->isVisible()) return "";
    return m_countdownLabel->getStringValue();
}

void kbStartScene::addPowerCallback(gb::Ref*, int event) {
    if (!clicked(event)) return;
    GlobalData& profile = GlobalData::getSingleton();
    if (profile.getPower() < profile.getMaxPower()) showAddPowerUI();
}

// The sound comes after both checks: a tap while the shop is already on the scene neither opens a
// second one nor clicks.
void kbStartScene::showShopCallback(gb::Ref*, int event) {
    if (!isReleased(event)) return;
    Navigator* nav = Navigator::active();
    if (!nav || runningSceneChild(kShoopLayerTag)) return;
    wmGameSound::getInst()->playEffect(kClickSound);
    nav->openShop(SHOP_VIEW_SUIT, 0, -1);
}

void kbStartScene::customCallback(gb::Ref*, int event) {
    if (!clicked(event)) return;
    if (Navigator* nav = Navigator::active()) nav->openSettings();
}

// The button's brightness is the switch's state. `on` receives the state after the flip and is
// left untouched when the sender is no widget and false is returned.
bool kbStartScene::flipSwitch(gb::Ref* sender, bool& on) {
    auto* button = dynamic_cast<gb::Widget*>(sender);
    if (!button) return false;
    button->setBright(!button->isBright());
    on = button->isBright();
    return true;
}

void kbStartScene::bgSoundEvent(gb::Ref* sender, int event) {
    bool on = false;
    // The event is checked first, so the other phases of a touch do not flip the switch. The
    // setter gets 0 for music on, in line with isBgSoundOff() == 0 in bindTopBar(): a bright
    // switch turns dark, `on` is false and 1 is passed.
    if (clicked(event) && flipSwitch(sender, on))
        wmGameSound::getInst()->setBgSoundEnable(on ? 0 : 1);
}

void kbStartScene::effectEvent(gb::Ref* sender, int event) {
    bool on = false;
    if (clicked(event) && flipSwitch(sender, on))
        wmGameSound::getInst()->setEffectSoundEnable(on ? 0 : 1);
}

void kbStartScene::chapterCallback(gb::Ref*, int event) {
    if (!clicked(event)) return;
    if (Navigator* nav = Navigator::active()) nav->openLevel();
}

// The busy flag is cleared even when there is no arrow to show.
void kbStartScene::setShowMissionCanUse() {
    m_busy = false;
    if (m_arrow) m_arrow->setVisible(true);
}
