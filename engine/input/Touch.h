#pragma once
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace gb {

// One finger. Locations are design points, origin at the bottom left of the
// visible area, y up. The dispatcher owns touches; receivers may retain one.
class Touch : public Ref {
  public:
    Touch(int id, const Vec2& location)
        : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // The dispatcher moves the finger.
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace gb
