#pragma once
// Shakes its target around its start position, more strongly as it goes on,
// and puts it back when it ends.
#include "engine/actions/Action.h"
#include "engine/base/Types.h"

class ShakeAction : public gb::ActionInterval {
  public:
    static ShakeAction* create(float duration, float strength, float interval);
    static ShakeAction* createWithStrength(float duration, float strengthX, float strengthY,
                                           float interval);

    void startWithTarget(gb::Node* target) override;
    void update(float progress) override;
    void stop() override;

  protected:
    bool initWithStrength(float duration, float strengthX, float strengthY, float interval);

    float m_strengthX = 0;
    float m_strengthY = 0;
    float m_interval = 0;
    float m_accumulator = 0;
    gb::Vec2 m_startPosition;
};
