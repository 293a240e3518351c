#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/device_records.h"
#include "platform/gfx/device_state.h"
#include "platform/gfx/draw_state.h"
#include "platform/gfx/texture.h"
#include "platform/gfx/vertex_assembly.h"
#include "platform/gfx/vertex_buffer.h"
#include "platform/ref_counted.h"
#include "platform/result.h"
#include "platform/win/types.h"

namespace plat::gfx {

struct FvfLayout;

// What a device was made with.
struct DeviceCreation {
    std::uint32_t adapter = 0;
    std::uint32_t deviceType = 0;
    win::Window* focusWindow = nullptr;
    std::uint32_t behaviourFlags = 0;
    // With the back-buffer size filled in from the window when it was 0.
    PresentParameters parameters;
    Caps caps;
};

// The rendering device. It keeps every state it is told, checks each call
// as Direct3D 9 does, and at each draw gathers the effective state
// and the vertices for its back end; the back ends only clear, draw and
// present.
class Device : public RefCounted {
public:
    explicit Device(const DeviceCreation& creation);

    virtual Result getDeviceCaps(Caps* caps);
    virtual Result setRenderState(std::uint32_t state, std::uint32_t value);
    virtual Result setTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value);
    virtual Result setSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value);
    virtual Result setTransform(std::uint32_t state, const Matrix* matrix);
    // One directional light, index 0.
    virtual Result setLight(std::uint32_t index, const Light* light);
    virtual Result lightEnable(std::uint32_t index, std::int32_t enable);
    virtual Result setMaterial(const Material* material);
    virtual Result setViewport(const Viewport* viewport);
    virtual Result setTexture(std::uint32_t stage, Texture* texture);
    virtual Result setStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offset,
                                   std::uint32_t stride);
    virtual Result setFVF(std::uint32_t fvf);
    virtual Result setIndices(IndexBuffer* buffer);
    virtual Result setSoftwareVertexProcessing(std::int32_t software);

    virtual Result createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                                 std::uint32_t format, std::uint32_t pool, Texture** texture, void* sharedHandle);
    virtual Result createVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, std::uint32_t pool,
                                      VertexBuffer** buffer, void* sharedHandle);
    virtual Result createIndexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format,
                                     std::uint32_t pool, IndexBuffer** buffer, void* sharedHandle);

    virtual Result beginScene();
    virtual Result endScene();
    // Clears the viewport, or the given rectangles within it.
    virtual Result clear(std::uint32_t count, const win::Rect* rects, std::uint32_t flags, Color color, float z,
                         std::uint32_t stencil);
    virtual Result drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex, std::uint32_t primitiveCount);
    virtual Result drawIndexedPrimitive(std::uint32_t primitiveType, std::int32_t baseVertexIndex,
                                        std::uint32_t minVertexIndex, std::uint32_t numVertices,
                                        std::uint32_t startIndex, std::uint32_t primitiveCount);
    // The whole back buffer into the device window; waits for the next
    // 60 Hz retrace. Rectangles and another window are not supported.
    virtual Result present(const win::Rect* sourceRect, const win::Rect* destRect, win::Window* overrideWindow,
                           const void* dirtyRegion);

    // The utility library's 2D path: one quad in back-buffer pixels, clipped
    // by the viewport, touching no device state.
    Result drawScreenQuad(const ScreenQuad& quad);

    const DeviceState& state() const { return state_; }
    // Frames presented so far, for whoever waits on the picture rather than the clock.
    std::uint64_t presentCount() const { return presents_; }
    std::uint32_t backBufferWidth() const { return creation_.parameters.backBufferWidth; }
    std::uint32_t backBufferHeight() const { return creation_.parameters.backBufferHeight; }

    // Called by a texture of this device when it goes.
    void forgetTexture(Texture* texture);

protected:
    ~Device() override;

    // Resource construction, so a back end can watch its resources.
    virtual Texture* newTexture(const TextureDesc& desc);
    virtual VertexBuffer* newVertexBuffer(std::uint32_t length);
    virtual IndexBuffer* newIndexBuffer(std::uint32_t length, std::uint32_t format);

    // The back end's work. `area` lies inside the back buffer.
    virtual void renderClear(const win::Rect& area, std::uint32_t flags, Color color, float z) = 0;
    virtual void renderDraw(const DrawState& state, const DrawGeometry& geometry) = 0;
    virtual void renderPresent() = 0;
    // A texture of this device is gone or the device is going.
    virtual void textureGone(const Texture&) {}

    // Back ends call this first in their destructor, while they can still
    // free what they keep for each texture.
    void detachTextures();

private:
    Result checkDrawable(std::uint32_t primitiveType, std::uint32_t primitiveCount, FvfLayout& layout) const;
    bool vertexInStream(std::int64_t vertex, const FvfLayout& layout) const;

    DeviceCreation creation_;
    DeviceState state_;
    std::vector<Texture*> liveTextures_;
    VertexAssembler assembler_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t presents_ = 0;
};

}  // namespace plat::gfx
