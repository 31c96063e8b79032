/*
 * Runs the two sound switches and the life of the popup around them. initLayout() must come first,
 * as it finds the switches that display() sets and the touch handlers flip. Closing goes from
 * keyBackClicked() through playRemoveAnim() to removeAnimEnd(), with m_closing making sure it
 * starts only once.
 */
#include "screens/popups/SoundSwitchPopup.h"

#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {
bool released(int event) {
    return event == static_cast<int>(gb::TouchEventType::Ended);
}
}  // namespace

bool SoundSwitchPopup::initLayout(const char* file, const char* musicSwitch,
                                  const char* soundSwitch) {
    if (!loadLayout(file)) return false;
    m_musicSwitch = hookButton(musicSwitch, &SoundSwitchPopup::bgSoundEvent);
    m_soundSwitch = hookButton(soundSwitch, &SoundSwitchPopup::effectEvent);
    return true;
}

// The switches are set from the sound service before the popup becomes visible; one the layout
// lacks is skipped.
void SoundSwitchPopup::display() {
    wmGameSound* sound = wmGameSound::getInst();
    if (m_musicSwitch) m_musicSwitch->setBright(sound->isBgSoundOff() == 0);
    if (m_soundSwitch) m_soundSwitch->setBright(sound->isEffectSoundOff() == 0);
    playPopupOpening(this, m_widgetGroup);
}

void SoundSwitchPopup::bgSoundEvent(gb::Ref*, int event) {
    if (!released(event) || !m_musicSwitch) return;
    wmGameSound* sound = wmGameSound::getInst();
    sound->playEffect(kClickSound);
    m_musicSwitch->setBright(!m_musicSwitch->isBright());
    // The setter takes 0 for music on, as display() reads it: a switch that has just turned bright
    // passes 0.
    sound->setBgSoundEnable(m_musicSwitch->isBright() ? 0 : 1);
}

void SoundSwitchPopup::effectEvent(gb::Ref*, int event) {
    if (!released(event) || !m_soundSwitch) return;
    wmGameSound* sound = wmGameSound::getInst();
    // Before the change, so switching effects on is silent.
    sound->playEffect(kClickSound);
    m_soundSwitch->setBright(!m_soundSwitch->isBright());
    sound->setEffectSoundEnable(m_soundSwitch->isBright());
}

void SoundSwitchPopup::keyBackClicked() {
    wmGameSound::getInst()->playEffect(kClickSound);
    // The click above is heard even when nothing closes. m_closing is needed beside isAnimating(),
    // which sees only the layer's fade and not the group's shrinking.
    if (isAnimating() || m_closing) return;
    playRemoveAnim();
    // Called as soon as the closing starts, not when it ends; a direct call of playRemoveAnim()
    // leaves it out.
    onClosedByBack();
}

void SoundSwitchPopup::playRemoveAnim() {
    if (m_closing) return;
    m_closing = true;
    // Ends an opening fade still running on the layer, which would work against the fade out; the
    // group's actions are stopped by playPopupClosing().
    stopAllActions();
    playPopupClosing(this, m_widgetGroup, [this] { removeAnimEnd(); });
}

void SoundSwitchPopup::removeAnimEnd() {
    gb::log("%s::removeAnimEnd", logName());
    removeNow();
}
