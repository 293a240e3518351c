#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/fake/fake_host.h"
#include "platform/gfx/api.h"

// Windowed 800 x 600 with a 16-bit depth buffer, the way the game asks.
plat::gfx::PresentParameters windowedParameters(plat::win::Window* window);

// A fake host, a window and a software-processing device on it.
class FakeDeviceTest : public ::testing::Test {
protected:
    FakeDeviceTest();
    ~FakeDeviceTest() override;

    // A vertex buffer holding these bytes.
    plat::gfx::VertexBuffer* buffer(const void* bytes, std::uint32_t length, std::uint32_t fvf = 0);
    template <typename T>
    plat::gfx::VertexBuffer* buffer(const std::vector<T>& vertices, std::uint32_t fvf = 0)
    {
        return buffer(vertices.data(), static_cast<std::uint32_t>(vertices.size() * sizeof(T)), fvf);
    }
    const std::vector<plat::fake::DrawRecord>& draws() { return host.gfx().draws(); }

    plat::fake::FakeHost host;
    plat::win::Window* window = nullptr;
    plat::gfx::Direct3D* direct3D = nullptr;
    plat::gfx::Device* device = nullptr;
    std::vector<plat::RefCounted*> owned;
};

// The board vertex: position, diffuse colour, one texture pair.
struct BoardVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};
