#pragma once
// This game's level-end popup: on a win the score counts up from 1 to the
// level's score.
#include "screens/finish/kbFinishLayerForGoogle.h"

class GameFinishLayer : public kbFinishLayerForGoogle {
  public:
    static GameFinishLayer* create();
    void setData(bool win, int level, int score, int stars, int extra) override;
    void updateWinScore(float dt);
    int getTargetScore() const { return m_targetScore; }

  protected:
    int m_targetScore = 0;
};
