/*
 * Shows one tutorial record as a reward popup and books the reward in the profile. display()
 * stores the record and builds everything from it: layout, picture, words, then the grant. The
 * panel's opening actions end in showUnlockGuide(), which sets the flag that lets the popup close.
 * The button and the back key share one path from there: the shrinking animation, the
 * notification, the removal.
 */
#include "screens/popups/NewPropOwnedLayer.h"

#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "common/PanelText.h"
#include "common/VisibleRect.h"
#include "common/Navigator.h"
#include "common/kbUtil.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/Widget.h"

namespace {
const char* const kLayoutFile = "xinpaopaokailaileUi/xinpaopaokailaileUi.ExportJson";
const char* const kRemovedNotification = "DidPropOwnedLayerRemovedNotification";
const int kPropReward = 2;
// The record's words sit between the reward's picture and the button, in the
// panel's own coordinates; the picture shrinks and rises to make room for two lines.
const float kWordsY = 114;
const float kWordsWidth = 330;
const float kPictureScale = 0.8f;
const float kPictureRise = 24;
}  // namespace

// Indexed by the record's "sui", so the order must match the cases in grantReward(). Entry 0 is
// the fallback pictureFor() returns: 7 gives the last picture, while 8 and -1 both give "null".
const char* const NewPropOwnedLayer::propName[kPropNameCount] = {
    "null",
    "xindaojujiesuocaiqiu.png",
    "xindaojumiaozhunxian.png",
    "xindaojuguanchuanpaopao.png",
    "songtaozhuanga.png",
    "huodexindaojuxieefanhudun.png",
    "huodexindaojusiwangfanhudun.png",
    "huodexindaojuheianfanfanhudun.png",
};

const char* NewPropOwnedLayer::pictureFor(int sui) {
    // A record from the tutorial file may carry any number.
    return sui >= 0 && sui < kPropNameCount ? propName[sui] : propName[0];
}

NewPropOwnedLayer* NewPropOwnedLayer::create() {
    return gb::createAutoreleased<NewPropOwnedLayer>();
}

NewPropOwnedLayer::~NewPropOwnedLayer() {
    gb::log("NewPropOwnedLayer delete!!");
}

// The record must be stored before showImageView(), which reads it throughout. Each call grants
// the reward again, so a popup is to be displayed once.
void NewPropOwnedLayer::display(TutorialData data) {
    m_data = data;
    m_showList.clear();
    kbUtil::splitString(m_data.SUIshow, ",", m_showList);
    showImageView();
}

void NewPropOwnedLayer::showImageView() {
    if (loadLayout(kLayoutFile)) {
        const float height = m_root->getContentSize().height;
        // Centres the layout vertically by its lower edge: with the visible centre at 427 and a
        // height of 800 it starts at 27.
        m_root->setPositionY(VisibleRect::center().y - height / 2);
    }

    if (gb::Widget* panel = findWidget("Image_xindaojujiesuodikuang")) {
        panel->setScale(0.1f);
        panel->setVisible(false);
        // Shows the panel after 0.1 s, overshoots to 1.2 and settles at 0.3 s, when the sound
        // plays; the guides follow at 0.5 s. Until that last step keyBackClicked() refuses to
        // close.
        panel->runAction(gb::Sequence::create(
            gb::DelayTime::create(0.1f), gb::Show::create(), gb::ScaleTo::create(0.1f, 1.2f),
            gb::ScaleTo::create(0.1f, 1.0f), gb::CallFunc::create([this] { playSound(); }),
            gb::DelayTime::create(0.2f), gb::CallFunc::create([this] { showUnlockGuide(); }),
            nullptr));
    } else {
        m_openingDone = true;  // no panel to wait for
    }
    kbUtil::rotateForever(findWidget("Image_xindaojujiesuoleshanguang"));

    if (auto* picture = dynamic_cast<gb::UIImageView*>(findWidget("Image_prop"))) {
        const char* name = pictureFor(m_data.sui);
        // The second argument says whether the name is a frame of a loaded sheet; otherwise the
        // name is passed as that of a separate image.
        picture->loadTexture(
            name, gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr);
        picture->setScale(kPictureScale);
        // Relative to the place the layout gives the picture, so this must run once for each
        // loaded layout.
        picture->setPositionY(picture->getPositionY() + kPictureRise);
    }
    showWords();
    // Stands outside the checks for widgets: the reward is granted even when the layout could not
    // be read.
    grantReward();

    gb::Widget* ok = hookButton("Button_UnlockProp", &NewPropOwnedLayer::closeCallback);
    kbUtil::jellyXAction(ok, 0.6f, 1.06f);
}

// The words become a child of the panel, so they are hidden and scaled with it during the opening.
// Without a panel m_words stays null and shownWords() returns an empty string.
void NewPropOwnedLayer::showWords() {
    gb::Widget* panel = findWidget("Image_xindaojujiesuodikuang");
    if (!panel) return;
    m_words = PanelText::create(kWordsWidth);
    m_words->setText(m_data.text);
    m_words->setPosition(gb::Vec2(panel->getSize().width / 2, kWordsY));
    panel->addChild(m_words);
}

std::string NewPropOwnedLayer::shownWords() const {
    return m_words ? m_words->shownLines() : std::string();
}

// The two switches are independent: a record may give a reward, unlock a prop, do both or do
// neither. With "sui" 2 and "SUIButton" 2 the player gets two of PROP_LINE and its unlock. Numbers
// outside the cases change nothing.
void NewPropOwnedLayer::grantReward() const {
    GlobalData& profile = GlobalData::getSingleton();
    switch (m_data.sui) {
        case 1:
            profile.addPropNumber("PROP_SIXBUBBLE", kPropReward);
            break;
        case 2:
            profile.addPropNumber("PROP_LINE", kPropReward);
            break;
        case 3:
            profile.addPropNumber("PROP_SUPER", kPropReward);
            break;
        case 4:
            GlobalData::setAnimalOwn(ANIMAL_PENGUIN, true, SUIT_FIRST);
            break;
        // Three pictures, one reward: these kinds differ only in what pictureFor() shows.
        case 5:
        case 6:
        case 7:
            profile.addPropNumber("PROP_SPECIAL", kPropReward);
            break;
        default:
            break;
    }
    switch (m_data.SUIButton) {
        case 1:
            profile.setUnlockProp("PROP_UNLOCK_SIXBUBBLE");
            break;
        case 2:
            profile.setUnlockProp("PROP_UNLOCK_LINE");
            break;
        case 3:
            profile.setUnlockProp("PROP_UNLOCK_SUPER");
            break;
        default:
            break;
    }
}

void NewPropOwnedLayer::playSound() {
    wmGameSound::getInst()->playEffect("res/music/ogg/Rank_Up.ogg");
}

void NewPropOwnedLayer::showUnlockGuide() {
    // Set before the early return below; without a navigator or a config the popup could otherwise
    // never be closed.
    m_openingDone = true;
    Navigator* nav = Navigator::active();
    GameConfig* config = GameConfig::getInst();
    if (!nav || !config) return;
    GlobalData& profile = GlobalData::getSingleton();
    // The level the record announces, the newest one: the level last played is
    // the one before it after a win, but the newest itself after a new launch.
    for (const TutorialData& record : config->getLevelTutorialData(m_data.Level)) {
        if (record.tutorialAppear != TUTORIAL_APPEAR_AFTER_NEW_PROP ||
            profile.isGuideShown(record.GuideID))
            continue;
        nav->openGuide(record);
        // A guide is marked only when the navigator confirms it is the one on show. One that
        // failed to open stays unmarked and is tried again by a later popup for that level.
        if (nav->shownGuideId && nav->shownGuideId() == record.GuideID)
            profile.setGuideShown(record.GuideID);
    }
}

void NewPropOwnedLayer::closeCallback(gb::Ref*, int event) {
    if (event == static_cast<int>(gb::TouchEventType::Ended)) keyBackClicked();
}

void NewPropOwnedLayer::keyBackClicked() {
    wmGameSound::getInst()->playEffect(kClickSound);
    // The guides that explain the reward open over this popup at the end of its
    // opening; a popup closed before would lose them, or let them open over the
    // screen that comes next.
    if (!m_openingDone || isAnimating()) return;
    playRemoveAnim();
}

// Shrinks the whole layer, with its dimming dropped at once. Old actions are stopped first, as
// stopping them later would also end the closing sequence. That sequence runs on the layer itself,
// so isAnimating() is true and a second click cannot start another closing.
void NewPropOwnedLayer::playRemoveAnim() {
    stopAllActions();
    unscheduleAllCallbacks();
    setColor(gb::Color3B(0, 0, 0));
    setOpacity(0);
    runAction(gb::Sequence::create(gb::ScaleTo::create(0.1f, 0.2f), gb::Hide::create(),
                                   gb::CallFunc::create([this] { removeAnimEnd(); }), nullptr));
}

void NewPropOwnedLayer::removeAnimEnd() {
    gb::log("%s::removeAnimEnd", logName());
    // Posted while the popup is still on its scene; the removal comes last.
    gb::NotificationCenter::getInstance()->postNotification(kRemovedNotification);
    removeNow();
}
