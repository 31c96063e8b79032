#include "SoakRound.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LevelProbe.h"
#include "common/PopupTags.h"
#include "engine/director/Director.h"
#include "engine/entry/FixedFrame.h"
#include "engine/entry/InputEntry.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "profile/GlobalData.h"
#include "screens/popups/kbLoadingLayer.h"

namespace {

// A screen's buttons wake after its opening animation; taps come this far apart.
constexpr long kFramesBetweenTaps = 40;
// A screen that does not move on for this long is left by the back key.
constexpr long kFramesBeforeEscape = 1200;
// Far more than any level needs: ten minutes of play.
constexpr long kMostLevelFrames = 60L * 60 * 10;

gb::Node* runningChild(int tag) {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

gb::Widget* findWidget(gb::Node* node, const std::string& name) {
    if (auto* widget = dynamic_cast<gb::Widget*>(node)) {
        if (widget->getName() == name) return widget;
        if (gb::Widget* found = widget->findByName(name)) return found;
        return nullptr;
    }
    for (gb::Node* child : node->getChildren())
        if (gb::Widget* found = findWidget(child, name)) return found;
    return nullptr;
}

// The centre of a button on show, in the points touches take; false when it is
// not there to be touched.
bool buttonPoint(gb::Node* root, const char* name, gb::Vec2& point) {
    gb::Widget* button = root ? findWidget(root, name) : nullptr;
    if (!button || !button->isVisibleOnScreen() || !button->isTouchEnabled()) return false;
    const gb::Size size = button->getSize();
    point = button->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2)) -
            gb::Director::getInstance()->getVisibleOrigin();
    return true;
}

Json::Value section(const char* name) {
    return gb::StateDump::collectSections()[name];
}

}  // namespace

void SoakRound::frame() {
    // Outside the level the frames are drawn (into no picture): where a button
    // stands on the screen is worked out as the scene is visited.
    gb::FixedFrame::step(gb::FrameDrawing::Draw);
    ++m_frames;
}

void SoakRound::tap(float x, float y) {
    gb::InputEntry::touch(gb::TouchPhase::Began, 0, gb::Vec2(x, y));
    frame();
    gb::InputEntry::touch(gb::TouchPhase::Ended, 0, gb::Vec2(x, y));
    frame();
    m_nextTapAt = m_frames + kFramesBetweenTaps;
}

void SoakRound::escape() {
    gb::InputEntry::backKey();
    frame();
    m_movedAt = m_frames;
}

bool SoakRound::step() {
    if (m_level) {
        const long before = m_level->frames();
        const bool playing = m_level->playFrame();
        m_frames += m_level->frames() - before;
        // A level that goes on for ever (the bot cannot close something) is stuck.
        if (m_level->frames() < kMostLevelFrames) m_movedAt = m_frames;
        if (playing) return false;
        m_levelEnded = true;
        m_last = m_level->result();
        m_lossesInARow = m_last.won ? 0 : m_lossesInARow + 1;
        m_last.frames = m_level->frames();
        m_level.reset();
        return true;
    }
    gb::Node* finish = runningChild(kFinishLayerTag);
    const LevelView view = LevelProbe::look();
    // A level that has ended stays on stage under its end view for a while.
    if (!view.inLevel) m_levelEnded = false;
    if (!finish && view.inLevel && !m_levelEnded && view.finishKind == 0) {
        m_level = std::make_unique<LevelPlayer>(m_order);
        return false;
    }
    if (m_frames >= m_nextTapAt) {
        if (finish ? onFinish() : onTitle() || onGuide() || onShop() || onMap()) return false;
    }
    if (framesStuck() > kFramesBeforeEscape) {
        escape();
        return false;
    }
    frame();
    return false;
}

bool SoakRound::onTitle() {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    for (gb::Node* child : scene->getChildren()) {
        if (!dynamic_cast<kbLoadingLayer*>(child)) continue;
        // The title leaves for the map on a tap once it has loaded.
        tap(240.f, 400.f);
        return true;
    }
    return false;
}

bool SoakRound::onFinish() {
    gb::Node* finish = runningChild(kFinishLayerTag);
    gb::Vec2 point;
    if (std::getenv("GB_SOAK_TRACE") && buttonPoint(finish, "Button_dead_revive", point))
        std::fprintf(stderr, "continue button at %.1f, %.1f\n", point.x, point.y);
    // Won: back to the map, which shows the next level open. Lost: the offer to
    // continue is closed, then the lose view's way back to the map.
    for (const char* name : {"Button_win_back", "Button_close", "Button__lose_back"}) {
        if (buttonPoint(finish, name, point)) {
            tap(point.x, point.y);
            m_movedAt = m_frames;
            return true;
        }
    }
    return false;
}

bool SoakRound::onShop() {
    const Json::Value shop = section("shop");
    if (!shop.isObject() || shop["view"].asString() != "prelevel") return false;
    const Json::Value& start = shop["start"];
    if (!start.isArray() || start.size() != 2) return false;
    tap(start[0].asFloat(), start[1].asFloat());
    m_movedAt = m_frames;
    return true;
}

bool SoakRound::onGuide() {
    const Json::Value guide = section("guide");
    if (guide.isNull()) return false;
    // A guide that points at something is followed, as a player follows it;
    // one that has been followed in vain, or points nowhere, goes by the back key.
    const Json::Value& arrow = guide["arrow"];
    if (arrow.isArray() && arrow.size() == 2 && m_guideTaps < 2) {
        ++m_guideTaps;
        tap(arrow[0].asFloat(), arrow[1].asFloat());
    } else {
        m_guideTaps = 0;
        escape();
        m_nextTapAt = m_frames + kFramesBetweenTaps;
    }
    return true;
}

bool SoakRound::onMap() {
    const Json::Value map = section("map");
    if (!map.isObject()) return false;
    if (runningChild(kNewPropOwnedLayerTag)) {
        escape();
        m_nextTapAt = m_frames + kFramesBetweenTaps;
        return true;
    }
    if (map["busy"].asBool()) return false;
    m_guideTaps = 0;
    GlobalData& profile = GlobalData::getSingleton();
    if (profile.getPower() < profile.getMaxPower()) profile.addPower(profile.getMaxPower());
    // The newest level, unless it has just been lost twice: then, in turn, one of
    // the other open levels in view, so the round goes on through levels it wins.
    const int newest = map["newest"].asInt();
    std::vector<const Json::Value*> open;
    const Json::Value* chosen = nullptr;
    for (const Json::Value& button : map["buttons"]) {
        if (!button["open"].asBool()) continue;
        open.push_back(&button);
        if (button["level"].asInt() == newest) chosen = &button;
    }
    if (open.empty()) return false;
    if (!chosen || (m_lossesInARow >= 2 && open.size() > 1)) {
        chosen = open[static_cast<size_t>(m_rounds) % open.size()];
        m_lossesInARow = 0;
    }
    ++m_rounds;
    if (!chosen) return false;
    tap((*chosen)["x"].asFloat(), (*chosen)["y"].asFloat());
    m_movedAt = m_frames;
    return true;
}

std::string SoakRound::where() const {
    Json::Value all = gb::StateDump::collectSections();
    Json::Value seen(Json::objectValue);
    seen["frame"] = static_cast<Json::Int64>(m_frames);
    const LevelView view = LevelProbe::look();
    seen["inLevel"] = view.inLevel;
    if (view.inLevel) {
        seen["level"]["step"] = view.step;
        seen["level"]["finishKind"] = view.finishKind;
        seen["level"]["paused"] = view.paused;
        seen["level"]["shooting"] = view.shooting;
        seen["level"]["gun"] = view.gun;
        seen["level"]["flying"] = view.flying;
        seen["level"]["movesLeft"] = view.movesLeft;
        seen["level"]["guide"] = view.guideId;
        seen["level"]["frames"] = static_cast<Json::Int64>(m_level ? m_level->frames() : -1);
    }
    for (const char* name : {"finish", "shop", "guide", "popups"}) seen[name] = all[name];
    if (all["map"].isObject()) {
        seen["map"]["busy"] = all["map"]["busy"];
        seen["map"]["newest"] = all["map"]["newest"];
        seen["map"]["buttons"] = all["map"]["buttons"];
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, seen);
}
