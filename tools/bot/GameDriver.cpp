#include "GameDriver.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>

#include "AimTrial.h"
#include "ChildProcess.h"
#include "GameStart.h"
#include "LevelProbe.h"
#include "Mechanics.h"
#include "ShotPath.h"
#include "backends/sdl/OffscreenCapture.h"
#include "engine/base/Log.h"
#include "engine/entry/FixedFrame.h"
#include "engine/entry/InputEntry.h"
#include "engine/platform/Screenshot.h"

namespace {

constexpr long kClockStart = 1700000000;
// Far more than any level needs: ten minutes of play.
constexpr long kMostFrames = 60L * 60 * 10;
// The win's banner, drop and bonus shots before its popup shows the stars.
constexpr long kMostFramesToResult = 60L * 60;
// A guide popup closes by the back key once its intro (0.7 s) is over.
constexpr long kGuideIntroFrames = 45;
constexpr long kGuideRetryFrames = 30;
// The cannon takes a new shot 168 ms after the last.
constexpr long kFramesBetweenShots = 12;
constexpr long kMostFramesForSwap = 30;
// A shot is aimed at a board at rest: its top line still for a few frames
// and no bubble swinging further than this from its home; after the longest
// wait it is aimed all the same.
constexpr long kStillFrames = 3;
constexpr float kSwingAtRest = 0.25f;
constexpr long kMostFramesToRest = 90;
constexpr long kStillBeforeAims = 90;
// Guide steps closed by what they ask for (a swap, a skill, a prop, a shot).
constexpr int kFirstActionDismiss = 11;
constexpr int kSwapDismiss = 11;
constexpr int kSkillDismiss = 12;

// Random aims span what a touch above the cannon bar can point at.
constexpr float kLowestAimDegrees = 24.f;
constexpr float kHighestAimDegrees = 156.f;

bool isForcedShotGuide(int id) {
    return id >= 53 && id <= 56;
}

// Where to touch to do what a guide step asks for; false for a step that
// asks for nothing to touch.
bool actionPointOf(const GuideView& guide, const LevelView& view, gb::Vec2& point) {
    if (guide.dismiss == kSwapDismiss) {
        point = view.swapPoint;
        return true;
    }
    if (guide.dismiss == kSkillDismiss) {
        for (const LanternView& lantern : view.lanterns)
            if (lantern.shown) {
                point = lantern.touchPoint;
                return true;
            }
        return false;
    }
    if (guide.dismiss < kFirstActionDismiss || !guide.hasArrow) return false;
    point = guide.arrow;
    return true;
}

double cpuSecondsUsed() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

LevelPlayer::LevelPlayer(const GameOrder& order, bool draw)
    : m_order(order), m_player(order.player), m_draw(draw) {}

void LevelPlayer::frame() {
    gb::FixedFrame::step(m_draw ? gb::FrameDrawing::Draw : gb::FrameDrawing::Skip);
    ++m_frames;
}

void LevelPlayer::tap(gb::Vec2 point) {
    gb::InputEntry::touch(gb::TouchPhase::Began, 0, point);
    frame();
    gb::InputEntry::touch(gb::TouchPhase::Ended, 0, point);
    frame();
}

void LevelPlayer::note(const std::string& move) {
    if (!m_result.moves.empty()) m_result.moves += ' ';
    m_result.moves += move;
}

bool LevelPlayer::handleGuide(const LevelView& view) {
    if (view.guideId == 0) {
        m_guideSince = -1;
        return false;
    }
    // The forced shot's steps wait for a shot straight up, in play.
    if (isForcedShotGuide(view.guideId) && view.step == LevelProbe::kStepPlay) return false;
    if (m_guideSince < 0) m_guideSince = m_frames;
    const long shown = m_frames - m_guideSince;
    if (shown >= kGuideIntroFrames && (shown - kGuideIntroFrames) % kGuideRetryFrames == 0) {
        // A step that asks for an action points at it: touch there, as a
        // player follows the arrow; any other closes by the back key.
        const GuideView guide = LevelProbe::guide();
        gb::Vec2 point;
        if (shown < kGuideIntroFrames + 3 * kGuideRetryFrames &&
            actionPointOf(guide, view, point)) {
            tap(point);
            note("guide" + std::to_string(guide.dismiss));
            return true;
        }
        gb::InputEntry::backKey();
        note("back");
    }
    frame();
    return true;
}

void LevelPlayer::checkLanding() {
    if (!m_awaitingLanding) return;
    m_awaitingLanding = false;
    const std::vector<bool> marks = LevelProbe::shotMarks();
    int landed = -1, fresh = 0;
    for (size_t k = 0; k < marks.size(); ++k)
        if (marks[k] && (k >= m_marksBefore.size() || !m_marksBefore[k])) {
            landed = static_cast<int>(k);
            ++fresh;
        }
    // Only a single fresh mark names the cell for sure.
    if (fresh != 1 || m_expectedKey < 0) return;
    ++m_result.predicted;
    if (landed == m_expectedKey) ++m_result.agreed;
}

void LevelPlayer::takeTurn(const LevelView& view) {
    std::unique_ptr<Board> board = LevelProbe::boardNow();
    ShotPlan plan;
    if (isForcedShotGuide(view.guideId))
        plan.code = view.gun;  // straight up, as the guide asks
    else
        plan = m_player.choose(view, *board, true);
    if (plan.swap) {
        tap(view.swapPoint);
        note("swap");
        for (long i = 0; i < kMostFramesForSwap && LevelProbe::look().gun != plan.code; ++i)
            frame();
    } else if (plan.lantern >= 0) {
        tap(view.lanterns[plan.lantern].touchPoint);
        note("skill" + std::to_string(plan.lantern));
        for (long i = 0; i < kMostFramesForSwap && LevelProbe::look().gun != plan.code; ++i)
            frame();
    }
    const LevelView now = LevelProbe::look();
    if (now.step != LevelProbe::kStepPlay || now.shooting || now.gun <= 0) return;
    ShotPlan aim = plan;
    if (now.gun != plan.code && !isForcedShotGuide(now.guideId)) {
        // The swap or the lantern did not take: aim the bubble there is.
        board = LevelProbe::boardNow();
        aim = m_player.choose(now, *board, false);
    }
    // A touch point on the aim, above the cannon bar.
    const gb::Vec2 dir = ShotPath::directionOf(aim.degrees);
    const float reach = std::max(120.f, 107.f / dir.y);
    const gb::Vec2 target = now.gun_spot + gb::Vec2{dir.x * reach, dir.y * reach};
    const gb::Vec2 touch = target + now.toTouch;
    // The landing is foreseen along the direction the game will take from that point.
    const ShotPath path(*board, now.gun_spot);
    const gb::Vec2 d = target - now.gun_spot;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    m_expectedKey = path.land(gb::Vec2{d.x / len, d.y / len}).key;
    m_marksBefore = LevelProbe::shotMarks();
    m_shotsBefore = now.shotsFired;

    gb::InputEntry::touch(gb::TouchPhase::Began, 0, touch);
    frame();
    gb::InputEntry::touch(gb::TouchPhase::Ended, 0, touch);
    char text[32];
    std::snprintf(text, sizeof text, "a%.1f", static_cast<double>(aim.degrees));
    note(text);
    m_lastShotFrame = m_frames;
    frame();
    m_awaitingLanding = LevelProbe::look().shotsFired > m_shotsBefore;
}

bool LevelPlayer::tryAims(int shotsFired) {
    const std::vector<int>& turns = m_order.aimTurns;
    if (m_aimBoardsDone >= turns.size()) return false;
    if (shotsFired < turns[m_aimBoardsDone]) return true;
    const int sample = turns[m_aimBoardsDone++];
    // A board may stand still a while after bursts and then scroll on: the
    // aims wait until it has stood still for good.
    float top = LevelProbe::look().boardTop;
    for (long still = 0, waited = 0; still < kStillBeforeAims && waited < kMostFramesToRest * 10;
         ++waited) {
        frame();
        const float now = LevelProbe::look().boardTop;
        still = now == top ? still + 1 : 0;
        top = now;
    }
    // The aims have a stream of their own (the game's stays as the seed left
    // it), the same for a level and board on every run.
    unsigned short stream[3] = {static_cast<unsigned short>(m_order.level),
                                static_cast<unsigned short>(sample), 0x330e};
    for (int n = 0; n < m_order.aimsPerBoard; ++n) {
        const float degrees = kLowestAimDegrees + (kHighestAimDegrees - kLowestAimDegrees) *
                                                      static_cast<float>(erand48(stream));
        const bool prop = n % 2 == 1;
        const std::string line = textFromChild([&] {
            AimTrial trial = tryAim(degrees, prop, [this] { frame(); });
            trial.level = m_order.level;
            trial.sample = sample;
            return trial.toLine();
        });
        if (!line.empty()) m_result.aimTrials.push_back(line);
    }
    return m_aimBoardsDone < turns.size();
}

void LevelPlayer::finishWin() {
    for (long i = 0; i < kMostFramesToResult; ++i) {
        const int stars = LevelProbe::finishStars();
        if (stars >= 0) {
            m_result.stars = stars;
            return;
        }
        frame();
    }
    m_result.stars = LevelProbe::look().stars;
}

bool LevelPlayer::playFrame() {
    const LevelView view = LevelProbe::look();
    if (!view.inLevel) {
        frame();
        return true;
    }
    if (!m_sawPlay && view.step == LevelProbe::kStepPlay && !view.shooting) {
        m_sawPlay = true;
        m_result.played = true;
        m_result.movesGiven = view.movesLeft;
        std::unique_ptr<Board> board = LevelProbe::boardNow();
        m_result.mechanics = mechanicsOf(*board, view);
        if (!m_order.screenshot.empty()) return false;
    }
    if (!view.shooting) checkLanding();
    if (view.finishKind != 0) {
        m_result.finishKind = view.finishKind;
        m_result.won = view.finishKind == 1;
        m_result.movesUsed = view.shotsFired;
        if (m_result.won) finishWin();
        m_result.score = LevelProbe::look().score;
        return false;
    }
    m_stillFrames = view.boardTop == m_lastTop ? m_stillFrames + 1 : 0;
    m_lastTop = view.boardTop;
    if (handleGuide(view)) return true;
    if (view.step == LevelProbe::kStepPlay && !view.shooting && !view.finished && !view.paused &&
        view.gun > 0 && view.flying == 0 && m_frames - m_lastShotFrame >= kFramesBetweenShots) {
        const bool atRest = m_stillFrames >= kStillFrames && view.farthestFromHome <= kSwingAtRest;
        if (atRest || ++m_waitedForRest > kMostFramesToRest) {
            m_waitedForRest = 0;
            if (m_order.aimsPerBoard > 0 && !tryAims(view.shotsFired)) return false;
            takeTurn(view);
            return true;
        }
    }
    frame();
    return true;
}

GameResult playGame(const GameOrder& order) {
    gb::LogCapture::setEchoToStderr(false);
    RunOptions options;
    options.headless = true;
    options.dataDirectory = order.dataDirectory;
    options.assetRoots = order.assetRoots;
    options.hasSeed = true;
    options.seed = order.seed;
    options.hasClock = true;
    options.clockStart = kClockStart;
    options.level = order.level;
    const double cpuStart = cpuSecondsUsed();
    startGame(options);
    const bool screenshot = !order.screenshot.empty();
    if (screenshot) gb::sdl::installHeadlessDrawing();

    LevelPlayer player(order, screenshot);
    while (player.frames() < kMostFrames && player.playFrame()) {
    }
    if (screenshot && player.sawPlay()) {
        gb::FixedFrame::step(gb::FrameDrawing::Draw);
        gb::Screenshot::capture(order.screenshot);
    }
    GameResult result = player.result();
    result.level = order.level;
    result.seed = order.seed;
    result.player = playerName(order.player);
    result.frames = player.frames();
    result.cpuSeconds = cpuSecondsUsed() - cpuStart;
    return result;
}
