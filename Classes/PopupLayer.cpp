/*
 * Shared behaviour of popups: a transparent layer claims touches and a widget group holds the
 * loaded layout, both only while the popup is topmost. init() builds the node tree and must run
 * before loadLayout(), which puts the layout's root into the group.
 */
#include "PopupLayer.h"

#include <algorithm>

#include "PopupTags.h"
#include "kbMainControl.h"
#include "wmAutoFitControl.h"
#include "engine/base/Log.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"

bool isTopOfScene(const gb::Node* popup) {
    gb::Node* scene = popup ? popup->getParent() : nullptr;
    if (!scene) return false;
    const auto& siblings = scene->getChildren();
    auto self = std::find(siblings.begin(), siblings.end(), popup);
    if (self == siblings.end()) return false;
    // Only tagged siblings added after the popup cover it. With children tagged 121, 124 and
    // kInvalidTag in that order, 124 is on top and 121 is not.
    return std::none_of(self + 1, siblings.end(),
                        [](gb::Node* n) { return n->getTag() != gb::Node::kInvalidTag; });
}

PopupWidgetGroup* PopupWidgetGroup::create(const gb::Node* popup) {
    auto* group = gb::createAutoreleased<PopupWidgetGroup>();
    if (group) group->m_popup = popup;
    return group;
}

bool PopupWidgetGroup::onTouchBegan(gb::Touch* touch) {
    // The topmost test comes first, so the buttons of a covered popup ignore the touch.
    return isTopOfScene(m_popup) && gb::UILayer::onTouchBegan(touch);
}

bool PopupLayer::init() {
    if (!gb::LayerColor::init(gb::Color4B(0, 0, 0, 0), 0, 0)) return false;
    setKeypadEnabled(true);
    m_container = gb::Node::create();
    kbMainControl* control = kbMainControl::getInst();
    wmAutoFitControl* fit = control ? control->getAutoFit() : nullptr;
    m_container->setPosition(fit ? fit->getScreenCenterOffset() : gb::Vec2());
    addChild(m_container);
    m_widgetGroup = PopupWidgetGroup::create(this);
    m_widgetGroup->setTouchPriority(kPopupWidgetPriority);
    m_container->addChild(m_widgetGroup);
    setTouchMode(gb::TouchMode::OneByOne);
    setTouchPriority(kPopupBlockerPriority);
    setTouchEnabled(true);
    return true;
}

bool PopupLayer::loadLayout(const char* file) {
    m_root = gb::UILayoutReader::load(file);
    // On failure m_root stays null, and findWidget() then returns null for each name.
    if (!m_root) {
        gb::log("%s: layout %s could not be read", logName(), file);
        return false;
    }
    m_widgetGroup->addWidget(m_root);
    return true;
}

gb::Widget* PopupLayer::findWidget(const char* name) const {
    if (!m_root) return nullptr;
    // The root may itself carry the name asked for, so it is tested before the search below it.
    return m_root->getName() == name ? m_root : m_root->findByName(name);
}

bool PopupLayer::onTouchBegan(gb::Touch*) {
    return isTopPopup();
}

void PopupLayer::removeNow() {
    // The parent's reference may be the last one. The extra retain, balanced by autorelease, keeps
    // the popup alive until the pool drains, so a method of it that is still running can finish.
    retain();
    autorelease();
    removeFromParent();
}

void PopupLayer::addReleaseListener(gb::Widget* button,
                                    std::function<void(gb::Ref*, int)> listener) {
    button->addTouchEventListener(std::move(listener));
}

void PopupLayer::logMissing(const char* name) const {
    gb::log("%s: the layout has no %s", logName(), name);
}
