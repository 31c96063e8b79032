// The shop's animal pages: one page per animal with its animation, the page
// turns, and what the page of the animal on display shows (prices, arrows,
// worn marks, bonuses and the suit preview).
#include "profile/AnimalUnlock.h"
#include "profile/GlobalData.h"
#include "profile/PriceTable.h"
#include "screens/shop/ShoopLayer.h"
#include "screens/shop/ShopTexts.h"
#include "common/wmGameSound.h"
#include "engine/animation/Armature.h"
#include "engine/labels/LabelTTF.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UITextWidget.h"

#include <algorithm>
#include <string>

namespace {
// Builds the animal pages once, then redraws the controls around them whenever the page or the
// tried suit changes. A page event leads to pageSuitViewEvent, which copies the page index into
// m_animal, and setSuitCuttrenPageInfo does the refresh; the suit callbacks call that same
// refresh. A suit is shown by a second armature placed over the page's own hidden figure and
// tracked in m_previewArmature. The refresh is more than drawing, as it also selects an owned
// animal in the profile.
const float kAnimalScale = 0.8f;

ANIMAL_KINDS animalKind(int animal) {
    return static_cast<ANIMAL_KINDS>(animal);
}

SUIT_KINDS suitKind(int suit) {
    return static_cast<SUIT_KINDS>(suit);
}

// The cat has movements of its own for the shop.
std::string shopIdleMovement(int animal, int suit) {
    // The cat in suit 2 plays "idle_in_shop_suit2"; another animal in suit 0 plays plain "idle".
    std::string base = animal == ANIMAL_CAT ? "idle_in_shop" : "idle";
    return suit > 0 ? base + "_suit" + std::to_string(suit) : base;
}

gb::Vec2 animalPosition(int animal) {
    return animal == ANIMAL_LION ? gb::Vec2(90, 60) : gb::Vec2(80, 60);
}
}  // namespace

void ShoopLayer::buildAnimalPages() {
    m_animal = GlobalData::getSingleton().getSelectedAnimal();
    gb::UIPageView* pages = m_widgets.animals;
    if (!pages) return;
    for (int animal = 0; animal < GlobalData::kAnimalCount; ++animal) {
        gb::Widget* page = gb::Widget::create();
        page->setTag(animal + kPageTagBase);
        if (gb::Armature* figure =
                gb::Armature::create(GlobalData::getAnimalAramatureName(animalKind(animal)))) {
            // pageAnimal finds the figure by this tag, so both places must use the same base.
            figure->setTag(animal + kAnimalTagBase);
            figure->setScale(kAnimalScale);
            figure->setPosition(animalPosition(animal));
            figure->getAnimation()->play(shopIdleMovement(animal, 0));
            page->addChild(figure);
        }
        // The page is added even when its armature could not be made, so that page indexes stay
        // equal to animal numbers.
        pages->addPage(page);
    }
    pages->addEventListener([this](gb::Ref*, gb::PageViewEventType) { pageSuitViewEvent(); });
    pages->scrollToPage(m_animal);
}

// Gives null when the page view, the page or its figure is missing, so callers test the result.
gb::Node* ShoopLayer::pageAnimal(int animal) const {
    gb::Widget* page = m_widgets.animals ? m_widgets.animals->getPage(animal) : nullptr;
    return page ? page->getChildByTag(animal + kAnimalTagBase) : nullptr;
}

void ShoopLayer::turnPage(int delta) {
    wmGameSound::getInst()->playEffect(ShopTexts::kClickSound);
    gb::UIPageView* pages = m_widgets.animals;
    if (!pages) return;
    // With 3 pages the last index is 2, and a turn right from there stays at 2. With no pages the
    // max keeps the upper bound at 0, since std::clamp needs it not below the lower one.
    int last = std::max(0, static_cast<int>(pages->getPages().size()) - 1);
    pages->scrollToPage(std::clamp(pages->getCurPageIndex() + delta, 0, last));
}

void ShoopLayer::pageSuitViewEvent() {
    // Cleared before the refresh, where a tried suit wins over the worn one; otherwise the last
    // page's choice would carry over to this animal.
    m_previewSuit = 0;
    if (m_widgets.animals) m_animal = m_widgets.animals->getCurPageIndex();
    setSuitCuttrenPageInfo(m_animal);
}

// The argument must equal m_animal: the prices and marks follow the argument, but the bonus and
// armature helpers called at the end read m_animal.
void ShoopLayer::setSuitCuttrenPageInfo(int animal) {
    if (animal < 0 || animal >= GlobalData::kAnimalCount) return;
    const ShopWidgets& w = m_widgets;
    ANIMAL_KINDS kind = animalKind(animal);
    GlobalData& profile = GlobalData::getSingleton();

    // Slot i belongs to suit i + 1, because suit 0 is the plain look.
    for (int i = 0; i < 2; ++i)
        if (w.cost[i]) w.cost[i]->setText(ShopTexts::number(PriceTable::suitGold(animal, i + 1)));
    // The arrows go by animal, not by page count, so a new animal at either end of the row needs a
    // change here.
    showTouchable(w.left, animal != ANIMAL_PENGUIN);
    showTouchable(w.right, animal != ANIMAL_CAT);

    // The own figure comes back first, so the page still shows an animal if no preview armature
    // can be made below.
    if (gb::Node* own = pageAnimal(animal)) own->setVisible(true);
    removePreviewArmature();

    bool owned = GlobalData::getAnimalOwn(kind, SUIT_PLAIN);
    // Merely turning to an owned animal's page selects it; a locked page leaves the selection
    // alone.
    if (owned) profile.setSelectedAnimal(kind, SUIT_PLAIN);
    // This also turns touches on Start back on, so starMissionCallback has to disable the button
    // after its refresh, not before.
    if (m_view == SHOP_VIEW_PRELEVEL) showTouchable(w.start, true);

    loadShopImage(w.suitImage[0], ShopTexts::withNumber("suit_%d_0.png", animal).c_str());
    loadShopImage(w.suitImage[1], ShopTexts::withNumber("suit_%d_1.png", animal).c_str());
    loadShopImage(w.introduction, ShopTexts::withNumber("chongwujieshao%d.png", animal).c_str());
    showLockNote(animal, owned);

    setShown(w.goldBg[0], false);
    // The second suit's gold background shows only while it can be bought: the animal is owned and
    // the suit is not. The first suit's stays hidden for every animal.
    setShown(w.goldBg[1], owned && !GlobalData::getAnimalOwn(kind, SUIT_SECOND));
    for (int i = 0; i < 2; ++i)
        if (w.suitImage[i] && GlobalData::getAnimalOwn(kind, suitKind(i + 1)))
            w.suitImage[i]->stopAllActions();

    SUIT_KINDS worn = profile.getSelectedSuitForAnimal(kind);
    setShown(w.suitUsed[0], worn == SUIT_FIRST);
    setShown(w.suitUsed[1], worn == SUIT_SECOND);

    // With the first suit worn and the second being tried, the bonus and figure are the second's
    // while the worn mark stays on the first.
    int shownSuit = m_previewSuit != 0 ? m_previewSuit : worn;
    showSuitAttribute(shownSuit);
    showSuitArmature(shownSuit);
}

// On the page of an animal not owned, its introduction gives way to a note
// that it is locked and how it is freed; Start plays on with the animal the
// player has.
void ShoopLayer::showLockNote(int animalIndex, bool owned) {
    const ANIMAL_KINDS animal = animalKind(animalIndex);
    const ShopWidgets& w = m_widgets;
    setShown(w.introduction, owned);
    // The label is made once, at the introduction's position, and reused for later pages.
    if (!m_lockNote && w.introduction && w.introduction->getParent()) {
        m_lockNote = gb::LabelTTF::create("", "DejaVu Sans", 17);
        m_lockNote->setColor(gb::Color3B(120, 40, 30));
        m_lockNote->setPosition(w.introduction->getPosition());
        w.introduction->getParent()->addChild(m_lockNote, 1);
    }
    if (!m_lockNote) return;
    m_lockNote->setVisible(!owned);
    if (owned) return;
    const int shown = gb::SettingsStore::instance().getInt(AnimalUnlock::kShownAdsKey, 0);
    const int videos = AnimalUnlock::videosToFree(animal, shown);
    const char* name = animal == ANIMAL_LION ? "the lion" : "the cat";
    // With 2 videos left on the lion's page this reads "Locked: watch 2 more videos to free the
    // lion"; at 0 it is just "Locked".
    m_lockNote->setString(
        videos > 0 ? ShopTexts::withNumber("Locked: watch %d more videos to free ", videos) + name
                   : std::string("Locked"));
}

// Owning the plain suit stands for owning the animal itself.
bool ShoopLayer::isPageLocked() const {
    return !GlobalData::getAnimalOwn(animalKind(m_animal), SUIT_PLAIN);
}

void ShoopLayer::showSuitAttribute(int suit) {
    const ShopWidgets& w = m_widgets;
    bool bonus = suit > 0;
    setShown(w.hint, !bonus);
    // The casts give the list a single element type, which the loop needs.
    for (gb::Widget* widget :
         {w.attributeBg, w.scoreAddImage, w.goldAddImage, static_cast<gb::Widget*>(w.scoreAddLabel),
          static_cast<gb::Widget*>(w.goldAddLabel)})
        setShown(widget, bonus);
    if (!bonus) return;
    // The bonus tables are flat, with kSuitCount entries per animal and the plain look first. If
    // kSuitCount is 3, animal 1 in suit 2 reads entry 1 * 3 + 2 = 5.
    int index = m_animal * GlobalData::kSuitCount + suit;
    if (w.scoreAddLabel) w.scoreAddLabel->setText(ShopTexts::percent(GlobalData::SocreAdd[index]));
    if (w.goldAddLabel) w.goldAddLabel->setText(ShopTexts::percent(GlobalData::GoldAdd[index]));
}

// Runs for the plain look too, which then gets a preview armature playing the bare idle movement.
void ShoopLayer::showSuitArmature(int suit) {
    gb::Node* own = pageAnimal(m_animal);
    if (!own || !own->getParent()) return;
    removePreviewArmature();
    gb::Armature* preview =
        gb::Armature::create(GlobalData::getAnimalAramatureName(animalKind(m_animal)));
    if (!preview) return;
    // Hidden only once the preview exists, so a failed creation leaves the own figure in view.
    own->setVisible(false);
    preview->setPosition(own->getPosition());
    preview->setScale(kAnimalScale);
    preview->getAnimation()->play(shopIdleMovement(m_animal, suit));
    own->getParent()->addChild(preview, own->getLocalZOrder());
    m_previewArmature = preview;
}

// Does not show the own figure again; that is left to the caller.
void ShoopLayer::removePreviewArmature() {
    if (!m_previewArmature) return;
    m_previewArmature->removeFromParent();
    // Cleared because removal may free the armature; a second call then does nothing.
    m_previewArmature = nullptr;
}
