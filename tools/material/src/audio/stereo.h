#pragma once

#include <vector>

namespace material {

inline constexpr int SAMPLE_RATE = 44100;

// A stereo signal, one float per channel per sample, full scale at +-1.
struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    explicit Stereo(std::size_t samples = 0) : left(samples, 0.0f), right(samples, 0.0f) {}
    std::size_t size() const { return left.size(); }
    // Adds a mono sound from sample `at`, placed by `pan` (-1 left, 1 right).
    void add(const std::vector<float>& mono, std::size_t at, float gain, float pan);
    // Scales so the loudest sample reaches `peak`.
    void normalize(float peak);
};

inline float seconds(std::size_t samples) { return static_cast<float>(samples) / static_cast<float>(SAMPLE_RATE); }
inline std::size_t samplesOf(float seconds) { return static_cast<std::size_t>(seconds * static_cast<float>(SAMPLE_RATE)); }

}  // namespace material
