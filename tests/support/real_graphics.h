#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/graphics/camera.h"
#include "media/graphics/graphics_device.h"
#include "platform/fake/temp_dir.h"
#include "platform/sdl/sdl_host.h"
#include "tga_bytes.h"

struct Rgb {
    int r, g, b;
};

// The real back end, headless: an 800 x 600 window with the device made the
// way start-up makes it, the start-up states, and a camera at (0, 0, -10)
// looking at the origin.
class RealGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    plat::gfx::Device* device() const { return graphics->getDevice(); }
    std::string writeTga(const std::string& name, const TgaPicture& picture);
    // The back buffer as it stands, for at() and expectColour().
    void readBack();
    Rgb at(int x, int y) const;
    void expectColour(int x, int y, Rgb expected, int tolerance = 3) const;

    plat::sdl::SdlHost host;
    plat::win::Window* window = nullptr;
    std::unique_ptr<GraphicsDevice> graphics;
    std::unique_ptr<Camera> camera;
    plat::fake::TempDir files;
    std::vector<std::uint8_t> pixels;

private:
};
