#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter/motion.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/x_model.h"
#include "platform/fake/temp_dir.h"
#include "x_model_files.h"

// A fighter's model with a clip of its own for every motion: motion m plays
// clip m, which starts at (m + 1) x 0.1 seconds, so the model's time shows
// which clip was chosen and whether it started again.
struct ClipModel {
    static constexpr double UNIT = 0.008;

    explicit ClipModel(plat::gfx::Device* device) : model(device)
    {
        clips.allocate(static_cast<int>(MOTION_COUNT), UNIT);
        for (std::uint32_t m = 0; m < MOTION_COUNT; ++m) {
            clips.startTimes[m] = start(m);
            clips.endTimes[m] = start(m) + 0.08;
            clips.playCounts[m] = 0;
        }
        // A frame that moves over 250 ticks (2 seconds): the animation every
        // clip is cut from.
        files.write("motions.x", xmodel::file(xmodel::frame("Clock", 0.0f) +
                                              xmodel::animationSet("Time", {{"Clock", {{0, {0, 0, 0}}, {250, {250, 0, 0}}}}})));
        EXPECT_EQ(model.load(files.file("motions.x").c_str(), nullptr, &clips), 0);
        table.allocate(MOTION_COUNT);
        for (std::uint32_t m = 0; m < MOTION_COUNT; ++m) {
            table.models[m] = &model;
            table.clips[m] = static_cast<int>(m);
        }
    }

    static double start(std::uint32_t motion) { return 0.1 * (motion + 1); }

    plat::fake::TempDir files;
    ClipRangeTable clips;
    XModel model;
    MotionTable table;
    ModelInstance instance{nullptr, nullptr, &table};
};
