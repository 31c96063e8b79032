// Trying on, wearing, taking off and buying the suits of the animal on display.
#include "profile/GlobalData.h"
#include "common/Navigator.h"
#include "screens/shop/ShoopLayer.h"
#include "screens/shop/ShopTexts.h"
#include "common/wmGameSound.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/Widget.h"

void ShoopLayer::suit1Callback(gb::Ref*, int event) {
    if (!isRelease(event)) return;
    wmGameSound::getInst()->playEffect(ShopTexts::kClickSound);
    m_previewSuit = SUIT_FIRST;
    handleSuitClick(m_animal);
    // The suit guide waits for the first suit to be tried on.
    gb::NotificationCenter::getInstance()->postNotification("DidSuitTakeOnNotification");
}

void ShoopLayer::suit2Callback(gb::Ref*, int event) {
    if (!isRelease(event)) return;
    wmGameSound::getInst()->playEffect(ShopTexts::kClickSound);
    m_previewSuit = SUIT_SECOND;
    handleSuitClick(m_animal);
}

void ShoopLayer::suitTabCallback(gb::Ref*, int event) {
    if (!isRelease(event) || m_view != SHOP_VIEW_SUIT) return;
    wmGameSound::getInst()->playEffect(ShopTexts::kClickSound);
    m_previewSuit = SUIT_PLAIN;
    m_animal = GlobalData::getSingleton().getSelectedAnimal();
    if (m_widgets.animals) m_widgets.animals->scrollToPage(m_animal);
    setSuitCuttrenPageInfo(m_animal);
}

void ShoopLayer::buyCallback(gb::Ref*, int event) {
    if (!isRelease(event) || m_previewSuit == SUIT_PLAIN) return;
    auto kind = static_cast<ANIMAL_KINDS>(m_animal);
    // A suit already owned is never paid for twice.
    if (GlobalData::getAnimalOwn(kind, SUIT_PLAIN) &&
        !GlobalData::getAnimalOwn(kind, static_cast<SUIT_KINDS>(m_previewSuit)))
        buySuit();
}

void ShoopLayer::handleSuitClick(int animal) {
    auto kind = static_cast<ANIMAL_KINDS>(animal);
    auto suit = static_cast<SUIT_KINDS>(m_previewSuit);
    GlobalData& profile = GlobalData::getSingleton();
    if (GlobalData::getAnimalOwn(kind, SUIT_PLAIN)) {
        if (!GlobalData::getAnimalOwn(kind, suit)) {
            buySuit();
        } else if (profile.getSelectedSuitForAnimal(kind) == suit) {
            profile.setSelectedSuitForAnimal(kind, SUIT_PLAIN);
            m_previewSuit = SUIT_PLAIN;
        } else {
            profile.setSelectedSuitForAnimal(kind, suit);
            profile.setSelectedAnimal(kind, suit);
        }
    }
    setSuitCuttrenPageInfo(animal);
}

void ShoopLayer::buySuit() {
    wmGameSound::getInst()->playEffect(ShopTexts::kClickSound);
    auto kind = static_cast<ANIMAL_KINDS>(m_animal);
    auto suit = static_cast<SUIT_KINDS>(m_previewSuit);
    GlobalData& profile = GlobalData::getSingleton();
    // The penguin earns its first suit in play: not for sale, tapping it only
    // tries it on. Too little gold leaves the page as it is.
    const PayResult paid = profile.wallet().pay(Item::suit(kind, suit), [&] {
        GlobalData::storeAnimalOwn(kind, true, suit);
        profile.setSelectedAnimal(kind, suit);
        profile.setSelectedSuitForAnimal(kind, suit);
    });
    if (!paid) {
        Navigator::sayPurchaseRefused(paid.reason());
        return;
    }
    setSuitCuttrenPageInfo(m_animal);
}
