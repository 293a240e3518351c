#pragma once

#include <cstdint>

#include "battle/bullets/barrage.h"

// Where one straight shot of a pattern starts and where it goes: `out`
// units from the fighter along its facing + `side` (positive is behind a
// fighter, which moves along -facing), flying forward along its facing +
// `turn`.
struct ShotLane {
    float side;
    float out;
    float turn;
};

// The shots of a power level: one straight bullet per lane, all at once,
// with one shot sound. They end in the frame they were fired. The shots fly
// at SPEED unless the character's are faster.
class StraightShotBarrage : public Barrage {
public:
    static constexpr float HEIGHT = 1.5f;
    static constexpr float SPEED = 0.5f;
    static constexpr int SOUND_REPEATS = 3;

    // 0 when it fired; -1 for a barrage without its owner's pose.
    int fire(int arg) override;
    int update() override { return updateImmediateEnd(); }

protected:
    // Bullets of the kind take StraightBulletParams.
    StraightShotBarrage(std::uint32_t bulletKind, const ShotLane* lanes, std::uint32_t laneCount,
                        float speed = SPEED)
        : bulletKind_(bulletKind), lanes_(lanes), laneCount_(laneCount), speed_(speed)
    {
    }

private:
    std::uint32_t bulletKind_;
    const ShotLane* lanes_;
    std::uint32_t laneCount_;
    float speed_;
};
