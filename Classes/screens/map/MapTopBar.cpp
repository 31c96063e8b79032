/*
 * Binds the labels and buttons of the map layout, then keeps power, gold and the countdown current
 * through tickPowerClock(). bindTopBarWidgets() has to run first; labels the layout lacks stay
 * null and are skipped. Each tick credits the power the clock owes before the counts are written,
 * then hands the shown countdown to the power popup and closes that popup at full power. Button
 * taps go on to the navigator, the popup or the sound settings.
 */
#include "screens/map/MapTopBar.h"

#include <cstdio>
#include <string>

#include "profile/GlobalData.h"
#include "screens/map/MapPowerPopup.h"
#include "screens/map/MapTouch.h"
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
const int kMaxStars = 180;

void setLabel(gb::UITextWidget* label, const std::string& text) {
    // The tick writes these labels again and again, so unchanged text is left alone.
    if (label && label->getStringValue() != text) label->setText(text);
}

std::string fraction(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

std::string twoDigits(int value) {
    char text[16];
    // Pads 7 to "07"; a value of three digits keeps them all.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

void playOn(gb::Widget* icon, const char* movement) {
    if (!icon) return;
    // Both icons use the armature named "gold"; only the movement played differs.
    gb::Armature* armature = gb::Armature::create("gold");
    if (!armature) return;
    armature->getAnimation()->play(movement);
    armature->setPosition(icon->getSize().width / 2, icon->getSize().height / 2);
    icon->addChild(armature);
}
// Flips a switch button's bright state; bright means on.
bool flipSwitch(gb::Ref* sender, bool& on) {
    auto* button = dynamic_cast<gb::Widget*>(sender);
    // False tells the caller that nothing was flipped, so the sound setting is left as it is.
    if (!button) return false;
    button->setBright(!button->isBright());
    on = button->isBright();
    return true;
}
}  // namespace

void MapTopBar::bindTopBarWidgets(gb::Widget* layout) {
    auto text = [layout](const char* name) {
        // A widget of another type ends up null, just like a missing one.
        return dynamic_cast<gb::UITextWidget*>(findMapWidget(layout, name));
    };
    m_powerLabel = text("BitmapLabel_power");
    m_goldLabel = text("BitmapLabel_gold");
    m_starLabel = text("BitmapLabel_starNum");
    m_countdownLabel = text("BitmapLabel_recovery_time");
    m_powerIcon = findMapWidget(layout, "Image_tilitubiao");
    m_goldIcon = findMapWidget(layout, "Image_jinbitubiao");
    // Fills power and gold at once instead of leaving the layout's own text until the first tick.
    refreshCounts();
    // The star count is written only here; refreshCounts() does not touch it.
    setLabel(m_starLabel, fraction(GlobalData::getCurrentAllStars(), kMaxStars));
    playOn(m_powerIcon, "Physical_strength");
    playOn(m_goldIcon, "gold");

    bindTap(layout, "Button_tilijiahao", &MapTopBar::onAddPower);
    bindTap(layout, "Button_shangdiananniu", &MapTopBar::onShop);
    bindTap(layout, "Button_custom", &MapTopBar::onSettings);
    kbUtil::jellyAction(findMapWidget(layout, "Button_custom"), 0.35f, 0.86f, 0.92f);
    bindTap(layout, "bgSoundBtn", &MapTopBar::onMusicSwitch);
    bindTap(layout, "effectSoundBtn", &MapTopBar::onEffectSwitch);
    bindTap(layout, "chapterBtn", &MapTopBar::onPlay);
    // The switches show what the store says: bright means on.
    if (gb::Widget* music = findMapWidget(layout, "bgSoundBtn"))
        music->setBright(wmGameSound::getInst()->isBgSoundOff() == 0);
    if (gb::Widget* effects = findMapWidget(layout, "effectSoundBtn"))
        effects->setBright(wmGameSound::getInst()->isEffectSoundOff() == 0);
}

void MapTopBar::bindTap(gb::Widget* layout, const char* name,
                        void (MapTopBar::*handler)(gb::Ref*, int)) {
    gb::Widget* button = findMapWidget(layout, name);
    if (!button) return;
    // The listener keeps a pointer to this bar, so the bar must outlive any touch on the button.
    button->addTouchEventListener(
        [this, handler](gb::Ref* sender, int event) { (this->*handler)(sender, event); });
}

void MapTopBar::tickPowerClock() {
    GlobalData& profile = GlobalData::getSingleton();
    if (profile.getPower() < profile.getMaxPower()) {
        int minutes = 0, seconds = 0;
        // Returns the points owed since the stored recovery time and fills in the minutes and
        // seconds for the countdown.
        int gained = profile.getPowerTimeNumber(profile.getRecoveryTime(), minutes, seconds);
        if (m_countdownLabel) {
            setLabel(m_countdownLabel, twoDigits(minutes) + ":" + twoDigits(seconds));
            m_countdownLabel->setVisible(true);
        }
        // Added before refreshCounts(), so the power label shows the gained points in the same
        // tick.
        if (gained > 0) profile.addPower(gained);
    } else if (m_countdownLabel) {
        m_countdownLabel->setVisible(false);
    }
    refreshCounts();
    // At full power the countdown is hidden and an empty text goes out, which the popup words as
    // full energy. If the points above have just filled the power, the countdown is still visible
    // in this tick, but the popup closes right below.
    m_power.showNextPoint(shownCountdown());
    // Power is read again because addPower() may have changed it since the first check.
    if (profile.getPower() == profile.getMaxPower() && m_power.isPowerOfferOpen())
        m_power.closePowerOffer();
}

void MapTopBar::refreshCounts() {
    GlobalData& profile = GlobalData::getSingleton();
    setLabel(m_powerLabel, fraction(profile.getPower(), profile.getMaxPower()));
    setLabel(m_goldLabel, std::to_string(profile.getGlod()));
}

std::string MapTopBar::shownCountdown() const {
    // The label's visibility stands for the state here: hidden means there is nothing to count
    // down.
    if (!m_countdownLabel || !m_countdownLabel->isVisible()) return "";
    return m_countdownLabel->getStringValue();
}

void MapTopBar::onAddPower(gb::Ref*, int event) {
    if (!mapTapClicked(event)) return;
    GlobalData& profile = GlobalData::getSingleton();
    // At full power the tap still clicks but opens no offer.
    if (profile.getPower() < profile.getMaxPower()) m_power.openPowerOffer();
}

void MapTopBar::onShop(gb::Ref*, int event) {
    // Checks the release without the sound, unlike the other handlers: the click is played by hand
    // below, once it is certain that the shop can open.
    if (!mapTapReleased(event)) return;
    Navigator* nav = Navigator::active();
    // With the shop layer already in the running scene, a second tap opens no second shop.
    if (!nav || runningSceneChild(kShoopLayerTag)) return;
    wmGameSound::getInst()->playEffect(kMapClickSound);
    nav->openShop(SHOP_VIEW_SUIT, 0, -1);
}

void MapTopBar::onSettings(gb::Ref*, int event) {
    if (!mapTapClicked(event)) return;
    if (Navigator* nav = Navigator::active()) nav->openSettings();
}

void MapTopBar::onMusicSwitch(gb::Ref* sender, int event) {
    bool on = false;
    // The tap check stands first, so other touch events do not flip the button. The setter takes 0
    // for on and 1 for off, which matches isBgSoundOff().
    if (mapTapClicked(event) && flipSwitch(sender, on))
        wmGameSound::getInst()->setBgSoundEnable(on ? 0 : 1);
}

void MapTopBar::onEffectSwitch(gb::Ref* sender, int event) {
    bool on = false;
    // Follows the same rule as the music switch: 0 turns the effects on.
    if (mapTapClicked(event) && flipSwitch(sender, on))
        wmGameSound::getInst()->setEffectSoundEnable(on ? 0 : 1);
}

void MapTopBar::onPlay(gb::Ref*, int event) {
    if (!mapTapClicked(event)) return;
    if (Navigator* nav = Navigator::active()) nav->openLevel();
}
