#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Test sounds made on the spot: tones encoded with libvorbisenc, and the
// reference decoding of a file.

// Interleaved 16-bit samples of a sine tone, the same on every channel.
std::vector<std::int16_t> sineTone(double hertz, double seconds, int channels, long rate, double amplitude = 0.5);

// The bytes of an Ogg Vorbis file holding `samples`, as one logical stream
// with that serial number.
std::string encodeOggVorbis(const std::vector<std::int16_t>& samples, int channels, long rate,
                            std::uint32_t serial = 1);

// Every 16-bit little-endian PCM byte of a file from `seconds` on, as
// libvorbisfile decodes it.
std::vector<std::uint8_t> decodeOggFrom(const std::string& path, double seconds);

// Number of sign changes of one channel of interleaved 16-bit PCM bytes.
std::size_t zeroCrossings(const std::uint8_t* pcm, std::size_t frames, int channels);
