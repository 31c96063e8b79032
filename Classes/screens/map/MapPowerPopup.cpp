/*
 * Builds the power offer from its layout, hooks its two buttons and keeps the next-point line
 * current while it is up. A non-null m_layout is what marks the popup as open, so a second request
 * adds no second layout. Opening sets the shared busy flag, which makes the map turn level
 * requests away, and closing clears it. The countdown is pushed in from outside through
 * showNextPoint().
 */
#include "screens/map/MapPowerPopup.h"

#include "screens/map/MapState.h"
#include "screens/map/MapTouch.h"

#include "profile/GlobalData.h"
#include "services/HostServices.h"
#include "common/PanelText.h"
#include "common/kbUtil.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"

namespace {
const int kPowerPopupZ = 20;
const char* const kOfferText = "Watch Ad to get one energy!";
// The time to the next point sits under the rules, in the panel's coordinates.
const float kNextPointY = 124;
const float kNextPointWidth = 340;
// The offer moves down a little and gets smaller to leave that line free.
const float kOfferDrop = 12;
const float kOfferFontSize = 22;

// The offer in plain text where the layout has its hint image.
void replaceHint(gb::Widget* layout) {
    gb::Widget* hint = layout->findByName("Image_11");
    if (!hint || !hint->getParent()) return;
    // Hidden, not removed: the label below still takes its anchor, position, parent and draw order
    // from it.
    hint->setVisible(false);
    gb::UILabel* offer = gb::UILabel::create();
    offer->setFontSize(kOfferFontSize);
    offer->setText(kOfferText);
    offer->setColor(gb::Color3B(113, 110, 86));
    if (gb::Node* label = offer->getLabelNode()) label->setColor(gb::Color3B(113, 110, 86));
    offer->setAnchorPoint(hint->getAnchorPoint());
    offer->setPosition(hint->getPosition() - gb::Vec2(0, kOfferDrop));
    hint->getParent()->addChild(offer, hint->getLocalZOrder());
}
}  // namespace

void MapPowerPopup::openPowerOffer() {
    m_state.busy = true;
    if (m_layout || !m_state.widgetGroup) return;
    m_layout = gb::UILayoutReader::load("tiliUi/tiliUi.ExportJson");
    if (!m_layout) return;
    m_state.widgetGroup->addWidget(m_layout, kPowerPopupZ);
    replaceHint(m_layout);

    auto* director = gb::Director::getInstance();
    float visibleY = director->getVisibleOrigin().y;
    float visibleHeight = director->getVisibleSize().height;
    // Centres the layout in the visible height: with origin 0, height 960 and a layout 800 high, Y
    // becomes 80.
    m_layout->setPositionY(visibleY + (visibleHeight - m_layout->getSize().height) / 2);

    if (gb::Widget* panel = m_layout->findByName("Image_tili_bg")) {
        // The text lives in the panel as its child, so this pointer must be cleared when the
        // layout goes.
        m_nextPoint = PanelText::create(kNextPointWidth);
        m_nextPoint->setPosition(gb::Vec2(panel->getSize().width / 2, kNextPointY));
        panel->addChild(m_nextPoint);
        // The panel starts hidden at a tenth of its size, appears after 0.1 seconds, grows
        // slightly past full size and settles at 1.0.
        panel->setScale(0.1f);
        panel->setVisible(false);
        panel->runAction(gb::Sequence::create(gb::DelayTime::create(0.1f), gb::Show::create(),
                                              gb::ScaleTo::create(0.1f, 1.1f),
                                              gb::ScaleTo::create(0.1f, 1.0f), nullptr));
    }
    if (gb::Widget* close = m_layout->findByName("Button_tili_close"))
        close->addTouchEventListener([this](gb::Ref*, int event) { onClose(event); });
    if (gb::Widget* watch = m_layout->findByName("Button_huiFu")) {
        kbUtil::jellyXAction(watch, 0.6f, 1.06f);
        watch->addTouchEventListener([this](gb::Ref*, int event) { onWatchAd(event); });
    }
}

void MapPowerPopup::showNextPoint(const std::string& countdown) {
    const std::string text =
        countdown.empty() ? "Your energy is full" : "Next energy in " + countdown;
    // Text that has not changed is not set again. While the popup is closed nothing is remembered
    // either, so a new popup gets its line on the next call.
    if (!m_nextPoint || text == m_nextPointText) return;
    m_nextPointText = text;
    m_nextPoint->setText(text);
}

void MapPowerPopup::closePowerOffer() {
    if (m_layout) {
        m_layout->removeFromParent();
        m_layout = nullptr;
        m_nextPoint = nullptr;
        // Without this, a reopened popup would stay blank for as long as the countdown matched the
        // last text shown.
        m_nextPointText.clear();
    }
    // Runs even with no popup open, so call this only when nothing else needs the map held.
    m_state.busy = false;
}

void MapPowerPopup::onClose(int event) {
    if (!mapTapClicked(event)) return;
    closePowerOffer();
}

void MapPowerPopup::onWatchAd(int event) {
    if (!mapTapClicked(event)) return;
    // Only asks the host for the action: no power is added here and the popup stays open.
    HostServices::instance().buyAction(
        GlobalData::getSingleton().getLocalString("SDK_ID_POWER_RECOVERY", 0));
}
