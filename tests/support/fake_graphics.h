#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "media/graphics/graphics_device.h"
#include "platform/fake/fake_host.h"

// A window for the device to draw on, through the installed host.
plat::win::Window* makeGraphicsWindow();

// The presentation parameters start-up passes, windowed or full screen.
void setStartupParameters(GraphicsDevice& graphics, bool windowed);

// A fake host and a GraphicsDevice made the way start-up makes it, with the
// log emptied afterwards.
class FakeGraphicsTest : public ::testing::Test {
protected:
    FakeGraphicsTest();

    plat::gfx::Device* device() const { return graphics->getDevice(); }
    std::vector<plat::fake::Call> calls(std::string_view name) { return host.log().named(name); }
    // Names of the calls since the log was last emptied.
    std::vector<std::string> names() { return host.log().names(); }

    plat::fake::FakeHost host;
    plat::win::Window* window = nullptr;
    std::unique_ptr<GraphicsDevice> graphics;
};

std::int64_t intArg(const plat::fake::Call& call, std::size_t index);
double floatArg(const plat::fake::Call& call, std::size_t index);
