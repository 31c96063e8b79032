#pragma once
// Every sound of the game goes through here: the two switches persist in the
// settings store, the current music name is kept so that switching music back on
// can restart it, and effects asked for while effects are off are dropped.
#include <string>

class wmGameSound {
  public:
    static wmGameSound* getInst();

    void playBgSound(const char* file, bool loop);
    void playEffect(const char* file);

    // off: 1 switches off, 0 on. A value equal to the current one writes nothing
    // to the store but still applies the audio side.
    void setBgSoundEnable(int off);
    void setEffectSoundEnable(int off);
    void setEffectSoundEnable(bool on);

    int isBgSoundOff() const { return m_bgSoundOff; }
    int isEffectSoundOff() const { return m_effectSoundOff; }
    const std::string& getCurrentBgSound() const { return m_currentBgSound; }
    void setCurrentBgSound(const char* file) { m_currentBgSound = file ? file : ""; }

    // Re-reads both switches from the store (a test starting a fresh store).
    void reloadSwitches();

  private:
    wmGameSound();

    int m_bgSoundOff = 0;
    int m_effectSoundOff = 0;
    std::string m_currentBgSound;
};
