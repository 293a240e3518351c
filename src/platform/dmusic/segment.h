#pragma once

#include <cstdint>
#include <memory>

#include "platform/dmusic/wave.h"
#include "platform/guid.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::dmusic {

class Performance;

// A wave segment: what a performance plays, and how often in a row.
class Segment : public RefCounted {
public:
    explicit Segment(std::shared_ptr<const Wave> wave) : wave_(std::move(wave)) {}

    virtual Result setRepeats(std::uint32_t repeats);
    // Wave segments take no parameters.
    virtual Result setParam(Guid type, std::uint32_t groupBits, std::uint32_t index, std::int32_t time, void* data);
    virtual Result download(Performance* performance);
    virtual Result unload(Performance* performance);

    std::uint32_t repeats() const { return repeats_; }
    const std::shared_ptr<const Wave>& wave() const { return wave_; }

private:
    const std::shared_ptr<const Wave> wave_;
    std::uint32_t repeats_ = 0;
};

}  // namespace plat::dmusic
