/*
 * Lets the Vorbis decoder read an already opened C file through four callbacks.
 */
#include "media/sound/vorbis_file.h"

#include <sys/types.h>

namespace {

std::size_t readFile(void* out, std::size_t size, std::size_t count, void* file)
{
    return std::fread(out, size, count, static_cast<std::FILE*>(file));
}

int seekFile(void* file, ogg_int64_t offset, int whence)
{
    return fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), whence);
}

int closeFile(void* file) { return std::fclose(static_cast<std::FILE*>(file)); }

long tellFile(void* file) { return static_cast<long>(ftello(static_cast<std::FILE*>(file))); }

}  // namespace

int openOggVorbis(std::FILE* file, OggVorbis_File* vf)
{
    // Passing a seek callback lets the decoder find a stream's length and jump to a time, which
    // the loader and the music loop rely on.
    const ov_callbacks callbacks{readFile, seekFile, closeFile, tellFile};
    return ov_open_callbacks(file, vf, nullptr, 0, callbacks);
}
