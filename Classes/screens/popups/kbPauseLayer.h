#pragma once
// The pause popup of a level (tag 111): the music and sound switches, resume,
// restart (the map opens the same level again) and back to the map. While it
// is up the level's music is paused; closing it resumes the music when music
// is on, and closing it by the back key or resume resumes the level.
#include "screens/popups/SoundSwitchPopup.h"

class kbPauseLayer : public SoundSwitchPopup {
  public:
    static kbPauseLayer* create();
    bool init() override;
    ~kbPauseLayer() override;

    void display() override;
    void playRemoveAnim() override;

    void resumeCallback(gb::Ref* sender, int event);
    void restartCallback(gb::Ref* sender, int event);
    void menuCallback(gb::Ref* sender, int event);

  protected:
    void onClosedByBack() override;
    const char* logName() const override { return "kbPauseLayer"; }
};
