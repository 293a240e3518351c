/*
 * Hands creation of the input system to the host's back end and offers the argument check that
 * goes with it.
 */
#include "platform/host.h"
#include "platform/input/backend.h"
#include "platform/input/constants.h"

namespace plat::input {

Result directInput8Create(win::Instance* instance, std::uint32_t version, DirectInput** out)
{
    return host().input().directInput8Create(instance, version, out);
}

Result checkCreateArguments(const win::Instance* instance, std::uint32_t version, DirectInput** out)
{
    if (out == nullptr) return INVALID_CALL;
    *out = nullptr;
    // *out is already null here, so a refused call leaves no stale pointer behind.
    if (instance == nullptr || version != DIRECTINPUT_VERSION) return INVALID_CALL;
    return OK;
}

}  // namespace plat::input
