#pragma once

#include <algorithm>
#include <vector>

#include "media/graphics/initial_device_states.h"
#include "battle/billboard_quad.h"
#include "battle/effects/effect.h"
#include "fake_graphics.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "working_folder.h"

// A fake device, a camera and the draw list effects queue their quads on.
class EffectTest : public FakeGraphicsTest {
protected:
    EffectTest() : camera(device())
    {
        setInitialDeviceStates(graphics.get());
        camera.setLookAt(0, 0, -10, 0, 0, 0, 0, 1, 0);
    }

    // What the draw list holds, in pointer order: the list itself sorts by
    // camera distance.
    std::vector<const Object3D*> queued()
    {
        const auto order = drawList.drawingOrder();
        std::vector<const Object3D*> out(order.begin(), order.end());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The effect draws with the n quads given.
    void bindQuads(Effect& effect, BillboardQuad* quads, int n)
    {
        effect.bindModels(&drawList, n);
        for (int k = 0; k < n; ++k) effect.setModel(k, &quads[k]);
    }

    Camera camera;
    DrawList drawList{4096};
};
