#pragma once
#include <memory>

namespace engine {

// Base of everything a handle can point at. The life token dies with the
// object, which is how handles learn that their target is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> life_token() const { return life_; }

    // Marked for removal at the end of the frame (itself, or the object it is on): gone for the
    // game already, though its handles still reach it until then.
    virtual bool leaving() const { return false; }

private:
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace engine
