/*
 * Resamples by moving a fractional position, phase_, between two neighbouring source frames, prev_
 * and next_. These and the partly used block last between calls, so a sound can be rendered in
 * pieces of any length. reset drops them all and must come before a new source is played.
 */
#include "platform/sdl/resampler.h"

namespace plat::sdl {

void Resampler::reset(std::uint32_t sourceRate, std::uint32_t outputRate)
{
    *this = Resampler{};
    // Source frames per output frame: 22050 Hz into 44100 Hz gives 0.5.
    step_ = static_cast<double>(sourceRate) / static_cast<double>(outputRate);
}

bool Resampler::fetch(FrameSource& source, float* frame)
{
    if (blockPos_ == blockFrames_) {
        blockFrames_ = source.pull(block_.data(), BLOCK_FRAMES);
        blockPos_ = 0;
        if (blockFrames_ == 0) return false;
    }
    frame[0] = block_[2 * blockPos_];
    frame[1] = block_[2 * blockPos_ + 1];
    ++blockPos_;
    return true;
}

std::size_t Resampler::addInto(FrameSource& source, float* mix, std::size_t frames)
{
    if (finished_) return 0;
    if (!primed_) {
        if (!fetch(source, prev_)) {
            finished_ = true;
            return 0;
        }
        // A one-frame source still sounds once, fading to silence.
        if (!fetch(source, next_)) {
            next_[0] = next_[1] = 0;
            drained_ = true;
        }
        primed_ = true;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        // A step above 1 can cross several source frames: 2.5 crosses two and leaves 0.5. Once the
        // source is drained, next_ is silence, so the last frame fades out and the following
        // crossing ends the sound.
        while (phase_ >= 1.0) {
            if (drained_) {
                finished_ = true;
                return i;
            }
            prev_[0] = next_[0];
            prev_[1] = next_[1];
            if (!fetch(source, next_)) {
                next_[0] = next_[1] = 0;
                drained_ = true;
            }
            phase_ -= 1.0;
        }
        const auto t = static_cast<float>(phase_);
        mix[2 * i] += prev_[0] + (next_[0] - prev_[0]) * t;
        mix[2 * i + 1] += prev_[1] + (next_[1] - prev_[1]) * t;
        phase_ += step_;
    }
    return frames;
}

}  // namespace plat::sdl
