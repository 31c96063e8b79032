/*
 * Runs the loading screen, either at launch or pushed over a running map. start() builds the art
 * and then takes one of two paths: at launch it loads resources, fills the bar and prepares the
 * map scene; over a map it goes straight to the loaded state. Both paths meet in loadedDone(),
 * which opens the way for a tap or a key, and in enterMainScene(), which leaves the screen. The
 * bar is timed and does not measure the loading.
 */
#include "screens/popups/kbLoadingLayer.h"

#include "profile/GlobalData.h"
#include "services/HostServices.h"
#include "common/SpriteNames.h"
#include "common/VisibleRect.h"
#include "common/kbAutoFitBgLayer.h"
#include "common/Navigator.h"
#include "common/kbUtil.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"

namespace {
const char* const kClickSound = "res/music/ogg/Click.ogg";
const float kFillSeconds = 1.8f;
const int kCarrierWithMenu = 3;

// Returns null when the "logo" armature cannot be created; each caller then skips its part of the
// opening.
gb::Node* logoArmature(const char* movement) {
    gb::Armature* armature = gb::Armature::create("logo");
    if (armature) armature->getAnimation()->play(movement);
    return armature;
}

// The value onTouchEnded() passes to enterMainScene() so that its call counts as a release.
bool released(int event) {
    return event == 2;
}
}  // namespace

kbLoadingLayer* kbLoadingLayer::create() {
    return gb::createAutoreleased<kbLoadingLayer>();
}

bool kbLoadingLayer::init() {
    if (!gb::Layer::init()) return false;
    setKeypadEnabled(true);
    m_preparedScene = nullptr;
    return true;
}

kbLoadingLayer::~kbLoadingLayer() {
    // Still set only if the screen goes away before the player entered the map; enterMainScene()
    // clears it when it hands the scene over.
    if (m_preparedScene) m_preparedScene->release();
    gb::log("delete kbLoadingLayer");
}

// Puts the layer into a scene of its own and shows it. The art must exist before either path,
// since both end up changing the widgets and sprites that buildArt() creates.
bool kbLoadingLayer::start() {
    auto* director = gb::Director::getInstance();
    buildArt();

    gb::Scene* scene = gb::Scene::create();
    scene->addChild(this);

    // A running scene is the sign that the game has already been started.
    if (director->getRunningScene()) {
        // Shown again over the map: nothing to load, the map is underneath.
        playRolo2();
        playLogo();
        loadedDone();
        director->pushScene(scene);
    } else {
        loadResources();
        // Only queues actions here: loadedDone() follows when the bar is full, 1.8 s into the
        // running scene.
        startFilling();
        if (Navigator* nav = Navigator::active()) {
            m_preparedScene = nav->buildMapScene();
            // Nothing else holds the map scene until it is shown, so this reference keeps it alive
            // while the loading screen runs.
            if (m_preparedScene) m_preparedScene->retain();
        }
        director->runWithScene(scene);
    }
    // Hooked on both paths, and only for this one carrier; for others the three menu buttons get
    // no listener.
    if (GlobalData::getCarrier() == kCarrierWithMenu) hookMenuButtons();
    return true;
}

// Creates the art in its waiting state: the play button hidden, the bar empty, the pet out of
// sight. Missing pieces are tolerated, and later methods check the members for null.
void kbLoadingLayer::buildArt() {
    gb::Size win = gb::Director::getInstance()->getWinSize();
    if (gb::Sprite* background = kbAutoFitBgLayer::getScreenBgSpriteN("loading_bg.jpg"))
        addChild(background);

    gb::UILayer* ui = gb::UILayer::create();
    addChild(ui);
    m_root = gb::UILayoutReader::load("denglujiemianUi/denglujiemianUi.ExportJson");
    if (m_root) ui->addWidget(m_root);
    m_imageCat = findWidget("Image_cat");
    m_imagePenguin = findWidget("Image_penguin");
    m_imageLion = findWidget("Image_lion");

    m_progressFrame = SpriteNames::sprite("denglujiemianjindutiaodikuang.png");
    if (m_progressFrame) {
        m_progressFrame->setPosition(win.width / 2, VisibleRect::bottom().y + 100);
        addChild(m_progressFrame, 100);
    }

    m_loginButton = findWidget("Button_login");
    if (m_loginButton) {
        // Hidden and deaf until loadedDone(), so a tap during the filling cannot enter the map.
        m_loginButton->setVisible(false);
        m_loginButton->setTouchEnabled(false);
        m_loginButton->addTouchEventListener(
            [this](gb::Ref* sender, int event) { enterMainScene(sender, event); });
        coverVisibleWindow();
        scheduleUpdate();  // the window may change its shape while the screen waits
    }

    kbUtil::jellyAction(findWidget("Image_little"), 0.35f, 0.86f, 0.92f);

    gb::Sprite* barSprite = SpriteNames::sprite("denglujiemianjindutiao.png");
    m_progress = barSprite ? gb::ProgressTimer::create(barSprite) : nullptr;
    if (m_progress) {
        m_progress->setType(gb::ProgressTimer::Type::Bar);
        // Together with the change rate below this makes the bar grow from its left end in width
        // only, at full height.
        m_progress->setMidpoint(gb::Vec2(0, 1));
        m_progress->setBarChangeRate(gb::Vec2(1, 0));
        m_progress->setPercentage(0);
        m_progress->setAnchorPoint(gb::Vec2(0, 0));
        if (m_progressFrame) {
            // Centred in its frame, so a frame with a margin around the bar still
            // holds it; with art of the same size this is the frame's corner.
            gb::Size frame = m_progressFrame->getContentSize();
            gb::Size bar = m_progress->getContentSize();
            // The anchor is the lower left corner, so half the spare room is the offset: a bar of
            // 380 x 20 in a frame of 400 x 40 lies at (10, 10).
            m_progress->setPosition((frame.width - bar.width) / 2, (frame.height - bar.height) / 2);
            m_progressFrame->addChild(m_progress, -10);
        } else
            addChild(m_progress, 100);
    }

    m_tapPrompt = SpriteNames::sprite("dianjijixu.png");
    if (m_tapPrompt) {
        m_tapPrompt->setPosition(win.width / 2,
                                 m_progressFrame ? m_progressFrame->getPositionY() : 100);
        // Added to the layer and not to the progress frame, because loadedDone() hides the frame
        // and all it holds while the prompt must stay visible.
        addChild(m_tapPrompt, 100);
    }

    m_pet = SpriteNames::sprite("denglujiemianjindutiaochongwu.png");
    if (m_pet) {
        float barHeight = m_progress ? m_progress->getContentSize().height : 0;
        // The bar's left end at half its height, in the bar's own coordinates; startFilling()
        // moves the pet from there.
        m_pet->setPosition(0, barHeight / 2);
        m_pet->setVisible(false);
        if (m_progress)
            m_progress->addChild(m_pet);
        else
            addChild(m_pet, 100);
    }
}

// Loads the armatures and asks for two sheets that arrive later. start() calls it before building
// the map scene, so the armature files have been added by then.
void kbLoadingLayer::loadResources() {
    auto* armatures = gb::ArmatureDataManager::getInstance();
    armatures->addArmatureFile("logo/logo.ExportJson");
    // Needs the logo file added just above, and no other; the remaining files follow after the
    // opening is queued.
    playOpening();
    for (const char* file :
         {"penguin_suit/penguin_suit.ExportJson", "cat_suit/cat_suit.ExportJson",
          "lion_suit/lion_suit.ExportJson", "res/effect_minssion/gold/gold.ExportJson",
          "res/effect_minssion/guide_arrow/guide_arrow.ExportJson"})
        armatures->addArmatureFile(file);

    m_loadStep = 2;
    auto* textures = gb::TextureCache::getInstance();
    // The guides' and the shop's sheets are decoded when a guide or the shop first shows them;
    // until then they take no memory (the guides' is the largest image the game has).
    for (const char* sheet :
         {"xinshouyindaoUi/xinshouyindaoUi0.png", "shangdianUi/shangdianUi0.png"}) {
        // One reference for each sheet, given back at the end of its callback.
        retain();  // the texture may arrive after the layer left the stage
        textures->addImageAsync(
            sheet,
            [this](gb::Texture2D*) {
                loadGuideUIDone();
                release();
            },
            gb::TextureCache::Decode::WhenDrawn);
    }
}

// Starts the bar, the pet and the one call of loadedDone(). That call hangs on the bar's sequence
// if there is a bar, otherwise on a plain delay of the same length.
void kbLoadingLayer::startFilling() {
    auto done = [this] { loadedDone(); };
    if (m_progress) {
        m_progress->runAction(gb::Sequence::create(
            gb::EaseExponentialIn::create(gb::ProgressTo::create(kFillSeconds, 100)),
            gb::CallFunc::create(done), nullptr));
    }
    if (m_pet) {
        // The pet covers the bar's width with the same time and easing as the fill, so it stays at
        // the fill's edge. With a bar 380 wide it ends at 380, just as the percentage reaches 100.
        // Without a bar it stays where it is.
        float barWidth = m_progress ? m_progress->getContentSize().width : 0;
        m_pet->runAction(
            gb::Sequence::create(gb::DelayTime::create(0.8f), gb::Show::create(), nullptr));
        m_pet->runAction(
            gb::EaseExponentialIn::create(gb::MoveBy::create(kFillSeconds, gb::Vec2(barWidth, 0))));
    }
    // Invisible while the bar fills; the blinking begun in loadedDone() starts with a fade in.
    if (m_tapPrompt) m_tapPrompt->setOpacity(0);
    if (m_progress) return;
    // Without the bar art the screen keeps its timing.
    runAction(gb::Sequence::create(gb::DelayTime::create(kFillSeconds), gb::CallFunc::create(done),
                                   nullptr));
}

void kbLoadingLayer::hookMenuButtons() {
    auto hook = [this](const char* name, void (kbLoadingLayer::*handler)(gb::Ref*, int)) {
        if (gb::Widget* button = findWidget(name))
            button->addTouchEventListener(
                [this, handler](gb::Ref* sender, int event) { (this->*handler)(sender, event); });
    };
    hook("Button_moreGame", &kbLoadingLayer::moreGameCall);
    hook("Button_helpGame", &kbLoadingLayer::helpGameCall);
    hook("Button_aboutGame", &kbLoadingLayer::aboutGameCall);
}

// The layout places the button for a 480 x 800 screen; a tap anywhere must reach it on
// a frame of any shape, so it is laid over exactly the visible window.
void kbLoadingLayer::coverVisibleWindow() {
    gb::Director* director = gb::Director::getInstance();
    const gb::Size size = director->getVisibleSize();
    const gb::Vec2 origin = director->getVisibleOrigin();
    const gb::Vec2 anchor = m_loginButton->getAnchorPoint();
    const gb::Vec2 world(origin.x + size.width * anchor.x, origin.y + size.height * anchor.y);
    gb::Node* parent = m_loginButton->getParent();
    m_loginButton->setSize(size);
    m_loginButton->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

// Scheduled by buildArt() only when the play button was found, so the pointer is used without a
// check. The button is laid out again only when its size no longer matches the window.
void kbLoadingLayer::update(float) {
    const gb::Size visible = gb::Director::getInstance()->getVisibleSize();
    const gb::Size& size = m_loginButton->getSize();
    if (size.width != visible.width || size.height != visible.height) coverVisibleWindow();
}

gb::Widget* kbLoadingLayer::findWidget(const char* name) const {
    return m_root ? m_root->findByName(name) : nullptr;
}

// The layer takes touches itself only when there is no play button and loading has finished;
// otherwise the touch is left to the widgets.
bool kbLoadingLayer::onTouchBegan(gb::Touch*) {
    return m_loaded && !m_loginButton;
}

void kbLoadingLayer::onTouchEnded(gb::Touch*) {
    enterMainScene(this, 2);
}

// Only a press of Confirm or Fire after loading is claimed. Earlier presses and other phases
// return false and stay free for others to handle.
bool kbLoadingLayer::onGameKey(gb::Key key, gb::KeyPhase phase) {
    if (key != gb::Key::Confirm && key != gb::Key::Fire) return false;
    if (phase != gb::KeyPhase::Pressed || !m_loaded) return false;
    // The screen says "tap to play": the key plays, through the play button where the
    // screen shows one.
    if (m_loginButton)
        gb::tapByKey(m_loginButton);
    else
        onTouchEnded(nullptr);
    return true;
}

void kbLoadingLayer::loadGuideUIDone() {
    ++m_loadStep;
    gb::log("loading m_loadStep = %d", m_loadStep);
    if (m_loadStep < 2) return;
    // The first sheet to arrive adds both lists, the other's sheet possibly not in yet: it too
    // waits to be drawn.
    gb::TextureCache::DeferredDecodes whenDrawn;
    auto* frames = gb::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("xinshouyindaoUi/xinshouyindaoUi0.plist");
    frames->addSpriteFramesWithFile("shangdianUi/shangdianUi0.plist");
}

// Turns the waiting screen into one that can be left. It runs when the bar is full, or at once
// from start() when the map lies underneath.
void kbLoadingLayer::loadedDone() {
    m_loaded = true;
    if (m_loginButton) {
        m_loginButton->setTouchEnabled(true);
        m_loginButton->setVisible(true);
    }
    if (m_tapPrompt)
        m_tapPrompt->runAction(gb::RepeatForever::create(
            gb::Sequence::create(gb::FadeIn::create(0.8f), gb::FadeOut::create(0.8f), nullptr)));
    // Takes the bar and the pet with it when they were added inside the frame.
    if (m_progressFrame) m_progressFrame->setVisible(false);
    if (!m_loginButton) {
        // No layout button: the whole layer is the continue button.
        setTouchMode(gb::TouchMode::OneByOne);
        setTouchEnabled(true);
    }
    // The flag is false until the first pass and is set here, so showing the screen again does not
    // repeat the action.
    if (!GlobalData::firstTimeShowAd) {
        HostServices::instance().buyAction(
            GlobalData::getSingleton().getLocalString("SDK_ID_POWER_RECOVERY", 0));
        GlobalData::firstTimeShowAd = true;
    }
}

// Leaves for the map in one of two ways: a scene prepared at launch replaces this one, otherwise
// this scene is popped and the map below appears again.
void kbLoadingLayer::enterMainScene(gb::Ref*, int event) {
    if (!released(event)) return;
    wmGameSound::getInst()->playEffect(kClickSound);
    // Both ways in are closed at once. After the first tap no prepared scene is left, so a second
    // tap would go on to pop a scene.
    if (m_loginButton) m_loginButton->setTouchEnabled(false);
    setTouchEnabled(false);
    auto* director = gb::Director::getInstance();
    if (m_preparedScene) {
        gb::Scene* prepared = m_preparedScene;
        // Cleared before the scene is handed over, so the destructor does not release it a second
        // time.
        m_preparedScene = nullptr;
        director->replaceScene(prepared);
        // Gives back the reference taken in start(); it must come after replaceScene(), by which
        // time the director holds the scene.
        prepared->release();
    } else {
        director->popScene();
    }
}

void kbLoadingLayer::moreGameCall(gb::Ref*, int event) {
    if (!released(event)) return;
    wmGameSound::getInst()->playEffect(kClickSound);
    HostServices::instance().moreGame();
}

void kbLoadingLayer::helpGameCall(gb::Ref*, int event) {
    if (!released(event)) return;
    wmGameSound::getInst()->playEffect(kClickSound);
    HostServices::instance().helpGame();
}

void kbLoadingLayer::aboutGameCall(gb::Ref*, int event) {
    if (!released(event)) return;
    wmGameSound::getInst()->playEffect(kClickSound);
    HostServices::instance().aboutGame();
}

// Asks the host to exit in both cases, even when the map lies underneath and could be returned to.
void kbLoadingLayer::keyBackClicked() {
    wmGameSound::getInst()->playEffect(kClickSound);
    HostServices::instance().exitGame();
}

// Starts the chain of the opening: at 0.5 s the first role appears, at 1.0 s the lasting logo is
// added in the same place, and at 1.6 s this one is removed. The two logos overlap for 0.6 s, so
// the place is not empty in between.
void kbLoadingLayer::playOpening() {
    gb::Node* logo = logoArmature("logo1");
    if (!logo) return;
    logo->setPosition(VisibleRect::center().x, VisibleRect::top().y - 160);
    addChild(logo);
    logo->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.5f), gb::CallFunc::create([this] { playRolo1(); }),
        gb::DelayTime::create(0.5f), gb::CallFunc::create([this] { playLogo(); }),
        gb::DelayTime::create(0.6f), gb::RemoveSelf::create(), nullptr));
}

// Shows "role1" for one second. Its successor is added before it is removed, in the same sequence
// and at the same place, so the change leaves no gap.
void kbLoadingLayer::playRolo1() {
    gb::Node* role = logoArmature("role1");
    if (!role) return;
    role->setPosition(VisibleRect::center());
    addChild(role, 10);
    role->runAction(gb::Sequence::create(gb::DelayTime::create(1.0f),
                                         gb::CallFunc::create([this] { playRolo2(); }),
                                         gb::RemoveSelf::create(), nullptr));
}

// The role that stays. It is reached through playRolo1() at launch and directly from start() when
// the screen is shown over the map.
void kbLoadingLayer::playRolo2() {
    gb::Node* role = logoArmature("role2");
    if (!role) return;
    role->setPosition(VisibleRect::center());
    addChild(role, 10);
}

// The logo that stays, at the same spot as the one in playOpening(); the two positions have to be
// changed together.
void kbLoadingLayer::playLogo() {
    gb::Node* logo = logoArmature("logo2");
    if (!logo) return;
    logo->setPosition(VisibleRect::center().x, VisibleRect::top().y - 160);
    addChild(logo);
}
