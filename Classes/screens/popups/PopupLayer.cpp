/*
 * Provides what small popups have in common: the frame that dims and blocks the scene, the opening
 * and closing animations, and access to the layout's widgets. PopupLayer::init() builds the frame,
 * a subclass then loads its layout into the widget group, and only after that can buttons be found
 * and hooked. Touches reach the widget group first and the layer second, and both ask
 * isTopOfScene() before they claim one.
 */
#include "screens/popups/PopupLayer.h"

#include <algorithm>

#include "common/PopupTags.h"
#include "common/Navigator.h"
#include "common/wmAutoFitControl.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"

// Walks the scene's child list from the popup to its end. Only tagged siblings count, so an
// untagged node added later does not take the touches away. A popup without a parent is never on
// top.
bool isTopOfScene(const gb::Node* popup) {
    gb::Node* scene = popup ? popup->getParent() : nullptr;
    if (!scene) return false;
    const auto& siblings = scene->getChildren();
    auto self = std::find(siblings.begin(), siblings.end(), popup);
    if (self == siblings.end()) return false;
    return std::none_of(self + 1, siblings.end(),
                        [](gb::Node* n) { return n->getTag() != gb::Node::kInvalidTag; });
}

PopupWidgetGroup* PopupWidgetGroup::create(const gb::Node* popup) {
    auto* group = gb::createAutoreleased<PopupWidgetGroup>();
    if (group) group->m_popup = popup;
    return group;
}

bool PopupWidgetGroup::onTouchBegan(gb::Touch* touch) {
    return isTopOfScene(m_popup) && gb::UILayer::onTouchBegan(touch);
}

PopupFrame addPopupFrame(gb::Layer* popup) {
    PopupFrame frame;
    frame.container = gb::Node::create();
    Navigator* nav = Navigator::active();
    wmAutoFitControl* fit = nav ? nav->screenFit() : nullptr;
    // Without a navigator or its screen fit the container stays at the origin.
    frame.container->setPosition(fit ? fit->getScreenCenterOffset() : gb::Vec2());
    popup->addChild(frame.container);
    frame.widgetGroup = PopupWidgetGroup::create(popup);
    frame.widgetGroup->setTouchPriority(kPopupWidgetPriority);
    frame.container->addChild(frame.widgetGroup);
    popup->setTouchMode(gb::TouchMode::OneByOne);
    popup->setTouchPriority(kPopupBlockerPriority);
    popup->setTouchEnabled(true);
    return frame;
}

// Two timelines: the layer's fade ends at 0.2 s, the group's bounce at 0.3 s. Only the fade counts
// for PopupLayer::isAnimating(), which looks at the layer's own actions.
void playPopupOpening(gb::Node* layer, gb::Node* widgetGroup) {
    layer->setOpacity(0);
    layer->runAction(gb::FadeTo::create(0.2f, 150));
    widgetGroup->setScale(0.3f);
    widgetGroup->setVisible(false);
    widgetGroup->runAction(gb::Sequence::create(gb::DelayTime::create(0.1f), gb::Show::create(),
                                                gb::ScaleTo::create(0.1f, 1.1f),
                                                gb::ScaleTo::create(0.1f, 1.0f), nullptr));
}

// Stops the group's opening but not the layer's, so the caller must stop a fade still running on
// the layer. `done` hangs on the group's sequence and is lost if that is stopped.
void playPopupClosing(gb::Node* layer, gb::Node* widgetGroup, std::function<void()> done) {
    layer->runAction(gb::FadeTo::create(0.1f, 0));
    widgetGroup->stopAllActions();
    widgetGroup->runAction(gb::Sequence::create(gb::ScaleTo::create(0.1f, 0.2f), gb::Hide::create(),
                                                gb::CallFunc::create(std::move(done)), nullptr));
}

bool PopupLayer::init() {
    if (!gb::LayerColor::init(gb::Color4B(0, 0, 0, 0), 0, 0)) return false;
    setKeypadEnabled(true);
    PopupFrame frame = addPopupFrame(this);
    m_container = frame.container;
    m_widgetGroup = frame.widgetGroup;
    return true;
}

bool PopupLayer::loadLayout(const char* file) {
    m_root = gb::UILayoutReader::load(file);
    if (!m_root) {
        gb::log("%s: layout %s could not be read", logName(), file);
        return false;
    }
    m_widgetGroup->addWidget(m_root);
    return true;
}

// Returns null for every name until a layout has been loaded, so callers need no separate check
// for a failed load.
gb::Widget* PopupLayer::findWidget(const char* name) const {
    if (!m_root) return nullptr;
    return m_root->getName() == name ? m_root : m_root->findByName(name);
}

bool PopupLayer::onTouchBegan(gb::Touch*) {
    return isTopPopup();
}

void PopupLayer::removeNow() {
    // The scene's reference may be the last one, and this is called from the popup's own
    // callbacks. The extra reference is given back by the autorelease pool, after the callback has
    // returned.
    retain();
    autorelease();
    removeFromParent();
}

// The listener is called for each touch event, not only the release; the handlers compare the
// event themselves.
void PopupLayer::addReleaseListener(gb::Widget* button,
                                    std::function<void(gb::Ref*, int)> listener) {
    button->addTouchEventListener(std::move(listener));
}

void PopupLayer::logMissing(const char* name) const {
    gb::log("%s: the layout has no %s", logName(), name);
}
