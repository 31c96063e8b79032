#include "AimTrial.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "LevelProbe.h"
#include "ShotPath.h"
#include "board/BubbleCodes.h"
#include "engine/entry/InputEntry.h"
#include "engine/sprites/Sprite.h"
#include "level/AimGeometry.h"
#include "level/GameLayer.h"

namespace {

// A line's end and the shot's turn at the same wall agree within this.
constexpr float kTurnTolerance = 2.f;
// The line's last dot is where its path stops, unless it ran out of dots.
constexpr float kStopTolerance = 0.5f;
constexpr int kMostFlightFrames = 400;

bool inFlight(const GameLayer& layer, const bubble* shot) {
    const auto& list = layer.shotFlight().inFlight();
    return std::find(list.begin(), list.end(), shot) != list.end();
}

// The cell a shot stopped at `p` snaps to, as the flight hands it to the board.
int cellAt(const GameLayer& layer, gb::Vec2 p, bool hitCeiling) {
    BubbleCell probe;
    probe.m_position = p;
    probe.m_hitCeiling = hitCeiling;
    return layer.board().snapKeyFor(probe);
}

// A body's speed in points a frame.
gb::Vec2 perFrame(b2Vec2 metresPerSecond) {
    constexpr float kPointsPerMetre = 20.f, kFramesPerSecond = 60.f;
    return gb::Vec2{metresPerSecond.x, metresPerSecond.y} * (kPointsPerMetre / kFramesPerSecond);
}

}  // namespace

bool AimTrial::agrees() const {
    if (kind == AimKind::Wall) return turned && std::fabs(turnY - lineEnd.y) <= kTurnTolerance;
    return named >= 0 && named == landed;
}

const char* aimKindName(AimKind kind) {
    switch (kind) {
        case AimKind::NoWall:
            return "nowall";
        case AimKind::Wall:
            return "wall";
        case AimKind::Bounce:
            return "bounce";
        case AimKind::Skipped:
            break;
    }
    return "skipped";
}

std::string AimTrial::toLine() const {
    std::ostringstream out;
    out << level << '\t' << sample << '\t' << degrees << '\t' << prop << '\t' << aimKindName(kind)
        << '\t' << cutShort << '\t' << named << '\t' << landed << '\t' << agrees() << '\t'
        << lineEnd.x << '\t' << lineEnd.y << '\t' << turned << '\t' << turnY << '\t'
        << lastInFlight.x << '\t' << lastInFlight.y << '\t' << scrolled;
    return out.str();
}

bool AimTrial::fromLine(const std::string& line, AimTrial& t) {
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string s; std::getline(in, s, '\t');) f.push_back(s);
    if (f.size() != 16) return false;
    try {
        t.level = std::stoi(f[0]);
        t.sample = std::stoi(f[1]);
        t.degrees = std::stof(f[2]);
        t.prop = f[3] == "1";
        t.kind = AimKind::Skipped;
        for (AimKind k : {AimKind::NoWall, AimKind::Wall, AimKind::Bounce})
            if (f[4] == aimKindName(k)) t.kind = k;
        t.cutShort = f[5] == "1";
        t.named = std::stoi(f[6]);
        t.landed = std::stoi(f[7]);
        t.lineEnd = gb::Vec2{std::stof(f[9]), std::stof(f[10])};
        t.turned = f[11] == "1";
        t.turnY = std::stof(f[12]);
        t.lastInFlight = gb::Vec2{std::stof(f[13]), std::stof(f[14])};
        t.scrolled = f[15] == "1";
    } catch (...) {
        return false;
    }
    return true;
}

AimTrial tryAim(float degrees, bool prop, const std::function<void()>& frame) {
    AimTrial trial;
    trial.degrees = degrees;
    trial.prop = prop;
    GameLayer* layer = GameLayer::getInstance();
    const LevelView view = LevelProbe::look();
    // A super bubble lands nowhere; a whirlwind's two side shots may land
    // first in the main shot's way.
    if (!layer || !layer->cannon().gun() || view.gun == BUBBLE_SUPER ||
        view.gun == BUBBLE_WHIRLWIND)
        return trial;
    layer->aimLine().setBounce(prop);

    // A touch on the aim above the cannon bar, as the bot touches.
    const gb::Vec2 dir = ShotPath::directionOf(degrees);
    const float reach = std::max(120.f, 107.f / dir.y);
    const gb::Vec2 touch = view.gun_spot + gb::Vec2{dir.x * reach, dir.y * reach} + view.toTouch;
    gb::InputEntry::touch(gb::TouchPhase::Began, 0, touch);
    frame();

    // What the line shows now, and the path it was laid along.
    size_t shown = 0;
    for (const gb::Sprite* dot : layer->aimLine().mainDots())
        if (dot->isVisible()) {
            trial.lineEnd = dot->getPosition();
            ++shown;
        }
    const AimBoard board = layer->aimBoard();
    const gb::Vec2 gun = layer->getGunPosition();
    const AimPath path = AimGeometry::flightPath(
        board, gun, AimGeometry::unit(layer->aimLine().aimPoint() - gun), prop);
    trial.kind = !path.metWall ? AimKind::NoWall : prop ? AimKind::Bounce : AimKind::Wall;
    trial.cutShort = shown == layer->aimLine().mainDots().size() &&
                     path.stop.distance(trial.lineEnd) > kStopTolerance;
    trial.named = cellAt(*layer, trial.lineEnd, !trial.cutShort && path.hitCeiling);

    // Earlier shots' marks go (this process ends with the trial), so the one
    // mark after the flight is this shot's, burst or not.
    Board& cells = layer->board();
    for (int key = 0; key < cells.heldCells(); ++key) cells.cell(key)->m_isShot = false;
    const bubble* shot = layer->cannon().gun();
    const gb::Vec2 homeBefore = cells.cellHome(0);
    gb::InputEntry::touch(gb::TouchPhase::Ended, 0, touch);
    if (!inFlight(*layer, shot) || !shot->m_body) {
        trial.kind = AimKind::Skipped;
        return trial;
    }
    // Flies it frame by frame; a turn of its x speed is a wall. Within the
    // frame it lands in, it may meet a wall before the ceiling stops it:
    // that turn is told by its last step.
    gb::Vec2 speed = perFrame(shot->m_body->GetLinearVelocity());
    gb::Vec2 at = shot->m_position;
    const auto turnAt = [&](float wall) {
        trial.turned = true;
        trial.turnY = at.y + (wall - at.x) * speed.y / speed.x;
    };
    for (int i = 0; i < kMostFlightFrames; ++i) {
        trial.lastInFlight = at;
        frame();
        if (!inFlight(*layer, shot) || !shot->m_body) {
            const float x = at.x + speed.x;
            if (!trial.turned && (x > board.rightWall || x < board.leftWall))
                turnAt(x > board.rightWall ? board.rightWall : board.leftWall);
            break;
        }
        const gb::Vec2 now = perFrame(shot->m_body->GetLinearVelocity());
        if (!trial.turned && now.x * speed.x < 0.f)
            turnAt(speed.x > 0.f ? board.rightWall : board.leftWall);
        speed = now;
        at = shot->m_position;
    }
    // The cell that holds the mark.
    const std::vector<bool> marks = LevelProbe::shotMarks();
    int fresh = 0;
    for (size_t k = 0; k < marks.size(); ++k)
        if (marks[k]) {
            trial.landed = static_cast<int>(k);
            ++fresh;
        }
    if (fresh != 1) trial.landed = -1;
    trial.scrolled = layer->board().cellHome(0).distance(homeBefore) > kStopTolerance;
    return trial;
}
