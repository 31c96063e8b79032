#pragma once
// The level-end popup with the sign-in, leaderboard, achievement and share
// buttons of a games service; this build has none, so they only click.
#include "screens/finish/kbFinishLayer.h"

class kbFinishLayerForGoogle : public kbFinishLayer {
  public:
    static kbFinishLayerForGoogle* create();
    bool init() override;

    void signCallback(gb::Ref* sender, int event);
    void leaderboardCallback(gb::Ref* sender, int event);
    void achievementCallback(gb::Ref* sender, int event);
    void shareCallback(gb::Ref* sender, int event);
};
