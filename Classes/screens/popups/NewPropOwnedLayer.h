#pragma once
// The popup that announces a reward on the level map (tag 124): a newly
// unlocked prop or a gift suit. The reward and the unlock are granted when the
// popup is built; half a second after it opens it opens the tutorials announced
// for the next level that have not been shown, over itself, and it closes only
// after that. Removing it posts "DidPropOwnedLayerRemovedNotification".
#include <string>
#include <vector>

#include "screens/popups/PopupLayer.h"
#include "profile/TutorialData.h"

class PanelText;

class NewPropOwnedLayer : public PopupLayer {
  public:
    static constexpr int kPropNameCount = 8;
    static const char* const propName[kPropNameCount];
    // The picture of a reward kind; "null" for kinds outside the table.
    static const char* pictureFor(int sui);

    static NewPropOwnedLayer* create();
    ~NewPropOwnedLayer() override;

    void display(TutorialData data);
    void showImageView();
    void playSound();
    void showUnlockGuide();
    void closeCallback(gb::Ref* sender, int event);
    // Click; while the closing animation runs nothing else, otherwise it closes.
    void keyBackClicked() override;
    void playRemoveAnim();
    void removeAnimEnd();

    const TutorialData& getData() const { return m_data; }
    const std::vector<std::string>& getShowList() const { return m_showList; }
    // The record's words as drawn on the panel, one line after another.
    std::string shownWords() const;

  protected:
    const char* logName() const override { return "NewPropOwnedLayer"; }

  private:
    // The profile's side of the record: the reward of "sui", the unlock of "SUIButton".
    void grantReward() const;
    void showWords();

    TutorialData m_data;
    std::vector<std::string> m_showList;
    bool m_openingDone = false;
    PanelText* m_words = nullptr;  // in the panel; null until shown
};
