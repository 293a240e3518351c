/*
 * Spells out the platform's identities as the constant names shown in the call log.
 */
#include "platform/fake/call_recorder.h"

namespace plat::fake {

std::string guidName(Guid guid)
{
    switch (guid) {
    case Guid::Null: return "GUID_NULL";
    case Guid::DirectMusicLoaderClass: return "CLSID_DirectMusicLoader";
    case Guid::DirectMusicPerformanceClass: return "CLSID_DirectMusicPerformance";
    case Guid::DirectMusicSegmentClass: return "CLSID_DirectMusicSegment";
    case Guid::DirectMusicLoader8: return "IID_IDirectMusicLoader8";
    case Guid::DirectMusicPerformance8: return "IID_IDirectMusicPerformance8";
    case Guid::DirectMusicSegment8: return "IID_IDirectMusicSegment8";
    case Guid::DirectSoundBuffer8: return "IID_IDirectSoundBuffer8";
    case Guid::DirectMusicAllTypes: return "GUID_DirectMusicAllTypes";
    case Guid::StandardMidiFile: return "GUID_StandardMIDIFile";
    }
    // Reached only by a value that matches no case. The switch has no default, so a compiler can
    // warn when a new Guid is not handled.
    return "?";
}

}  // namespace plat::fake
