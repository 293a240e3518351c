#pragma once

#include "battle/bullets/barrage.h"

// The specials of every power level: every bullet of the firing a mine
// scattered around the fighter within the level's radius. It closes with
// the special sound once its end delay has run down.
class FiunaMineBarrage : public Barrage {
public:
    static constexpr float HEIGHT = 1.5f;

    // 0 when it fired; -1 for a barrage without its owner's pose.
    int fire(int arg) override;
    int update() override { return updateWithEndSound(); }

protected:
    explicit FiunaMineBarrage(int radius) : radius_(radius) {}

private:
    int radius_;
};
