#pragma once

#include <cstdio>

// Their static callbacks would go unused in every file that includes this.
#ifndef OV_EXCLUDE_STATIC_CALLBACKS
#define OV_EXCLUDE_STATIC_CALLBACKS
#endif
#include <vorbis/vorbisfile.h>

// ov_open over a file the game opened itself through plat::fs. On success
// the Ogg Vorbis file owns it and ov_clear closes it; on failure the caller
// still has to close it.
int openOggVorbis(std::FILE* file, OggVorbis_File* vf);
