/*
 * Runs one guide popup from display() to the end of its shrink. display() turns the record into a
 * closing rule, sets up the observer and touch receiver, and has GuideViews build the content; the
 * views call back to start the timer and to allow closing. Touch, key, timer and notification each
 * test m_canClose before calling closeGuide(), which stops everything running and plays the
 * sequence that ends in removeAnimEnd(). init() must come before display(), because it makes the
 * layer the widgets live on.
 */
#include "guide/GuideLayer.h"

#include "common/Navigator.h"
#include "common/wmAutoFitControl.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UILayer.h"

namespace {
const char* const kClickSound = "res/music/ogg/Click.ogg";
const char* const kTimerKey = "timeUpdate";
const float kTimerInterval = 0.05f;
const float kShrinkSeconds = 0.1f;
const float kShrinkScale = 0.2f;
}  // namespace

GuideLayer* GuideLayer::create() {
    return gb::createAutoreleased<GuideLayer>();
}

// m_widgetLayer is still null here and is made in init(). The three callbacks start the timer,
// play the sound and allow closing.
GuideLayer::GuideLayer()
    : m_views(
          *this, m_widgetLayer,
          {[this] { updateTimeFuncN(this); }, [this] { playSound(); }, [this] { setCanClose(); }}) {
}

bool GuideLayer::init() {
    if (!gb::LayerColor::init(gb::Color4B(0, 0, 0, 0), 0.f, 0.f)) return false;
    m_shownTime = 0.f;
    m_root = gb::Node::create();
    Navigator* nav = Navigator::active();
    // Without an active navigator or its screen fit the root simply stays at the origin.
    if (wmAutoFitControl* fit = nav ? nav->screenFit() : nullptr)
        m_root->setPosition(fit->getScreenCenterOffset());
    addChild(m_root);
    m_widgetLayer = gb::UILayer::create();
    m_root->addChild(m_widgetLayer);
    setKeypadEnabled(true);
    return true;
}

GuideLayer::~GuideLayer() {
    // The observer's callback holds a bare `this`, so it must not outlive the popup.
    gb::NotificationCenter::getInstance()->removeAllObservers(this);
    gb::log("GuideLayer delete!!");
}

void GuideLayer::display(TutorialData data) {
    m_data = std::move(data);
    // Has to be worked out before the observer and registerTouch(), which both read it.
    m_dismiss = GuideDismiss::forMethod(m_data.dismissMethod);
    if (m_dismiss.notification)
        gb::NotificationCenter::getInstance()->addObserver(
            this, m_dismiss.notification, [this](gb::Ref* object) { playRemoveAnim(object); });
    registerTouch();
    switch (m_data.Type) {
        case TUTORIAL_TYPE_PICTURE:
            m_canClose = false;
            m_views.buildPictureView(m_data);
            break;
        case TUTORIAL_TYPE_ARROW:
            // An arrow may close from the start, while the two panels wait for setCanClose().
            m_canClose = true;
            m_views.buildArrow(m_data);
            break;
        default:
            m_canClose = false;
            m_views.buildTitleView(m_data);
            break;
    }
}

void GuideLayer::registerTouch() {
    if (m_dismiss.touch == GuideTouch::None) return;
    setTouchMode(gb::TouchMode::OneByOne);
    setTouchPriority(kGuideTouchPriority);
    setSwallowsTouches(m_dismiss.touch == GuideTouch::Swallow);
    setTouchEnabled(true);
}

bool GuideLayer::onTouchBegan(gb::Touch*) {
    // The minimum time keeps a touch meant for the screen before from closing the popup the moment
    // it appears.
    if (m_shownTime >= kGuideMinTouchTime && m_dismiss.byTouch && m_canClose) closeGuide();
    // The touch is claimed whether or not it closes anything; setSwallowsTouches decides if the
    // screen below gets it too.
    return true;
}

bool GuideLayer::onGameKey(gb::Key key, gb::KeyPhase phase) {
    const bool swallows = m_dismiss.touch == GuideTouch::Swallow;
    const bool likeTouch = key == gb::Key::Confirm || key == gb::Key::Fire || key == gb::Key::Up;
    if (phase == gb::KeyPhase::Pressed && likeTouch && m_dismiss.touch != GuideTouch::None) {
        gb::RefGuard keep(this);  // a close may remove the popup
        // A null touch will do, since onTouchBegan does not look at its argument.
        onTouchBegan(nullptr);
    }
    // A key let go reaches the screen whatever the popup, so nothing stays held.
    return swallows && phase == gb::KeyPhase::Pressed;
}

void GuideLayer::keyBackClicked() {
    wmGameSound::getInst()->playEffect(kClickSound);
    // While an action runs on the layer itself the key makes its sound but closes nothing.
    if (getNumberOfRunningActions() == 0 && m_canClose) closeGuide();
}

void GuideLayer::closeCallback(gb::Ref*, int) {}

// A notification that comes before closing is allowed is passed over, not kept for later.
void GuideLayer::playRemoveAnim(gb::Ref*) {
    if (m_dismiss.notification && m_canClose) closeGuide();
}

void GuideLayer::setCanClose() {
    m_canClose = true;
    gb::NotificationCenter::getInstance()->postNotification("DidGuideViewLoadedNotification");
}

void GuideLayer::updateTimeFuncN(gb::Node*) {
    // Time counts from this call, not from display(), so both the touch minimum and the timeout
    // are measured from here.
    m_shownTime = 0.f;
    schedule([this](float dt) { timeUpdate(dt); }, kTimerInterval, kTimerKey);
}

void GuideLayer::timeUpdate(float dt) {
    m_shownTime += dt;
    if (m_shownTime > kGuideTimeout && m_dismiss.byTimeout && m_canClose) closeGuide();
}

void GuideLayer::playSound() {
    wmGameSound::getInst()->playEffect("res/music/ogg/smile.ogg");
}

void GuideLayer::closeGuide() {
    // Cleared first, so a second touch, key or notification during the shrink cannot start another
    // close.
    m_canClose = false;
    m_closing = true;
    // Must come before runAction below, or it would stop the shrink as well and removeAnimEnd()
    // would not run.
    stopAllActions();
    unscheduleAllCallbacks();
    m_views.dropArrow();
    setColor(gb::Color3B(0, 0, 0));
    setOpacity(0);
    std::vector<gb::FiniteTimeAction*> steps{gb::ScaleTo::create(kShrinkSeconds, kShrinkScale),
                                             gb::Hide::create()};
    // The level's own steps hold the game until they close; steps of the
    // screens (level end, map, shop) leave the game step alone.
    const TutorialAppear appear = m_data.tutorialAppear;
    const bool levelStep = appear == TUTORIAL_APPEAR_AFTER_READY_GO ||
                           appear == TUTORIAL_APPEAR_AFTER_FIRST_SHOT ||
                           appear == TUTORIAL_APPEAR_SKILL_TAP;
    Navigator* nav = Navigator::active();
    if (levelStep && nav && nav->levelMovesOnAfterGuide())
        steps.push_back(gb::CallFunc::create([] {
            // Asked for again because the active navigator may have changed while the popup
            // shrank.
            if (Navigator* now = Navigator::active()) now->moveLevelPastGuide();
        }));
    // Goes last: removeAnimEnd() takes the popup off its parent, and the game step has moved on by
    // the time it opens any follow-up guide.
    steps.push_back(gb::CallFunc::create([this] { removeAnimEnd(); }));
    runAction(gb::Sequence::create(steps));
}
