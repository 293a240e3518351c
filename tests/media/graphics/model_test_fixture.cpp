/*
 * Brings the fake device to the state model tests start from, a begun scene with empty records,
 * both at construction and after the device is remade.
 */
#include "model_test_fixture.h"

#include "platform/gfx/device_constants.h"

ModelTest::ModelTest()
{
    device()->beginScene();
    forget();
}

std::string ModelTest::write(const std::string& name, const std::string& contents)
{
    files.write(name, contents);
    return files.file(name);
}

void ModelTest::remakeDevice(std::uint32_t maxIndex)
{
    // The old device goes first, and the limit is put into the fake's capabilities before the new
    // device is created from them.
    graphics.reset();
    host.gfx().caps().maxVertexBlendMatrixIndex = maxIndex;
    graphics = std::make_unique<GraphicsDevice>(window);
    graphics->createDirect3D();
    setStartupParameters(*graphics, true);
    graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0);
    device()->beginScene();
    forget();
}

std::vector<std::uint32_t> renderStatesSent(const std::vector<plat::fake::Call>& calls, std::uint32_t state)
{
    std::vector<std::uint32_t> values;
    for (const plat::fake::Call& call : calls)
        if (call.name == "SetRenderState" && intArg(call, 0) == state)
            values.push_back(static_cast<std::uint32_t>(intArg(call, 1)));
    return values;
}
