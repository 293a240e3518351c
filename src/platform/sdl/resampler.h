#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plat::sdl {

// Stereo float frames at a source's own rate.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // Fewer than asked once the source has nothing more.
    virtual std::size_t pull(float* stereo, std::size_t frames) = 0;
};

// Hands out a source's frames at the mixer's rate, interpolating linearly
// between neighbours. At equal rates every frame passes unchanged.
class Resampler {
public:
    // The source is read this many frames at a time, ahead of the output.
    static constexpr std::size_t BLOCK_FRAMES = 64;

    void reset(std::uint32_t sourceRate, std::uint32_t outputRate);
    // Adds up to `frames` output frames into `mix`; fewer once the source
    // has run dry, after which finished() holds.
    std::size_t addInto(FrameSource& source, float* mix, std::size_t frames);
    bool finished() const { return finished_; }

private:
    bool fetch(FrameSource& source, float* frame);

    double step_ = 1.0;
    double phase_ = 0.0;
    float prev_[2] = {0, 0};
    float next_[2] = {0, 0};
    bool primed_ = false;
    bool drained_ = false;
    bool finished_ = false;
    std::array<float, 2 * BLOCK_FRAMES> block_{};
    std::size_t blockFrames_ = 0;
    std::size_t blockPos_ = 0;
};

}  // namespace plat::sdl
