// The moves label, the add- and reduce-moves bubbles and the warning when ten
// moves are left.
#include <string>

#include "level/BubbleSprites.h"
#include "level/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// Moves an add-moves or a reduce-moves bubble changes.
constexpr int kMovesABubbleChanges = 2;

// The number pops up where the bubble burst and flies to the moves label
// beside the swap button; `arrived` runs when it gets there.
void flyMovesNumber(GameLayer* layer, const char* frame, gb::Vec2 from, float delay,
                    void (GameLayer::*arrived)()) {
    const gb::Vec2 to = (layer->m_swapButton ? layer->m_swapButton->getPosition() : gb::Vec2{}) +
                        gb::Vec2{0.f, 20.f};
    gb::Sprite* number = createFrameSprite(frame);
    number->setPosition(from);
    number->setVisible(false);
    layer->addChild(number, 10);
    number->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::Show::create(), gb::ScaleTo::create(0.2f, 1.3f),
        gb::ScaleTo::create(0.2f, 1.f), gb::DelayTime::create(0.3f),
        gb::EaseIn::create(gb::MoveTo::create(0.5f, to), 1.8f), gb::DelayTime::create(0.3f),
        gb::ScaleTo::create(0.2f, 0.1f),
        gb::CallFunc::create([layer, arrived] { (layer->*arrived)(); }), gb::RemoveSelf::create(),
        nullptr));
}

}  // namespace

void GameLayer::showLastBubble(int moves) {
    if (m_movesLabel) m_movesLabel->setString(std::to_string(moves));
}

void GameLayer::addMoves() {
    showLastBubble(movesLeft());
}

void GameLayer::reduceMoves() {
    showLastBubble(movesLeft());
}

void GameLayer::showAddMoves(gb::Vec2 position, float delay) {
    // The moves count at once; the label follows when the number arrives.
    m_flow.gainMoves(kMovesABubbleChanges);
    flyMovesNumber(this, "add_moves_number.png", position, delay, &GameLayer::addMoves);
}

void GameLayer::showReduceMoves(gb::Vec2 position, float delay) {
    m_flow.loseMoves(kMovesABubbleChanges);
    flyMovesNumber(this, "reduce_moves_number.png", position, delay, &GameLayer::reduceMoves);
}

void GameLayer::warningLastBubble() {
    const gb::Size window = gb::Director::getInstance()->getWinSize();
    gb::Sprite* warning = createFrameSprite("only_10_bubbles.png");
    warning->setAnchorPoint(gb::Vec2{0.f, 0.5f});
    warning->setPosition(window.width, window.height * 0.5f);
    addChild(warning, 10);
    const float width = warning->getContentSize().width;
    warning->runAction(gb::Sequence::create(
        gb::MoveBy::create(0.5f, gb::Vec2{-width, 0.f}), gb::DelayTime::create(0.8f),
        gb::MoveBy::create(0.5f, gb::Vec2{width, 0.f}), gb::RemoveSelf::create(), nullptr));
}
