#pragma once
// The score side of the level's HUD: the star bar with its markers and the
// stars earned, the gold label, and the points that float up where bubbles
// burst or land. It shows what the level tells it; the points themselves are
// the level's.
namespace gb {
class Node;
class UITextWidget;
class Widget;
struct Vec2;
}  // namespace gb

class ScoreHud {
  public:
    // `layer` takes the floating points; `root` is the HUD layout (may be null).
    void attach(gb::Node* layer, gb::Widget* root);

    void hideStars();
    // Shows the first `count` stars, each popping once and with its sparkle once.
    void lightStars(int count);
    void placeStarMarkers(int star1, int star2, int star3);
    bool hasStarBar() const;
    void showBarPercent(int percent);
    void showGold(int gold);
    // A label of `points` at `position` after `delay`; style 1 is the yellow
    // one of falls and bonuses. Labels of a batch (delay above 0) spread
    // sideways by up to half of `cellWidth`.
    void floatPoints(int points, gb::Vec2 position, float delay, int style, float cellWidth);

  private:
    gb::Widget* widget(const char* name) const;

    gb::Node* m_layer = nullptr;
    gb::Widget* m_root = nullptr;
    // Found once: the gold is shown every frame.
    gb::UITextWidget* m_goldLabel = nullptr;
};
