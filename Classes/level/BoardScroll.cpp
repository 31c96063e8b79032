/*
 * Sorts the board's position into a state, then turns that state into a distance for the frame.
 * Positive distances raise the board and negative ones lower it.
 */
#include "level/BoardScroll.h"

#include <cmath>

#include "board/BubbleCodes.h"

namespace {

constexpr float kPointsPerMetre = 1.f / PIXEL_METER_RADIO;
// The board keeps its lowest bubble this many radii above the dead line.
constexpr float kLowBand = 5.f;
constexpr float kHighBand = 7.f;

}  // namespace

// The order matters: a board that is too low must rise even if its top shows. With radius 20,
// below 100 is TooLow, 100 up to 140 is InBand, and 140 or more is RoomBelow.
DeadLineState BoardScroll::standing(const BoardStand& stand) {
    if (stand.lowestAboveLine < kLowBand * stand.radius) return DeadLineState::TooLow;
    if (stand.hasTopLine && stand.topLineY < stand.boardTop - 4.f)
        return DeadLineState::TopLineInView;
    if (stand.lowestAboveLine < kHighBand * stand.radius) return DeadLineState::InBand;
    return DeadLineState::RoomBelow;
}

float BoardScroll::playDistance(DeadLineState state, float dt, const BoardStand& stand,
                                float screenHeight, float lowestAimY, bool whirlwindsFlying) {
    switch (state) {
        case DeadLineState::RoomBelow: {
            // Speed shrinks with the gap, so the board slows as it sinks: 375 points of a
            // 750-point range give 5.
            const float speed = 10.f * stand.lowestAboveLine / (screenHeight - lowestAimY);
            return -dt * speed * kPointsPerMetre;
        }
        case DeadLineState::Lost:
        case DeadLineState::TooLow:
            return whirlwindsFlying ? 0.f : dt * 10.f * kPointsPerMetre;
        case DeadLineState::TopLineInView: {
            // With boardTop 1000, a top edge at 990 moves up 5 at once to 995. That is still under
            // the 996 limit, so the state holds and the board rests.
            const float target = stand.boardTop - 5.f;
            const float off = target - (stand.hasTopLine ? stand.topLineY : target);
            return std::fabs(off) > 0.1f ? off : 0.f;
        }
        case DeadLineState::InBand:
            break;
    }
    return 0.f;
}

float BoardScroll::introDistance(float dt, int introSpeed) {
    return dt * 10.f * static_cast<float>(introSpeed) * kPointsPerMetre;
}

bool BoardScroll::introOver(float risenRows, int gridRows) {
    return risenRows > static_cast<float>(gridRows - kRowsInView);
}
