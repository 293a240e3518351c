#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture as stb_image loads it: rows from the top, RGBA bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};
Picture loadPicture(const std::string& path);

// A sound as libvorbisfile decodes it, 16-bit samples interleaved.
struct Sound {
    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    bool ok = false;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / static_cast<double>(rate) : 0.0; }
    // The first channel's value at a frame, as a fraction of full scale.
    double at(std::size_t frame) const { return samples[frame * static_cast<std::size_t>(channels)] / 32768.0; }
};
Sound loadSound(const std::string& path);

std::vector<std::uint8_t> readBytes(const std::string& path);
