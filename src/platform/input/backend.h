#pragma once

#include <cstdint>

#include "platform/result.h"

namespace plat::win { struct Instance; }

namespace plat::input {

class DirectInput;

// What a host's back end provides: the root input object.
class Backend {
public:
    virtual ~Backend() = default;
    virtual Result directInput8Create(win::Instance* instance, std::uint32_t version, DirectInput** out) = 0;
};

// Makes the input system through the installed host. The version must be
// DIRECTINPUT_VERSION; *out is null on failure.
Result directInput8Create(win::Instance* instance, std::uint32_t version, DirectInput** out);

// The argument checks every back end applies first.
Result checkCreateArguments(const win::Instance* instance, std::uint32_t version, DirectInput** out);

}  // namespace plat::input
