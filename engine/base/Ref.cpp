/*
 * Implements the reference count and the pool that holds references until it is drained. An object
 * deletes itself when its count reaches zero, so it must be created with new.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace gb {

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a destroyed object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a destroyed object");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects released at exit must still find it.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    // Duplicates are kept: an object added twice is released twice, so it needs two references to
    // give.
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Destructors run by the releases may add to the pool; swapping the list out first keeps
        // this loop's iterators valid, and the outer loop picks up the additions.
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace gb
