/*
 * Joins a bubble's game state to a sprite on screen and a Box2D body. addB2Body makes the body
 * from phase, state and position, addB2Joint springs it to the static position, and update copies
 * the body's position to the sprite. A change of colour swaps the sprite, while the burst and fall
 * animations remove the body first and leave the sprite to an action sequence that removes it.
 * Those sequences call static methods that take a node, so they do not need the bubble to live on.
 * Static hooks, tested before use, link the bubbles to the level.
 */
#include "level/bubble.h"
#include "level/NodeTags.h"

#include <cfloat>
#include <cstdlib>

#include "level/BubbleEffects.h"
#include "level/BubbleWorld.h"
#include "level/SkillBursts.h"
#include "profile/GameConfig.h"
#include "engine/actions/Actions.h"
#include "level/BubbleSprites.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "common/kbUtil.h"

namespace {

gb::Vec2 centreOf(gb::Node* node) {
    const gb::Size size = node->getContentSize();
    return gb::Vec2{size.width / 2, size.height / 2};
}

// Holds a score on a sprite until the fall reaches the floor.
class ScoreValue : public gb::Ref {
  public:
    explicit ScoreValue(int value) : value(value) {}
    int value;
};

}  // namespace

bubble::bubble() = default;
bubble::~bubble() = default;

// One set of hooks for every bubble, created on the first call, so static callbacks reach it
// without a bubble.
BubbleHooks& bubble::hooks() {
    static BubbleHooks s_hooks;
    return s_hooks;
}

float bubble::randomUnit() {
    // lrand48 gives 0 to 2^31 - 1, which is scaled to 0..2 and shifted to about -1..1; 2^30 comes
    // out as 0.
    return static_cast<float>(lrand48()) / 2147483648.f * 2.f - 1.f;
}

void bubble::addSprite(gb::Sprite* sprite) {
    if (m_sprite && m_sprite != sprite) m_sprite->removeFromParentAndCleanup(true);
    m_sprite = sprite;
    if (m_sprite) m_sprite->setPosition(m_position);
}

void bubble::removeSprite() {
    if (!m_sprite) return;
    m_sprite->removeFromParentAndCleanup(true);
    m_sprite = nullptr;
}

// Moves the position and the sprite but not the body; while a body exists, the next update
// overwrites both from it.
void bubble::setBubbleToStaticPosition() {
    if (!m_sprite) return;
    m_position = m_staticPosition;
    m_sprite->setPosition(m_position);
}

void bubble::update(float) {
    if (m_body) {
        const b2Vec2 p = m_body->GetPosition();
        // Undoes the scaling of addB2Body, which multiplies points by PIXEL_METER_RADIO to get
        // Box2D lengths.
        m_position = gb::Vec2{p.x / PIXEL_METER_RADIO, p.y / PIXEL_METER_RADIO};
    }
    if (m_sprite) m_sprite->setPosition(m_position);
}

float bubble::configuredRadius() {
    const GameConfig* config = GameConfig::getInst();
    return config ? config->getBubbleRadius() : 0.f;
}

// Reads phase, state and position once, so a change of phase or state needs another call to reach
// the physics. The old body takes its joint with it; a bubble that should stay on its spring needs
// addB2Joint again.
void bubble::addB2Body(bool isSensor) {
    // A rebuilt body stays in its layer's world; only a first one goes where
    // the newest layer makes its bodies.
    b2World* world = m_body ? m_body->GetWorld() : gWorld;
    removeB2Body();
    if (!world) return;
    const bool flying = m_phase == BubblePhase::Flying || m_phase == BubblePhase::Bonus;
    // A shot flies a little smaller than it sits, so it slips into gaps.
    const float radius = flying ? configuredRadius() - 3.f : configuredRadius();
    if (radius <= 0.f) {
        gb::log("addB2Body: bubble radius %.1f is unusable, no body made", radius);
        return;
    }
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(m_position.x * PIXEL_METER_RADIO, m_position.y * PIXEL_METER_RADIO);
    def.angle = 0.f;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.bullet = false;
    def.fixedRotation = false;
    def.gravityScale = 1.f;
    def.linearDamping = flying ? 0.f : 10.f;
    def.angularDamping = flying ? 0.f : 10.f;
    // The body keeps a raw pointer to the bubble, so it has to leave the world before the bubble
    // is deleted.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = world->CreateBody(&def);

    // CreateFixture copies the shape, so a local circle is enough.
    b2CircleShape circle;
    circle.m_radius = radius * PIXEL_METER_RADIO;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.friction = 0.f;
    fd.restitution = flying ? 1.f : 0.4f;
    // A flying shot bounces at any speed; a slow wall touch would otherwise stick.
    if (flying) fd.restitutionThreshold = 0.f;
    fd.density = flying ? 0.65f : 7.5f;
    // Sensors report contacts but are not pushed apart; water and super bubbles are sensors
    // whatever the caller asks.
    fd.isSensor = isSensor || state == BUBBLE_WATER || state == BUBBLE_SUPER;
    fd.filter.categoryBits = 1;
    fd.filter.maskBits = 0xFFFF;
    // Box2D never lets fixtures sharing a negative group collide, so whirlwinds pass through each
    // other; 0 leaves the decision to the masks.
    fd.filter.groupIndex = state == BUBBLE_WHIRLWIND ? -1 : 0;
    m_body->CreateFixture(&fd);
}

void bubble::addB2Joint(b2Body* anchor) {
    removeB2Joint();
    if (!m_body || !anchor) return;
    b2World* world = m_body->GetWorld();
    if (anchor->GetWorld() != world) {
        gb::log("addB2Joint: the anchor lives in another world, no spring made");
        return;
    }
    m_body->SetLinearVelocity(b2Vec2(0.f, 0.f));
    constexpr float kSpringLength = 0.01f;
    const b2Vec2 home(m_staticPosition.x * PIXEL_METER_RADIO,
                      m_staticPosition.y * PIXEL_METER_RADIO);
    // Box2D keeps a soft distance joint at least b2_linearSlop long, and a body
    // lying exactly on its anchor gives the joint no direction to push: it never
    // counts as settled, so neither it nor any bubble touching it would ever
    // sleep. Starting it at the spring's length (0.2 points off) avoids that.
    if (b2Distance(m_body->GetWorldCenter(), home) < b2_linearSlop) {
        m_body->SetTransform(home - b2Vec2(0.f, kSpringLength), m_body->GetAngle());
    }
    b2DistanceJointDef def;
    def.bodyA = anchor;
    def.bodyB = m_body;
    // The static position in the anchor's own frame, so the spring pulls there wherever the
    // anchor's origin lies.
    def.localAnchorA = anchor->GetLocalPoint(home);
    def.localAnchorB = m_body->GetLocalCenter();
    def.length = kSpringLength;
    // 5 Hz with a damping ratio of 0.95, just under critical, so the bubble returns quickly and
    // barely overshoots. The stiffness is worked out from the masses of both bodies, so the
    // fixture must exist by now.
    b2LinearStiffness(def.stiffness, def.damping, 5.f, 0.95f, anchor, m_body);
    // A soft spring: free to stretch both ways, pulled back towards its length.
    def.minLength = 0.f;
    def.maxLength = FLT_MAX;
    def.collideConnected = true;
    m_joint = static_cast<b2DistanceJoint*>(world->CreateJoint(&def));
}

// Body and joint go through the world they live in: with two level layers
// alive the global world is the newer one's.
void bubble::removeB2Joint() {
    if (!m_joint) return;
    m_joint->GetBodyB()->GetWorld()->DestroyJoint(m_joint);
    m_joint = nullptr;
}

void bubble::removeB2Body() {
    // Box2D destroys a body's joints along with it, which would leave m_joint pointing at freed
    // memory; hence the joint goes first.
    removeB2Joint();
    if (!m_body) return;
    m_body->GetWorld()->DestroyBody(m_body);
    m_body = nullptr;
}

void bubble::setB2BodyAwakeActive(bool awake, bool active) {
    if (!m_body) return;
    if (!awake) {
        // SetAwake(false) also clears the sleep time, velocities, force and torque.
        m_body->SetAwake(false);
    } else if (!m_body->IsAwake()) {
        m_body->SetAwake(true);  // resets the sleep time
    }
    // Disabling takes the body out of collision and simulation but keeps it and its joint for
    // later.
    m_body->SetEnabled(active);
}

void bubble::changeBubble(int code, float delay, gb::Node* parent, b2Body* anchor) {
    if (!m_sprite && state != 0) return;
    showRecolour(recolourTo(code), delay, parent, anchor);
}

// Expects `state` to hold the new code already and compares it with oldCode. From 3 to 0 the place
// is emptied, from 0 to 3 a body and a spring are made, from 3 to 5 only the sprite changes.
void bubble::showRecolour(int oldCode, float delay, gb::Node* parent, b2Body* anchor) {
    if (!m_sprite && oldCode != 0) return;
    playHitEffect();
    if (state == oldCode) return;
    if (state == 0) {
        removeB2Body();
        removeSprite();
        return;
    }
    if (m_sprite) {
        // The old sprite stays visible for the delay while the new one waits hidden, so the change
        // leaves no gap. Dropping the pointer afterwards leaves the old sprite to this action.
        m_sprite->runAction(
            gb::Sequence::create(gb::DelayTime::create(delay), gb::RemoveSelf::create(), nullptr));
        m_sprite = nullptr;
    }
    gb::Sprite* sprite = createBubbleSprite(state);
    m_sprite = sprite;
    if (oldCode == 0) {
        m_position = m_staticPosition;
        // Body before joint, since addB2Joint makes no spring without a body.
        addB2Body(false);
        addB2Joint(anchor);
    }
    update(0.f);
    sprite->setVisible(false);
    sprite->setScale(0.5f);
    sprite->runAction(gb::Sequence::create(gb::DelayTime::create(delay), gb::Show::create(),
                                           gb::CallFunc::create([] { playChangeColorSound(); }),
                                           gb::ScaleTo::create(0.2f, 1.f), nullptr));
    if (parent) parent->addChild(sprite, -5);
}

void bubble::playHitEffect() {
    if (!m_sprite) return;
    addEffectAt(m_sprite, createHitEffect(), centreOf(m_sprite));
}

void bubble::playUnlockAction(float delay) {
    if (!m_sprite) return;
    // Clears whatever hangs on the sprite at the moment the chips appear; the sprite itself stays.
    m_sprite->runAction(gb::Sequence::create(gb::DelayTime::create(delay),
                                             gb::CallFuncN::create(&bubble::removeChild), nullptr));
    gb::Node* parent = m_sprite->getParent();
    if (!parent) return;
    for (const char* name : {"lock_chip0.png", "lock_chip1.png", "lock_chip2.png"}) {
        gb::Sprite* chip = createFrameSprite(name);
        chip->setPosition(m_sprite->getPosition());
        chip->setVisible(false);
        parent->addChild(chip, m_sprite->getLocalZOrder());
        chip->runAction(
            gb::Sequence::create(gb::DelayTime::create(delay), gb::Show::create(), nullptr));
        playUnlock(chip, delay);
    }
}

void bubble::playUnlock(gb::Sprite* chip, float delay) {
    if (!chip) return;
    const float dy = randomUnit() * 100.f;
    const float dx = randomUnit() * 100.f;
    // Up to 100 points each way; the chip flies there in 0.3 seconds, then drops 200 points while
    // fading for another 0.3.
    const gb::Vec2 target = m_position + gb::Vec2{dx, dy};
    chip->runAction(gb::RotateBy::create(0.5f, 360.f));
    chip->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::EaseOut::create(gb::MoveTo::create(0.3f, target), 1.2f),
        gb::Spawn::create(gb::EaseIn::create(gb::MoveBy::create(0.3f, gb::Vec2{0.f, -200.f}), 2.f),
                          gb::FadeOut::create(0.3f), nullptr),
        gb::RemoveSelf::create(), nullptr));
}

void bubble::playDownAction(float delay, gb::Vec2 target) {
    // The body goes even without a sprite: the caller deletes the bubble next,
    // and a body left in the world would point at a freed bubble.
    removeB2Body();
    if (!m_sprite) return;
    m_sprite->stopAllActions();
    const gb::Vec2 up = m_position + gb::Vec2{0.f, 25.f};
    // A target that is not lower gives a fall of 0 seconds. Otherwise the speed is 270 to 330
    // points a second, so 300 points take about one second.
    float fallTime = 0.f;
    if (m_position.y - target.y > 0.f) {
        fallTime = m_position.distance(target) / (300.f + 30.f * randomUnit());
    }
    m_sprite->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::EaseOut::create(gb::MoveTo::create(0.2f, up), 2.f),
        gb::EaseIn::create(gb::MoveTo::create(fallTime, target), 2.f),
        gb::CallFunc::create([] { playEraseSound(); }),
        framesStep(kbUtil::animationWithFrame("star_0_", 6, 0.1f)), gb::RemoveSelf::create(),
        nullptr));
}

void bubble::playSeparateAction(float delay, int score, bool first) {
    removeB2Body();
    if (!m_sprite) return;
    m_sprite->stopAllActions();
    // The score rides on the sprite, because the landing comes later and showScore gets only the
    // node. release() gives back the reference from new, leaving the sprite as the holder.
    auto* value = new ScoreValue(score);
    m_sprite->setUserObject(value);
    value->release();
    const float dy = randomUnit() * 30.f;
    const float dx = randomUnit() * 30.f;
    const gb::Vec2 jump = m_position + gb::Vec2{dx, dy};
    const gb::Vec2 floor{jump.x, 100.f};
    // Depends on the height alone: from 600 the fall takes 0.9 seconds, from 200 it takes 0.3.
    const float fallTime = m_position.y / 200.f * 0.3f;
    auto landing =
        first ? gb::Spawn::create(gb::CallFuncN::create(&bubble::removeChild),
                                  gb::CallFuncN::create(&bubble::playSeparateSound), nullptr)
              : gb::Spawn::create(gb::CallFuncN::create(&bubble::removeChild), nullptr);
    // Particles and score read the node's position on the floor, and the particles need its
    // parent, so both come before the removal.
    m_sprite->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::EaseOut::create(gb::MoveTo::create(0.15f, jump), 2.f),
        gb::EaseIn::create(gb::MoveTo::create(fallTime, floor), 2.f), landing,
        gb::CallFuncN::create(&bubble::addDropParticle), gb::CallFuncN::create(&bubble::showScore),
        gb::Hide::create(), gb::DelayTime::create(0.6f), gb::RemoveSelf::create(), nullptr));
}

void bubble::playEraseAnim(float delay, bool withSound) {
    playBurstAs(m_filterType, delay, withSound);
}

// `kind` may differ from the bubble's own m_filterType, which playEraseAnim passes. The switch
// picks the effect and perhaps a sound, skill kinds replace `delay` with the length their effect
// returns, and one sequence then removes the sprite. The body goes even when there is no sprite.
void bubble::playBurstAs(int kind, float delay, bool withSound) {
    removeB2Body();
    if (!m_sprite) return;
    m_sprite->stopAllActions();
    gb::Node* parent = m_sprite->getParent();
    const gb::Vec2 here = m_sprite->getPosition();
    if (m_eraseMark == 12 && parent) {
        addEffectAt(parent, createParticleEffect("res/effect_skill/huojian/huojian01.plist"), here);
        addEffectAt(parent, createParticleEffect("res/effect_skill/huojian/huojian02.plist"), here);
    }

    // The first step of the sprite's sequence, if any: the sound of the kind.
    gb::FiniteTimeAction* soundAction = nullptr;
    auto sound = [&](void (*play)()) { soundAction = gb::CallFunc::create(play); };
    // The sprite changes to the frame of code 0, loses its decorations and stays for the length of
    // the skill effect.
    auto becomeSkill = [&](float length) {
        m_sprite->setSpriteFrame(bubbleFrameName(0));
        m_sprite->removeAllChildren();
        delay = length;
    };
    // Skills start from the bubble's static position, not from where its spring has let it drift.
    const gb::Vec2 home = m_staticPosition;
    switch (kind) {
        case FILTER_BOMB:
            sound(&bubble::playBombSound);
            becomeSkill(skillRed(home.x, home.y, parent));
            break;
        case FILTER_ROW: {
            sound(&bubble::playElectrcitySound);
            const float halfWidth = gb::Director::getInstance()->getWinSize().width / 2;
            becomeSkill(skillBlue(halfWidth, home.y, parent));
            break;
        }
        case FILTER_COLUMN:
            becomeSkill(skillGreen(home.x, home.y, parent));
            break;
        case FILTER_WHIRLWIND:
            // Only the first whirlwind of a shot is heard.
            if (!hooks().whirlwindBursts || hooks().whirlwindBursts())
                sound(&bubble::playWindSound);
            becomeSkill(skillYellow(home.x, home.y, parent));
            break;
        case FILTER_CHAIN:
            addEffectAt(m_sprite, createParticleEffect("res/effect_skill/jiesuo/jiesuo.plist"),
                        centreOf(m_sprite));
            break;
        case FILTER_REDUCE_MOVES:
        case FILTER_ADD_MOVES:
        case FILTER_ADD_ENERGY:
        case FILTER_DRAIN:
            addEffectAt(m_sprite, createParticleEffect("res/effect_bubble/PP/PP.plist"),
                        centreOf(m_sprite));
            break;
        case FILTER_DEATH:
            addEffectAt(m_sprite, createParticleEffect("res/effect_bubble/siwang/siwang.plist"),
                        centreOf(m_sprite));
            addEffectAt(m_sprite, createParticleEffect("res/effect_bubble/siwang02/siwang02.plist"),
                        centreOf(m_sprite));
            break;
        default:
            if (parent) addEffectAt(parent, createHitEffect(), here);
            if (withSound) soundAction = gb::CallFuncN::create(&bubble::playSeparateSound);
            break;
    }

    // Placed after the switch so that it also overrides a skill's length: the sprite of a shot is
    // removed without waiting.
    if (m_isShot) delay = 0.f;
    std::vector<gb::FiniteTimeAction*> steps;
    if (soundAction) steps.push_back(soundAction);
    steps.push_back(gb::DelayTime::create(delay));
    steps.push_back(gb::CallFuncN::create(&bubble::removeChild));
    steps.push_back(gb::RemoveSelf::create());
    m_sprite->runAction(gb::Sequence::create(steps));
    // For a wait of over half a second the sprite is put back on its static position; with a
    // shorter one it ends where it was.
    if (delay > 0.5f) m_sprite->setPosition(m_staticPosition);

    // Comes last, so the hook sees a bubble without a body whose sprite already runs its removal.
    if (hooks().burstStarted) hooks().burstStarted(*this, kind);
}

void bubble::playAnimEnd(gb::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void bubble::removeChild(gb::Node* node) {
    if (node) node->removeAllChildren();
}

void bubble::showScore(gb::Node* node) {
    if (!node || !hooks().fallLanded) return;
    // A sprite without a ScoreValue is passed over, so points are reported only for falls that
    // playSeparateAction set up.
    auto* value = dynamic_cast<ScoreValue*>(node->getUserObject());
    if (!value) return;
    hooks().fallLanded(value->value, node->getPosition());
}

void bubble::addDropParticle(gb::Node* node) {
    if (!node || !node->getParent()) return;
    addEffectAt(node->getParent(), createHitEffect(), node->getPosition());
}

void bubble::playChangeColorSound() {
    playGameEffect("res/music/changecolour.ogg");
}
void bubble::playBlast_destroySound() {
    SkillBursts::blastSound();
}
void bubble::playWindSound() {
    playGameEffect("res/music/ogg/cold_air.ogg");
}
void bubble::playElectrcitySound() {
    playGameEffect("res/music/ogg/electricity.ogg");
}
void bubble::playBombSound() {
    playGameEffect("res/music/ogg/booster_boom.ogg");
}
void bubble::playEraseSound() {
    playGameEffect("res/music/ogg/PopBurst.ogg");
}
void bubble::playIceBreakSound() {
    SkillBursts::iceBreakSound();
}

void bubble::playSeparateSound(gb::Node* node) {
    // The end-of-level bonus keeps the board quiet except for its own bubbles.
    const bool bonusRunning = hooks().boardIsQuiet && hooks().boardIsQuiet();
    if (bonusRunning && !(node && node->getTag() == kSoundingBonusTag)) return;
    playGameEffect("res/music/ogg/Blockdown.ogg");
}

SkillBurstArt bubble::burstArt() {
    SkillBurstArt art;
    art.radius = configuredRadius();
    art.rowHeight = hooks().rowHeight ? hooks().rowHeight() : 0.f;
    art.bombBlast = hooks().bombBlast ? hooks().bombBlast() : nullptr;
    return art;
}

// Like the other skill methods that return a float, gives the length that playBurstAs uses as the
// sprite's delay.
float bubble::skillRed(float x, float y, gb::Node* parent) {
    return SkillBursts::bomb(x, y, parent, burstArt());
}
// Of the four skills started by playBurstAs, this is the one that needs no burstArt.
float bubble::skillBlue(float x, float y, gb::Node* parent) {
    return SkillBursts::lightning(x, y, parent);
}
float bubble::skillGreen(float x, float y, gb::Node* parent) {
    return SkillBursts::ice(x, y, parent, burstArt());
}
void bubble::skillGreenDown(float x, float y, gb::Node* parent, int i) {
    SkillBursts::iceStep(x, y, parent, i, burstArt());
}
float bubble::skillYellow(float x, float y, gb::Node* parent) {
    return SkillBursts::whirlwind(x, y, parent, burstArt());
}
void bubble::greenSkillEffects(gb::Node* node) {
    SkillBursts::iceShards(node, burstArt());
}
void bubble::greenSkillEffects2(float x, float y, gb::Node* parent) {
    SkillBursts::iceShardsAt(x, y, parent);
}
void bubble::yellowSkillEffects(gb::Node* node) {
    SkillBursts::whirlwindStones(node);
}
void bubble::buleSkillEffects(gb::Node* node) {
    SkillBursts::lightningSparks(node);
}
