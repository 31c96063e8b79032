/*
 * Connects a node to the touch and back key dispatchers for as long as it is on stage. The setters
 * store the wish and act on the dispatchers only while the layer runs; onEnter() applies what was
 * stored and onExit() withdraws it. LayerColor adds a size, a colour and one untextured quad to
 * this.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace gb {

Layer::Layer() = default;

Layer::~Layer() {
    unregisterTouch();
    unregisterBackKey();
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    // The position names the bottom-left corner, while scale and rotation still work about the
    // centre. A 200 by 100 layer at the origin, scaled by 0.5, covers x from 50 to 150 and not 0
    // to 100.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Stage::current()->getVisibleSize());
    return true;
}

void Layer::registerTouch() {
    TouchDispatcher* dispatcher = Stage::current()->getTouchDispatcher();
    if (touchMode_ == TouchMode::OneByOne) {
        dispatcher->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    } else {
        dispatcher->addStandardDelegate(this, touchPriority_);
    }
}

void Layer::unregisterTouch() {
    Stage::current()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::registerBackKey() {
    Stage::current()->getBackKeyDispatcher()->addDelegate(this);
}

void Layer::unregisterBackKey() {
    Stage::current()->getBackKeyDispatcher()->removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Off stage the flag alone is enough, because onEnter() reads it.
    if (!isRunning()) return;
    if (enabled) {
        registerTouch();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    if (touchEnabled_ && isRunning()) registerTouch();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (touchEnabled_ && isRunning()) registerTouch();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    if (touchEnabled_ && isRunning()) registerTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerBackKey();
    } else {
        unregisterBackKey();
    }
}

bool Layer::isVisibleOnScreen() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool Layer::canReceiveTouches() const {
    // Visibility is asked for at the time of the call, so hiding an ancestor needs no change to
    // the registration.
    return isRunning() && isVisibleOnScreen();
}
bool Layer::canReceiveBackKey() const {
    return isRunning() && isVisibleOnScreen();
}

void Layer::onEnter() {
    // The layer registers before Node::onEnter() enters its children, so it reaches the
    // dispatchers ahead of layers below it.
    if (touchEnabled_) registerTouch();
    if (keypadEnabled_) registerBackKey();
    Node::onEnter();
}

void Layer::onExit() {
    // Both are withdrawn whatever the flags say; the flags themselves stay, so the next onEnter()
    // registers again.
    unregisterTouch();
    unregisterBackKey();
    Node::onExit();
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // The size from Layer::init() stays only if neither value is positive; otherwise both are
    // taken as given, so 50 and 0 make a layer 50 wide and 0 high.
    if (width > 0.f || height > 0.f) setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& world) {
    // The displayed values include what the parents pass down, so a layer faded out by its parent
    // skips the quad.
    const uint8_t alpha = getDisplayedOpacity();
    if (!renderer || alpha == 0) return;
    const Color3B c = getDisplayedColor();
    const Color4B color(c, alpha);
    const Size& size = getContentSize();
    // Corners run from bottom left to bottom right, top right and top left; the second texture
    // coordinate is 1 at the bottom because it counts downwards.
    const QuadVertex corners[4] = {
        {world.apply(Vec2(0.f, 0.f)), Vec2(0.f, 1.f), color},
        {world.apply(Vec2(size.width, 0.f)), Vec2(1.f, 1.f), color},
        {world.apply(Vec2(size.width, size.height)), Vec2(1.f, 0.f), color},
        {world.apply(Vec2(0.f, size.height)), Vec2(0.f, 0.f), color},
    };
    renderer->drawQuad(nullptr, corners, BlendMode::Normal);
}

}  // namespace gb
