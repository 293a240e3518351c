#pragma once

#include <cstdint>

#include "battle/bullets/barrage.h"

// Where one straight shot of a pattern starts and where it goes: `out`
// units from the fighter along its facing + `side` (negative: ahead),
// flying along its facing + `turn`.
struct ShotLane {
    float side;
    float out;
    float turn;
};

// A shot pattern of every power level: one straight bullet per lane, all at
// once, with one shot sound. It ends in the frame it was fired.
class LaneShotBarrage : public Barrage {
public:
    static constexpr float HEIGHT = 1.5f;
    static constexpr int SOUND_REPEATS = 3;

    // 0 when it fired; -1 for a barrage without its owner's pose.
    int fire(int arg) override;
    int update() override { return updateImmediateEnd(); }

protected:
    LaneShotBarrage(const ShotLane* lanes, std::uint32_t laneCount, std::uint32_t bulletKind, float speed)
        : lanes_(lanes), laneCount_(laneCount), bulletKind_(bulletKind), speed_(speed)
    {
    }

private:
    const ShotLane* lanes_;
    std::uint32_t laneCount_;
    std::uint32_t bulletKind_;
    float speed_;
};
