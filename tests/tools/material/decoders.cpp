/*
 * Decodes pictures, sounds and raw files into plain vectors. Failure comes back in the value: a 0
 * x 0 picture, a Sound whose ok is false, or no bytes.
 */
#include "decoders.h"

#include <stb_image.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <fstream>
#include <iterator>

Picture loadPicture(const std::string& path)
{
    Picture picture;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds.
    stbi_uc* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (data == nullptr) return {};
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

Sound loadSound(const std::string& path)
{
    Sound sound;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return sound;
    const vorbis_info* info = ov_info(&file, -1);
    sound.rate = info->rate;
    sound.channels = info->channels;
    char buffer[8192];
    int section = 0;
    long got = 0;
    // Little-endian, two-byte, signed samples. A call may fill only part of the buffer, so each
    // piece is appended.
    while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const std::size_t at = sound.samples.size();
        sound.samples.resize(at + static_cast<std::size_t>(got) / 2);
        std::memcpy(sound.samples.data() + at, buffer, static_cast<std::size_t>(got) / 2 * 2);
    }
    // ov_read gives 0 at the end and a negative value on an error, so a broken stream keeps its
    // samples but is not ok.
    sound.ok = got == 0;
    ov_clear(&file);
    return sound;
}

std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
