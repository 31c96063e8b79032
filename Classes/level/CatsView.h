#pragma once
// The little cats of a level: the ones hanging on board bubbles, the freed
// ones on the ground, the icon that flies to the rescue counter and the
// counter itself. The level tells it which cats are freed and how the play
// goes; it asks the board where a cat's bubble is drawn through a lookup.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Types.h"

class LittleCat;
namespace gb {
class Node;
class Widget;
}  // namespace gb

class CatsView {
  public:
    // Where a key's bubble is drawn; false when the cell is empty or missing.
    using BubbleAt = std::function<bool(int key, gb::Vec2& at)>;

    CatsView();
    ~CatsView();

    // `layer` takes the cats, `iconLayer` (or the layer) the flying icons,
    // `root` is the HUD layout with the counter (may be null).
    void attach(gb::Node* layer, gb::Node* iconLayer, gb::Widget* root);
    // Where the icons fly to, in the icon layer's points.
    void setIconTarget(gb::Vec2 target) { m_iconTarget = target; }
    // A new level: no cat yet, every ground spot free, nothing saved.
    void startLevel();

    // A cat on the bubble at `key`, drawn at `position`.
    void hangCat(int key, gb::Vec2 position);
    // The cats on `key` jump down after `delay`; their icons fly to the counter.
    void freeCatsAt(int key, float delay);
    // "saved/all" on the counter.
    void showCount();
    // The hanging cats follow their bubbles and fidget.
    void followBubbles(float dt, const BubbleAt& bubbleAt);
    // From now on the freed cats celebrate the level's win.
    void celebrate() { m_celebrating = true; }
    // The freed cats jump while the win is celebrated or `highCombo` holds.
    void cheer(bool highCombo);
    // The landed freed cats fly up (a batch burst).
    void flyAll();

    const std::vector<std::unique_ptr<LittleCat>>& hanging() const { return m_hanging; }
    // Freed cats in the order they were freed; they stay on the ground.
    const std::vector<std::unique_ptr<LittleCat>>& saved() const { return m_saved; }
    int catCount() const { return m_catCount; }
    int savedCount() const { return m_savedCount; }
    const std::vector<gb::Vec2>& freeSpots() const { return m_freeSpots; }
    gb::Vec2 iconTarget() const { return m_iconTarget; }

  private:
    void updateSavedCatNum();
    void playSavedSound();
    void playSavedPartivle();
    gb::Widget* widget(const char* name) const;

    gb::Node* m_layer = nullptr;
    gb::Node* m_iconLayer = nullptr;
    gb::Widget* m_root = nullptr;
    std::vector<std::unique_ptr<LittleCat>> m_hanging;
    std::vector<std::unique_ptr<LittleCat>> m_saved;
    int m_catCount = 0;
    int m_savedCount = 0;
    std::vector<gb::Vec2> m_freeSpots;
    std::vector<gb::Vec2> m_usedSpots;
    gb::Vec2 m_iconTarget;
    bool m_soundLocked = false;
    bool m_celebrating = false;
};
