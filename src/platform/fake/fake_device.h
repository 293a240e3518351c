/*
 * Declares the device handed out by the fake Direct3D object: a gfx::Device whose public overrides
 * take the Direct3D 9 calls and whose protected overrides supply the resources and the clear, draw
 * and present steps. FakeDirect3D::makeDevice constructs it with the creation record and a
 * FakeGfx. That FakeGfx holds the recorder, the kept draws and clears and the frame counts, so the
 * device and the Direct3D object that made it report to one place.
 */
#pragma once

#include "platform/gfx/device.h"

namespace plat::fake {

class FakeGfx;

// The recording device: each call goes through the fault plan into the log
// under the Direct3D 9 name, and each draw and clear is kept with its state.
class FakeDevice final : public gfx::Device {
public:
    FakeDevice(const gfx::DeviceCreation& creation, FakeGfx& gfx);

    Result getDeviceCaps(gfx::Caps* caps) override;
    Result setRenderState(std::uint32_t state, std::uint32_t value) override;
    Result setTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value) override;
    Result setSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value) override;
    Result setTransform(std::uint32_t state, const gfx::Matrix* matrix) override;
    Result setLight(std::uint32_t index, const gfx::Light* light) override;
    Result lightEnable(std::uint32_t index, std::int32_t enable) override;
    Result setMaterial(const gfx::Material* material) override;
    Result setViewport(const gfx::Viewport* viewport) override;
    Result setTexture(std::uint32_t stage, gfx::Texture* texture) override;
    Result setStreamSource(std::uint32_t stream, gfx::VertexBuffer* buffer, std::uint32_t offset,
                           std::uint32_t stride) override;
    Result setFVF(std::uint32_t fvf) override;
    Result setIndices(gfx::IndexBuffer* buffer) override;
    Result setSoftwareVertexProcessing(std::int32_t software) override;
    Result createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                         std::uint32_t format, std::uint32_t pool, gfx::Texture** texture, void* sharedHandle) override;
    Result createVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, std::uint32_t pool,
                              gfx::VertexBuffer** buffer, void* sharedHandle) override;
    Result createIndexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                             gfx::IndexBuffer** buffer, void* sharedHandle) override;
    Result beginScene() override;
    Result endScene() override;
    Result clear(std::uint32_t count, const win::Rect* rects, std::uint32_t flags, gfx::Color color, float z,
                 std::uint32_t stencil) override;
    // The count is of primitives, not vertices: two triangles read six vertices as a list but four
    // as a strip.
    Result drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex, std::uint32_t primitiveCount) override;
    // The signed base is added to each index before the vertex is fetched: with a base of 100,
    // index 3 reads vertex 103.
    Result drawIndexedPrimitive(std::uint32_t primitiveType, std::int32_t baseVertexIndex, std::uint32_t minVertexIndex,
                                std::uint32_t numVertices, std::uint32_t startIndex,
                                std::uint32_t primitiveCount) override;
    Result present(const win::Rect* sourceRect, const win::Rect* destRect, win::Window* overrideWindow,
                   const void* dirtyRegion) override;

protected:
    // Being protected, it keeps outside code from deleting the device or putting it on the stack;
    // the device's life has to end from within the class family.
    ~FakeDevice() override;

    gfx::Texture* newTexture(const gfx::TextureDesc& desc) override;
    gfx::VertexBuffer* newVertexBuffer(std::uint32_t length) override;
    gfx::IndexBuffer* newIndexBuffer(std::uint32_t length, std::uint32_t format) override;
    void renderClear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z) override;
    void renderDraw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry) override;
    void renderPresent() override;

private:
    // Converts to the gfx::Device base first, so the address equals the one callers hold from
    // createDevice, wherever that base lies within the object.
    const void* self() const { return static_cast<const gfx::Device*>(this); }

    // Not owned; it must outlive the device.
    FakeGfx& gfx_;
};

}  // namespace plat::fake
