#pragma once
// Buttons chosen with keys or a gamepad where there is nothing to aim (the map, the
// shop, popups): the direction keys move a ring from button to button and Confirm or
// Fire taps the one inside it, as a finger lifted there would. It takes the keys no
// layer took (the key dispatcher's fallback), so a level's own keys come first.
//
// The buttons it offers are those of the topmost child of the running scene that has
// any: a popup's while one is open, else the screen's. Only buttons that would take a
// touch now and lie on the visible area count.
#include <functional>
#include <vector>

#include "engine/base/Types.h"
#include "engine/input/Keys.h"

namespace gb {

class Node;

class FocusRing {
  public:
    // Where the buttons are looked for: the running scene (null: nothing to focus).
    explicit FocusRing(std::function<Node*()> runningScene);
    ~FocusRing();
    FocusRing(const FocusRing&) = delete;
    FocusRing& operator=(const FocusRing&) = delete;

    // Takes the keys nobody else takes until it goes away.
    void install();

    // True when the key meant something here.
    bool onKey(Key key, KeyPhase phase);

    // The button in the ring, null when none (or it went away).
    Node* focused() const;
    // The buttons it would offer now, in reading order (top to bottom, left to right).
    std::vector<Node*> candidates() const;
    // The ring's node while it shows (for tests and screenshots).
    Node* ringNode() const { return m_ring; }

  private:
    void focus(Node* button);
    void moveFocus(Vec2 direction);
    void placeRing();

    std::function<Node*()> m_runningScene;
    Node* m_focused = nullptr;  // retained
    Node* m_ring = nullptr;     // retained; drawn on the running scene
    bool m_installed = false;
};

}  // namespace gb
