#pragma once

#include "platform/dsound/direct_sound.h"
#include "platform/guid.h"
#include "platform/result.h"

namespace plat::dsound {

// The device object of the installed host.
Result directSoundCreate8(const Guid* device, DirectSound** out, void* outer);

}  // namespace plat::dsound
