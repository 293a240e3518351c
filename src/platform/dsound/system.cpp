/*
 * Makes DirectSound objects that share the StreamOutput given to the System, and refuses a request
 * for a specific device.
 */
#include "platform/dsound/system.h"

namespace plat::dsound {

Result System::directSoundCreate8(const Guid* device, DirectSound** out, void* outer)
{
    if (out == nullptr || outer != nullptr) return INVALID_CALL;
    // Refused before anything is made, so *out stays as it was.
    if (device != nullptr && *device != GUID_NULL) return NOT_AVAILABLE;
    *out = makeDirectSound();
    return OK;
}

DirectSound* System::makeDirectSound() { return new DirectSound(output_); }

}  // namespace plat::dsound
