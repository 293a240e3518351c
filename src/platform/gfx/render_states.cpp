/*
 * Reinterprets bits between float and integer without converting the value: 1.0f becomes
 * 0x3F800000.
 */
#include "platform/gfx/render_states.h"

#include <bit>

namespace plat::gfx {

std::uint32_t floatBits(float value) { return std::bit_cast<std::uint32_t>(value); }
float bitsFloat(std::uint32_t bits) { return std::bit_cast<float>(bits); }

}  // namespace plat::gfx
