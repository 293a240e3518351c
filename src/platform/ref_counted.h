#pragma once

#include <cstdint>

namespace plat {

// Objects the game counts references on: created with one reference, freed
// when the last one is released.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    std::uint32_t addRef() { return ++references_; }
    std::uint32_t release()
    {
        const std::uint32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }
    std::uint32_t references() const { return references_; }

protected:
    virtual ~RefCounted() = default;

private:
    std::uint32_t references_ = 1;
};

}  // namespace plat
