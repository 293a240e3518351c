/*
 * Builds RIFF/WAVE files in memory as byte strings, from the inside out: format makes the 16-byte
 * body, chunk puts a name and a size in front of it, and riff wraps the joined chunks.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Little RIFF/WAVE images for the loader tests.
namespace wave_image {

inline void put32(std::string& s, std::uint32_t v)
{
    // Shifting writes the low byte first whatever the byte order of the host.
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void put16(std::string& s, std::uint32_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline std::string chunk(const std::string& id, const std::string& body)
{
    std::string s = id;
    put32(s, static_cast<std::uint32_t>(body.size()));
    s += body;
    // The pad byte keeps the next chunk on an even offset and is not counted: a 3-byte body stores
    // size 3 but takes up 4.
    if (body.size() % 2 != 0) s.push_back('\0');
    return s;
}

inline std::string format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    std::string f;
    const std::uint32_t align = channels * bits / 8u;
    put16(f, tag);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * align);
    put16(f, align);
    put16(f, bits);
    return f;
}

inline std::string riff(const std::string& chunks)
{
    std::string s = "RIFF";
    // The 4 is the WAVE tag; the eight bytes of RIFF and the size itself are not counted.
    put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
    return s + "WAVE" + chunks;
}

// 16-bit stereo at 44 100 Hz holding `pcm`.
inline std::string stereo16(const std::string& pcm) { return riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("data", pcm)); }

// Points into s, so the string must outlive the pointer and stay unchanged.
inline const std::uint8_t* bytes(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

}  // namespace wave_image
