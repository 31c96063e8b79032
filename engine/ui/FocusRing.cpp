/*
 * Puts a two-coloured frame around one tappable button of the running scene, moves it by direction
 * keys and taps the button on Confirm or Fire. Keys arrive in onKey through the back key
 * dispatcher's fallback, so install() has to run first. The buttons are gathered afresh from the
 * scene for every decision, and a remembered button counts as focused only while it is still among
 * them. Each change of focus ends in placeRing, which the ring's own update also calls, so the
 * frame follows a moving button and goes away with it.
 */
#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/input/BackKeyDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/KeyTap.h"

namespace gb {
namespace {

// Above every popup and guide.
constexpr int kRingZOrder = 1 << 30;
constexpr float kOuterWidth = 5.f;  // a dark edge, so the ring shows on light panels too
constexpr float kInnerWidth = 3.f;
constexpr float kMargin = 4.f;  // between the button and the ring

// The ring's own node: four bars of each colour, moved each frame to the button.
class RingNode : public Node {
  public:
    static RingNode* create() { return createAutoreleased<RingNode>(); }
    bool init() override {
        if (!Node::init()) return false;
        // Bars 0 to 3 are the dark frame at z 0, bars 4 to 7 the bright one at z 1 above it;
        // surround() relies on this order.
        for (int i = 0; i < 8; ++i) {
            const Color4B colour = i < 4 ? Color4B(20, 20, 30, 230) : Color4B(255, 236, 90, 255);
            LayerColor* bar = LayerColor::create(colour, 1.f, 1.f);
            addChild(bar, i < 4 ? 0 : 1);
            m_bars.push_back(bar);
        }
        return true;
    }
    void update(float) override {
        if (follow) follow();
    }
    // Around `box` (in the parent's space).
    void surround(const Rect& box) {
        // The inset pushes a frame outwards, and its width grows back towards the box. The dark
        // bars cover 6 to 1 units outside the box and the bright ones 4 to 1, so a dark rim 2
        // units wide shows around the bright frame.
        auto frame = [&](int first, float inset, float width) {
            const float x0 = box.origin.x - kMargin - inset, y0 = box.origin.y - kMargin - inset;
            const float w = box.size.width + 2 * (kMargin + inset);
            const float h = box.size.height + 2 * (kMargin + inset);
            const Rect bars[4] = {{x0, y0, w, width},
                                  {x0, y0 + h - width, w, width},
                                  {x0, y0, width, h},
                                  {x0 + w - width, y0, width, h}};
            for (int i = 0; i < 4; ++i) {
                m_bars[first + i]->setPosition(bars[i].origin);
                m_bars[first + i]->setContentSize(bars[i].size);
            }
        };
        frame(0, kOuterWidth - kInnerWidth, kOuterWidth);
        frame(4, 0.f, kInnerWidth);
    }
    std::function<void()> follow;

  private:
    std::vector<LayerColor*> m_bars;
};

// Upright box around the node in world space. All four corners are compared because a turned or
// mirrored node can have any of them outermost: a 10 by 10 square turned by 45 degrees gives a box
// about 14.1 wide.
Rect worldBox(const Node* node) {
    const Size size = node->getContentSize();
    const Vec2 corners[4] = {node->convertToWorldSpace(Vec2(0, 0)),
                             node->convertToWorldSpace(Vec2(size.width, 0)),
                             node->convertToWorldSpace(Vec2(0, size.height)),
                             node->convertToWorldSpace(Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Vec2 centreOf(const Node* node) {
    const Rect box = worldBox(node);
    return Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

// A hidden node hides its whole subtree from the search. The visible area is tested against each
// button's centre alone, so a button half off the screen may still count, and children are
// searched even when their parent was left out.
void collectButtons(Node* node, const Rect& visible, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    if (canTapByKey(node)) {
        const Vec2 c = centreOf(node);
        if (visible.containsPoint(c)) out.push_back(node);
    }
    for (Node* child : node->getChildren()) collectButtons(child, visible, out);
}

bool isDirection(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::FocusUp ||
           key == Key::FocusDown;
}

// y grows upwards. Up and FocusUp share the default, so callers check isDirection() first.
Vec2 directionOf(Key key) {
    switch (key) {
        case Key::Left:
            return Vec2(-1, 0);
        case Key::Right:
            return Vec2(1, 0);
        case Key::FocusDown:
            return Vec2(0, -1);
        default:
            return Vec2(0, 1);
    }
}

}  // namespace

FocusRing::FocusRing(std::function<Node*()> runningScene)
    : m_runningScene(std::move(runningScene)) {}

FocusRing::~FocusRing() {
    if (m_installed) Stage::current()->getBackKeyDispatcher()->setFallback(nullptr);
    if (m_ring) {
        // The callback captures this object, and the ring node may live on if something else still
        // holds it.
        static_cast<RingNode*>(m_ring)->follow = nullptr;
        m_ring->removeFromParentAndCleanup(true);
        m_ring->release();
    }
    if (m_focused) m_focused->release();
}

void FocusRing::install() {
    m_installed = true;
    Stage::current()->getBackKeyDispatcher()->setFallback(
        [this](Key key, KeyPhase phase) { return onKey(key, phase); });
}

// Searches the scene's layers from the top and stops at the first that yields a button, so a popup
// with buttons keeps focus off those beneath it. The result reads like a page, from top to bottom
// and then left to right.
std::vector<Node*> FocusRing::candidates() const {
    std::vector<Node*> found;
    Node* scene = m_runningScene ? m_runningScene() : nullptr;
    if (!scene) return found;
    const Vec2 origin = Stage::current()->getVisibleOrigin();
    const Size size = Stage::current()->getVisibleSize();
    const Rect visible(origin.x, origin.y, size.width, size.height);
    const std::vector<Node*>& layers = scene->getChildren();
    // Children are kept in z order: the last drawn lies on top.
    for (auto it = layers.rbegin(); it != layers.rend() && found.empty(); ++it)
        if (*it != m_ring) collectButtons(*it, visible, found);
    std::stable_sort(found.begin(), found.end(), [](Node* a, Node* b) {
        const Vec2 ca = centreOf(a), cb = centreOf(b);
        if (std::fabs(ca.y - cb.y) > 1.f) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return found;
}

// Compares addresses only. That is sound because m_focused is retained, so its address cannot pass
// to a new node meanwhile.
Node* FocusRing::focused() const {
    if (!m_focused) return nullptr;
    const std::vector<Node*> now = candidates();
    return std::find(now.begin(), now.end(), m_focused) != now.end() ? m_focused : nullptr;
}

void FocusRing::focus(Node* button) {
    // Retain comes before release, so focusing the button already held cannot free it.
    if (button) button->retain();
    if (m_focused) m_focused->release();
    m_focused = button;
    placeRing();
}

void FocusRing::moveFocus(Vec2 direction) {
    const std::vector<Node*> all = candidates();
    if (all.empty()) return;
    // With nothing focused the direction is ignored and the first button in reading order is
    // taken.
    Node* current = focused();
    if (!current) {
        focus(all.front());
        return;
    }
    const Vec2 from = centreOf(current);
    // Nearest along the way, buttons off to the side counting as further: first among
    // those within 45 degrees of the way, else anywhere ahead.
    auto nearestAhead = [&](bool withinCone) -> Node* {
        Node* best = nullptr;
        float bestScore = 0.f;
        for (Node* button : all) {
            if (button == current) continue;
            const Vec2 d = centreOf(button) - from;
            const float along = d.x * direction.x + d.y * direction.y;
            const float across = std::fabs(d.x * direction.y - d.y * direction.x);
            if (along <= 1.f || (withinCone && across > along)) continue;
            // Going right, a button 100 ahead and 20 aside scores 140 and beats one 60 ahead and
            // 50 aside, which scores 160. One 30 ahead and 80 aside lies outside the cone and is
            // considered only in the second pass.
            const float score = along + 2.f * across;
            if (!best || score < bestScore) {
                best = button;
                bestScore = score;
            }
        }
        return best;
    };
    Node* best = nearestAhead(true);
    if (!best) best = nearestAhead(false);
    if (best) focus(best);
}

void FocusRing::placeRing() {
    Node* scene = m_runningScene ? m_runningScene() : nullptr;
    Node* button = focused();
    if (!button || !scene) {
        if (m_ring) m_ring->setVisible(false);
        // A button gone from the screen is not kept alive by the ring.
        if (m_focused) m_focused->release();
        m_focused = nullptr;
        return;
    }
    if (!m_ring) {
        RingNode* ring = RingNode::create();
        // This reference keeps the ring alive while it moves from one scene to another.
        ring->retain();
        ring->follow = [this] { placeRing(); };
        m_ring = ring;
    }
    if (m_ring->getParent() != scene) {
        m_ring->removeFromParentAndCleanup(false);
        scene->addChild(m_ring, kRingZOrder);
        m_ring->scheduleUpdate();
    }
    m_ring->setVisible(true);
    // World coordinates are used as the scene's own, which holds as long as the scene itself is
    // not moved or scaled.
    static_cast<RingNode*>(m_ring)->surround(worldBox(button));
}

// Acts on presses alone. Direction, Confirm and Fire presses return true even when there is no
// button to focus.
bool FocusRing::onKey(Key key, KeyPhase phase) {
    if (phase != KeyPhase::Pressed) return false;
    if (isDirection(key)) {
        moveFocus(directionOf(key));
        return true;
    }
    if (key == Key::Confirm || key == Key::Fire) {
        Node* button = focused();
        if (!button) {
            // The first press only brings up the ring; a second one taps.
            moveFocus(Vec2(0, 1));
            return true;
        }
        // The tap may remove the button or change the scene, so the button is held throughout and
        // the ring is placed anew afterwards.
        RefGuard keep(button);
        tapByKey(button);
        placeRing();
        return true;
    }
    return false;
}

}  // namespace gb
