#pragma once
// What the pause popup and the settings popup share: the music and sound
// switches (bright means on; each change is stored at once by the sound
// service), the opening fade and bounce, the back key that only clicks while
// the popup fades in or out, and the closing shrink that removes it.
#include "screens/popups/PopupLayer.h"

class SoundSwitchPopup : public PopupLayer {
  public:
    // Both switches show the sound service's state, then the popup fades in.
    virtual void display();
    void bgSoundEvent(gb::Ref* sender, int event);
    void effectEvent(gb::Ref* sender, int event);
    // Click; while the popup fades nothing else, otherwise it closes.
    void keyBackClicked() override;
    // The fade out and the shrink, then removeAnimEnd(); once.
    virtual void playRemoveAnim();
    virtual void removeAnimEnd();

    gb::Widget* getMusicSwitch() const { return m_musicSwitch; }
    gb::Widget* getSoundSwitch() const { return m_soundSwitch; }
    bool isClosing() const { return m_closing; }

  protected:
    // Loads the layout and wires the two switches found under these names. Without
    // its layout (false) the popup still dims the screen and closes by the back key.
    bool initLayout(const char* file, const char* musicSwitch, const char* soundSwitch);
    // What closing by the back key does besides the animation.
    virtual void onClosedByBack() {}

    gb::Widget* m_musicSwitch = nullptr;
    gb::Widget* m_soundSwitch = nullptr;
    bool m_closing = false;
};
