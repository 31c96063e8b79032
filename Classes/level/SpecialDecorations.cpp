/*
 * Picks animations and particle effects for a special bubble from its state code and hangs them on
 * the centre of its sprite. decorateSpecialBubble checks the bubble and its sprite, then builds a
 * short-lived Decorator that remembers the sprite, its centre and whether the bubble is on the
 * board. The case for the state then asks it for the pieces wanted. Codes without a case get
 * nothing.
 */
#include "level/SpecialDecorations.h"

#include "board/BubbleCodes.h"
#include "level/BubbleEffects.h"
#include "level/NodeTags.h"
#include "level/bubble.h"
#include "engine/animation/Armature.h"
#include "engine/sprites/Sprite.h"

namespace {

class Decorator {
  public:
    // Reads the phase once, so it must be set before decorating; a later change neither adds nor
    // removes a trail.
    explicit Decorator(bubble* b)
        : m_sprite(b->m_sprite), m_onBoard(b->m_phase == BubblePhase::OnBoard) {
        const gb::Size size = m_sprite->getContentSize();
        m_centre = gb::Vec2{size.width / 2, size.height / 2};
    }

    void animation(const char* armature, const char* movement) {
        gb::Armature* node = gb::Armature::create(armature);
        // An armature that cannot be created is skipped and the rest of the decoration still goes
        // on.
        if (!node) return;
        node->getAnimation()->play(movement);
        addEffectAt(m_sprite, node, m_centre);
    }

    // A bubble resting on the board trails nothing.
    void particles(const char* file, int tag, int z = 0) {
        if (m_onBoard) return;
        gb::Node* node = createParticleEffect(file);
        if (!node) return;
        node->setTag(tag);
        addEffectAt(m_sprite, node, m_centre, z);
    }

    bool onBoard() const { return m_onBoard; }

  private:
    gb::Sprite* m_sprite;
    bool m_onBoard;
    gb::Vec2 m_centre;
};

}  // namespace

void decorateSpecialBubble(bubble* b) {
    if (!b || !b->m_sprite) return;
    Decorator decorate(b);
    switch (b->state) {
        case BUBBLE_SUPER:
        case BUBBLE_SIX_COLOUR:
            decorate.particles("res/effect_bubble/jineng/jineng.plist", kPropParticleTag);
            decorate.particles("res/effect_bubble/boom/boom.plist", kPropParticleTag);
            break;
        case BUBBLE_BOMB:
            decorate.animation("red", "fire");
            decorate.animation("redball", "redball");
            decorate.particles("res/effect_bubble/Fire/Fire.plist", kSkillParticleTag, -1);
            break;
        case BUBBLE_ROW:
            // The row bubble has no particles; its phase picks between two movements of one
            // armature instead.
            decorate.animation("blue",
                               decorate.onBoard() ? "electrification_2" : "electrification");
            break;
        case BUBBLE_COLUMN:
            decorate.animation("purple", "ice");
            decorate.animation("greenball", "greenball");
            decorate.particles("res/effect_bubble/Snow/Snow.plist", kSkillParticleTag, -1);
            break;
        case BUBBLE_WHIRLWIND:
            decorate.animation("yellow", "whirlwind");
            decorate.animation("yellowball", "yellowball");
            decorate.particles("res/effect_bubble/paopao03/paopao03.plist", kSkillParticleTag, -1);
            break;
        default:
            break;
    }
}
