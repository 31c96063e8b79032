// The result of a finished level on the popup: the statistics event, and on a
// win the stars one after another, the bonus power, the cheers and the gold.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "screens/finish/FinishViewKit.h"
#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "screens/finish/GameFinishLayer.h"
#include "common/Navigator.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"

namespace {
const char* const kScoreLabel = "BitmapLabel_win_get_score";
const char* const kCountKey = "updateWinScore";
const char* const kStarFlash[] = {"xiexingxing.png", "zhongjianxingxing.png", "xiexingxinger.png"};
const char* const kPowerIcon = "tilitubiao.png";
const float kStarStep = 0.5f;

std::string percentText(int percent) {
    // A percent of 15 gives "(+15%)".
    return "(+" + std::to_string(percent) + "%)";
}

// A copy of `image` at the centre of `node` that grows and fades away after
// `delay`; false when the image is missing.
bool addFlash(gb::Node* node, const char* image, float delay) {
    gb::Sprite* flash = FinishViewKit::spriteNamed(image);
    if (!flash) return false;
    gb::Size size = node->getContentSize();
    flash->setPosition(size.width / 2, size.height / 2);
    flash->setScale(0.1f);
    // Hidden during the delay, or the small copy would already be seen waiting on the node.
    flash->setVisible(false);
    flash->setOpacity(128);
    node->addChild(flash, 10);
    // The growth ends after 0.8 s and the fade after 1.0 s. Spawn lasts as long as the longer of
    // them, so the copy removes itself one second after it appears.
    flash->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::Show::create(),
        gb::Spawn::create(gb::FadeOut::create(1.0f), gb::ScaleTo::create(0.8f, 2.5f), nullptr),
        gb::RemoveSelf::create(), nullptr));
    return true;
}

// The name is taken and captured by value because the action plays it later, when the caller's
// string may be gone.
gb::FiniteTimeAction* soundAt(float delay, std::string sound) {
    return gb::Sequence::create(gb::DelayTime::create(delay), gb::CallFunc::create([sound] {
                                    wmGameSound::getInst()->playEffect(sound.c_str());
                                }),
                                nullptr);
}

}  // namespace

void GameFinishLayer::setData(bool win, int level, int score, int stars, int extra) {
    m_playedLevel = level;
    m_score = score;
    m_hasResult = true;
    // The level index counts from 0 while the number shown counts from 1. The event appends 1 for
    // a win or 2 for a loss, so index 4 is sent as "51" when won and "52" when lost.
    std::string number = std::to_string(level + 1);
    GlobalData::SDKExtrasEvents(
        GlobalData::getSingleton().getLocalString("STATISTICS_ID_LEVEL_SUCCESS", 0).c_str(),
        (number + (win ? "1" : "2")).c_str());
    // loadLoseView() is what sets this label, so it has to run before the result arrives; on a win
    // the label is null.
    if (m_levelLabel) FinishViewKit::setText(m_levelLabel, number);
    if (!win) return;
    showWinResult(level, score, stars);
    m_targetScore = score;
    // showWinResult() writes this label too, so the starting 1 has to come after it:
    // updateWinScore() reads its running value back from the label.
    FinishViewKit::setText(findWidget(kScoreLabel), "1");
    schedule([this](float dt) { updateWinScore(dt); }, 0.02f, kCountKey);
}

void GameFinishLayer::updateWinScore(float) {
    gb::Widget* label = findWidget(kScoreLabel);
    int value = std::atoi(FinishViewKit::textOf(label).c_str());
    if (value < m_targetScore) {
        // A fiftieth of the score, rounded up so that a positive score moves by at least 1. For
        // 1230 the step is 25: after 49 steps the label shows 1226, and the 50th reaches 1251,
        // which is cut to 1230. At 0.02 s a step the count takes about a second.
        value += (m_targetScore + 49) / 50;
        FinishViewKit::setText(label, std::to_string(std::min(value, m_targetScore)));
    }
    if (value >= m_targetScore) {
        // The count starts at 1, so a score of 0 would otherwise stay at 1.
        FinishViewKit::setText(label, std::to_string(m_targetScore));
        unschedule(kCountKey);
    }
}

void GameFinishLayer::showWinResult(int level, int score, int stars) {
    m_starsEarned = stars;
    runAction(soundAt(0.5f, "res/music/ogg/Clap.ogg"));

    // t is the running clock of the win show, in seconds from now. With two stars they flash at
    // 0.5 and 1.0, the ribbon falls at 1.5, and a power reward moves the cheer on to 2.5.
    float t = kStarStep;
    for (int i = 0; i < 3; ++i) {
        gb::Widget* star = findWidget(("star_big_" + std::to_string(i)).c_str());
        // A star the layout lacks takes up no time, so the later ones move forward.
        if (!star) continue;
        // playStarFlash() picks the flash image and the sound by this tag, so it has to be set
        // before that call.
        star->setTag(i);
        if (i < stars) {
            playStarFlash(star, t);
            t += kStarStep;
        } else {
            star->setVisible(false);
        }
    }
    runAction(gb::Sequence::create(gb::DelayTime::create(t), gb::CallFunc::create([this] {
                                       gb::ParticleSystem* ribbon =
                                           gb::ParticleSystem::create("res/coloured_ribbon.plist");
                                       if (!ribbon) return;
                                       gb::Size win = gb::Director::getInstance()->getWinSize();
                                       ribbon->setPosition(240, win.height);
                                       // The ribbon is left to remove itself once its particles
                                       // have run out.
                                       ribbon->setAutoRemoveOnFinish(true);
                                       addChild(ribbon, 1000);
                                   }),
                                   nullptr));

    t = playPowerReward(t);
    // The guide is opened at the end of the cheer, so a result without stars shows neither.
    if (stars > 0) playStarCheer(stars, t);

    Navigator* nav = Navigator::active();
    GameConfig* config = nav ? nav->currentConfig() : nullptr;
    FinishViewKit::setText(findWidget(kScoreLabel),
                           std::to_string(config ? config->getFinishDisplayData(0) : 0));
    int scoreAdd = GlobalData::getSingleton().getsuitScoreAddInt();
    if (m_scoreAddLabel) {
        // A bonus below one percent hides the label instead of showing "(+0%)".
        m_scoreAddLabel->setVisible(scoreAdd >= 1);
        if (scoreAdd >= 1) FinishViewKit::setText(m_scoreAddLabel, percentText(scoreAdd));
    }
    showWinGold(score);
}

void GameFinishLayer::playStarFlash(gb::Widget* star, float delay) {
    // The tag indexes three images, which holds for the tags 0 to 2 given by showWinResult(). When
    // the image is missing, the star is simply shown at once, without burst or sound.
    if (!addFlash(star, kStarFlash[star->getTag()], delay)) {
        star->setVisible(true);
        return;
    }
    star->setVisible(false);
    // The sound files count from 1, so the star tagged 0 plays star_01.
    int number = star->getTag() + 1;
    // The star stays hidden until its delay has passed, then appears together with the burst and
    // the sound. The action runs on the star itself, so the captured pointer is valid whenever the
    // callback is called.
    star->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::CallFunc::create([star, number] {
            gb::Size starSize = star->getContentSize();
            // Drawn at order 20, above the flash at 10, and removed after 1.2 s; a missing
            // armature just leaves the burst out.
            if (gb::Node* burst = FinishViewKit::playArmature(
                    star, "stars", "stars", gb::Vec2(starSize.width / 2, starSize.height / 2), 1.0f,
                    20))
                burst->runAction(gb::Sequence::create(gb::DelayTime::create(1.2f),
                                                      gb::RemoveSelf::create(), nullptr));
            std::string sound = "res/music/ogg/star_0" + std::to_string(number) + ".ogg";
            wmGameSound::getInst()->playEffect(sound.c_str());
        }),
        gb::Show::create(), nullptr));
}

float GameFinishLayer::playPowerReward(float t) {
    GameConfig* config = GameConfig::getInst();
    // Without a reward the icon and a "0" are shown at once and t is returned unchanged, so the
    // cheer follows the stars directly.
    if (!config || !config->getPowerReward()) {
        for (gb::Widget* shown : {m_addPowerImage, m_addPowerNum})
            if (shown) shown->setVisible(true);
        FinishViewKit::setText(m_addPowerNum, "0");
        return t;
    }
    if (m_addPowerImage) m_addPowerImage->setVisible(false);
    // The flying icon becomes a child of the panel, so without a panel there is none; the number
    // below is still shown.
    gb::Sprite* power = m_panel ? FinishViewKit::spriteNamed(kPowerIcon) : nullptr;
    if (power) {
        // The star's position is used unchanged as a position in the panel, which fits as long as
        // the star is a direct child of the panel. Without a star the icon starts at the panel's
        // corner.
        power->setPosition(m_middleStar ? m_middleStar->getPosition() : gb::Vec2());
        power->setVisible(false);
        m_panel->addChild(power, 10);
        // After t the icon hops on the spot for 0.5 s and then moves for 0.5 s, so it lands at t +
        // 1.0.
        power->runAction(gb::Sequence::create(
            gb::DelayTime::create(t), gb::Show::create(),
            gb::JumpBy::create(0.5f, gb::Vec2(0, 0), 100, 1),
            gb::EaseIn::create(
                gb::MoveTo::create(0.5f, FinishViewKit::fromAnchor(m_panel, -19, -141)), 2),
            nullptr));
    }
    gb::Widget* number = m_addPowerNum;
    // This delay has to match the icon's landing, as does the time returned below; a change to the
    // hop or the move must change all three.
    runAction(gb::Sequence::create(gb::DelayTime::create(t + 1.0f), gb::CallFunc::create([=] {
                                       wmGameSound::getInst()->playEffect(
                                           "res/music/ogg/TwinkleBeam.ogg");
                                       if (power) addFlash(power, kPowerIcon, 0);
                                       if (number) {
                                           number->setVisible(true);
                                           FinishViewKit::setText(number, "1");
                                       }
                                   }),
                                   nullptr));
    return t + 1.0f;
}

void GameFinishLayer::playStarCheer(int stars, float t) {
    // The caller rules out 0 stars, so the last sound is the one for three.
    const char* cheer = stars == 1   ? "res/music/ogg/EN05_Notbad UP.ogg"
                        : stars == 2 ? "res/music/ogg/EN05_Welldone UP.ogg"
                                     : "res/music/ogg/EN06_Awesome Echo UP.ogg";
    // Steps in a sequence count from the end of the one before: with t at 2.5 the cheer sounds at
    // 2.5 s, the rank sound at 3.5 s, and the guide opens right after.
    runAction(gb::Sequence::create(soundAt(t, cheer), soundAt(1.0f, "res/music/ogg/Rank_Up.ogg"),
                                   gb::CallFunc::create([this] { showWinGuide(); }), nullptr));
}

void GameFinishLayer::showWinGuide() {
    GlobalData& profile = GlobalData::getSingleton();
    // The level may hand over other tutorials; just guide 3 belongs here, and it is skipped when
    // the profile already has it as shown.
    if (!m_hasTutorial || m_tutorial.GuideID != 3 || profile.isGuideShown(3)) return;
    if (Navigator* nav = Navigator::active()) nav->openGuide(m_tutorial);
    profile.setGuideShown(3);
}

void GameFinishLayer::showWinGold(int score) {
    gb::Widget* goldLabel = findWidget("BitmapLabel_win_get_gold");
    // Without this label the rest is skipped too, so m_goldPaid stays 0 and the best score keeps
    // the text of its layout.
    if (!goldLabel) return;
    // The level stored the win, its gold with it.
    GameConfig* config = GameConfig::getInst();
    const int gold = config ? config->lastWinGold() : 0;
    GlobalData& profile = GlobalData::getSingleton();
    m_goldPaid = gold;
    FinishViewKit::setText(goldLabel, std::to_string(gold));
    int previous = config ? config->getPreviousScore() : 0;
    // A previous 900 and a new 1200 show 1200; a previous 1500 stays.
    FinishViewKit::setText(m_bestScoreLabel, std::to_string(std::max(previous, score)));
    if (m_goldAddLabel) {
        int goldAdd = profile.getSuitGoldAddInt();
        // The bonus is shown only when there is gold for it to apply to, so a win that paid 0
        // hides the percentage.
        bool shown = goldAdd >= 1 && gold >= 1;
        m_goldAddLabel->setVisible(shown);
        if (shown) FinishViewKit::setText(m_goldAddLabel, percentText(goldAdd));
    }
}
