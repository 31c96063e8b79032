#pragma once
// What the bot sees of the level being played, read once per look through
// the level's read-only queries; the one place that knows where they are.
// Points are in the level layer's space (where the board's homes are); the
// points to touch are given in design points as input takes them.
#include <memory>
#include <vector>

#include "board/Board.h"
#include "engine/base/Types.h"

struct LanternView {
    bool shown = false;
    bool full = false;
    int code = 0;  // the special bubble it loads
    gb::Vec2 touchPoint;
};

struct LevelView {
    bool inLevel = false;  // a level layer is on stage
    int step = 0;          // the game step's number, as the dump gives it
    int finishKind = 0;
    bool finished = false;
    bool paused = false;
    bool shooting = false;
    int movesLeft = 0;
    int shotsFired = 0;
    int score = 0;
    int stars = 0;
    int gun = 0;
    int next = 0;
    bool canSwap = false;
    gb::Vec2 swapPoint;
    int hangingCats = 0;
    int guideId = 0;  // the guide popup on show, 0 for none
    int flying = 0;   // shots in the air
    LanternView lanterns[4];
    gb::Vec2 gun_spot;
    // Where a layer point is touched: layer point + this offset.
    gb::Vec2 toTouch;
    bool lineBounce = false;
    float radius = 0.f;  // the configured bubble radius
    // How the board moves: the y of its top line, and the farthest any
    // bubble is from its home (bubbles swing on their springs after a hit).
    float boardTop = 0.f;
    float farthestFromHome = 0.f;
};

// The guide popup on show, as the dump tells it.
struct GuideView {
    int id = 0;  // 0 for none
    int dismiss = 0;
    bool hasArrow = false;
    gb::Vec2 arrow;  // the point it asks to be touched, in design points
};

namespace LevelProbe {

constexpr int kStepPlay = 5;

// The state of the level now (inLevel false while no level layer runs).
LevelView look();
// A copy of the level's board model that the bot may run the rules on.
std::unique_ptr<Board> boardNow();
// Which cells hold a bubble that was once a shot (a landing leaves its mark
// there, burst or not).
std::vector<bool> shotMarks();
// The final result of a level-end popup on stage: its stars, or -1 while
// none shows a result.
int finishStars();
GuideView guide();

}  // namespace LevelProbe
