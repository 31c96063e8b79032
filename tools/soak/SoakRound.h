#pragma once
// Leads the running game round its screens as a player would: on the map it
// tops power up through the profile and taps the newest open level, on the
// pre-level page it taps start, the bot plays the level, and on the end view
// it goes back to the map (a continue offer is declined). One call runs one
// frame or one tap.
#include <memory>
#include <string>

#include "GameDriver.h"
#include "Player.h"

class SoakRound {
  public:
    explicit SoakRound(PlayerKind player) { m_order.player = player; }

    // One frame's look and act; true when a level has just ended.
    bool step();
    long frames() const { return m_frames; }
    const GameResult& lastLevel() const { return m_last; }
    // Which screen is up and how it stands, for a stuck round's message.
    std::string where() const;
    // Frames spent since anything moved on (a stuck screen shows here).
    long framesStuck() const { return m_frames - m_movedAt; }

  private:
    void frame();
    void tap(float x, float y);
    bool onTitle();
    bool onGuide();
    bool onFinish();
    bool onShop();
    bool onMap();
    void escape();

    GameOrder m_order;  // how the bot plays each level
    std::unique_ptr<LevelPlayer> m_level;
    GameResult m_last;
    long m_frames = 0;
    long m_movedAt = 0;
    long m_nextTapAt = 0;
    int m_guideTaps = 0;
    bool m_levelEnded = false;
    int m_lossesInARow = 0;
    long m_rounds = 0;  // levels chosen on the map  // the level on stage has been played to its
                        // end  // taps on the arrow of the guide on show
};
