/*
 * Passes DirectSound creation on to the current host's sound system with the arguments unchanged.
 */
#include "platform/dsound/api.h"

#include "platform/dsound/system.h"
#include "platform/host.h"

namespace plat::dsound {

Result directSoundCreate8(const Guid* device, DirectSound** out, void* outer)
{
    return host().dsound().directSoundCreate8(device, out, outer);
}

}  // namespace plat::dsound
