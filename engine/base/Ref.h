#pragma once
// Reference counting for everything that lives in the scene graph.
//
// A new object starts with one reference, held by whoever called `new`. A
// `create()` function hands that reference to the autorelease pool, which drops
// it when the director drains the pool at the end of the frame: whoever wants
// to keep the object adds it to a parent or retains it before then.
#include <cstddef>
#include <vector>

namespace gb {

class Ref {
  public:
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

  protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

  private:
    unsigned int referenceCount_ = 1;
};

// Holds one reference to each object handed to it until drain().
class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every held reference, including objects autoreleased by the
    // destructors that run while draining.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

// Retains in the constructor and releases in the destructor: keeps an object
// alive across a callback that might drop the last other reference.
class RefGuard {
  public:
    explicit RefGuard(Ref* object) : object_(object) {
        if (object_) object_->retain();
    }
    ~RefGuard() {
        if (object_) object_->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

  private:
    Ref* object_;
};

// Builds T with new, runs init(), and returns it autoreleased; nullptr (and the
// object deleted) when init() fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace gb
