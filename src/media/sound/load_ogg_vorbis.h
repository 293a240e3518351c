#pragma once

#include <cstdint>
#include <memory>

#include "platform/win/types.h"

// Decodes a whole Ogg Vorbis file into a RIFF/WAVE image in memory.
// bytesPerSample is 1 (unsigned 8-bit, as WAVE stores it) or 2 (signed
// 16-bit). A file that does not open is reported in a message box owned by
// `owner`; every other failure is silent. On failure the image is null.
bool LoadOggVorbis(const char* path, int bytesPerSample, std::unique_ptr<std::uint8_t[]>& image,
                   std::uint32_t& size, plat::win::Window* owner);
