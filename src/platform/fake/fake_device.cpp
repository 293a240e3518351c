/*
 * Wraps Device so that its calls are logged and its rendering can be inspected. The public
 * overrides hand the recorder a name, the arguments and a lambda with the base call, so the base
 * acts only if the recorder runs that lambda. State setters and texture binds first raise the
 * counts. The render hooks count draws and, while the recording keeps the frame, store what was
 * drawn or cleared; the new hooks supply fake resources. Recorder, clock, log and counts are all
 * reached through gfx_, which must outlive the device because even the destructor logs.
 */
#include "platform/fake/fake_device.h"

#include "platform/fake/fake_gfx.h"
#include "platform/fake/fake_gfx_resources.h"

namespace plat::fake {

FakeDevice::FakeDevice(const gfx::DeviceCreation& creation, FakeGfx& gfx) : Device(creation), gfx_(gfx) {}

FakeDevice::~FakeDevice()
{
    // Comes first so that anything it logs stands before "~Device". In this body virtual calls
    // still reach the overrides here; in the base destructor they no longer would.
    detachTextures();
    gfx_.recorder().record("~Device", {arg(self())});
}

Result FakeDevice::getDeviceCaps(gfx::Caps* caps)
{
    // Logged without arguments, as the pointer only says where the answer goes.
    return gfx_.recorder().run("GetDeviceCaps", {}, [&] { return Device::getDeviceCaps(caps); });
}

Result FakeDevice::setRenderState(std::uint32_t state, std::uint32_t value)
{
    // Raised before the recorder runs, so the call is counted whatever result comes back. The
    // other setters keep the same order.
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("SetRenderState", later(state, value),
                               [&] { return Device::setRenderState(state, value); });
}

Result FakeDevice::setTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value)
{
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("SetTextureStageState", later(stage, type, value),
                               [&] { return Device::setTextureStageState(stage, type, value); });
}

Result FakeDevice::setSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value)
{
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("SetSamplerState", later(sampler, type, value),
                               [&] { return Device::setSamplerState(sampler, type, value); });
}

Result FakeDevice::setTransform(std::uint32_t state, const gfx::Matrix* matrix)
{
    ++gfx_.countsNow().stateChanges;
    // Passed as a callable, so the list is built only if the recorder asks for it. It captures by
    // reference and must not be kept after this method returns.
    const auto makeArgs = [&] {
        std::vector<Value> args{arg(state)};
        // A Value cannot hold a whole Matrix, so the helper adds what the log needs after the
        // state.
        appendMatrix(args, matrix);
        return args;
    };
    return gfx_.recorder().run("SetTransform", makeArgs, [&] { return Device::setTransform(state, matrix); });
}

Result FakeDevice::setLight(std::uint32_t index, const gfx::Light* light)
{
    ++gfx_.countsNow().stateChanges;
    const auto makeArgs = [&] {
        std::vector<Value> args{arg(index)};
        appendLight(args, light);
        return args;
    };
    return gfx_.recorder().run("SetLight", makeArgs, [&] { return Device::setLight(index, light); });
}

Result FakeDevice::lightEnable(std::uint32_t index, std::int32_t enable)
{
    // Counts as a state change too, though its name does not begin with Set.
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("LightEnable", later(index, enable),
                               [&] { return Device::lightEnable(index, enable); });
}

Result FakeDevice::setMaterial(const gfx::Material* material)
{
    ++gfx_.countsNow().stateChanges;
    const auto makeArgs = [&] {
        std::vector<Value> args;
        appendMaterial(args, material);
        return args;
    };
    return gfx_.recorder().run("SetMaterial", makeArgs, [&] { return Device::setMaterial(material); });
}

Result FakeDevice::setViewport(const gfx::Viewport* v)
{
    ++gfx_.countsNow().stateChanges;
    const auto makeArgs = [&] {
        std::vector<Value> args;
        // A null viewport gives an empty argument list instead of being read here; the base call
        // still receives the null and decides the result.
        if (v != nullptr) args = {arg(v->x), arg(v->y), arg(v->width), arg(v->height), arg(v->minZ), arg(v->maxZ)};
        return args;
    };
    return gfx_.recorder().run("SetViewport", makeArgs, [&] { return Device::setViewport(v); });
}

Result FakeDevice::setTexture(std::uint32_t stage, gfx::Texture* texture)
{
    // Binds have their own counter and are left out of stateChanges, so the two never count the
    // same call.
    ++gfx_.countsNow().textureBinds;
    // The cast picks the pointer kind of Value. The log holds a bare address and no reference, so
    // an entry can outlive its texture.
    return gfx_.recorder().run("SetTexture", later(stage, static_cast<const void*>(texture)),
                               [&] { return Device::setTexture(stage, texture); });
}

Result FakeDevice::setStreamSource(std::uint32_t stream, gfx::VertexBuffer* buffer, std::uint32_t offset,
                                   std::uint32_t stride)
{
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("SetStreamSource", later(stream, static_cast<const void*>(buffer), offset, stride),
                               [&] { return Device::setStreamSource(stream, buffer, offset, stride); });
}

Result FakeDevice::setFVF(std::uint32_t fvf)
{
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("SetFVF", later(fvf), [&] { return Device::setFVF(fvf); });
}

Result FakeDevice::setIndices(gfx::IndexBuffer* buffer)
{
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("SetIndices", later(static_cast<const void*>(buffer)),
                               [&] { return Device::setIndices(buffer); });
}

Result FakeDevice::setSoftwareVertexProcessing(std::int32_t software)
{
    ++gfx_.countsNow().stateChanges;
    return gfx_.recorder().run("SetSoftwareVertexProcessing", later(software),
                               [&] { return Device::setSoftwareVertexProcessing(software); });
}

Result FakeDevice::createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                                 std::uint32_t format, std::uint32_t pool, gfx::Texture** texture, void* sharedHandle)
{
    // Cleared before the recorder runs: if it returns without making the base call, the caller
    // finds null and not a stale pointer. The two buffer creators below do the same.
    if (texture != nullptr) *texture = nullptr;
    // The sharedHandle goes to the base call but is not logged.
    return gfx_.recorder().run(
        "CreateTexture", {arg(width), arg(height), arg(levels), arg(usage), arg(format), arg(pool)},
        [&] { return Device::createTexture(width, height, levels, usage, format, pool, texture, sharedHandle); });
}

Result FakeDevice::createVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, std::uint32_t pool,
                                      gfx::VertexBuffer** buffer, void* sharedHandle)
{
    if (buffer != nullptr) *buffer = nullptr;
    return gfx_.recorder().run("CreateVertexBuffer", later(length, usage, fvf, pool), [&] {
        return Device::createVertexBuffer(length, usage, fvf, pool, buffer, sharedHandle);
    });
}

Result FakeDevice::createIndexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format,
                                     std::uint32_t pool, gfx::IndexBuffer** buffer, void* sharedHandle)
{
    if (buffer != nullptr) *buffer = nullptr;
    return gfx_.recorder().run("CreateIndexBuffer", later(length, usage, format, pool), [&] {
        return Device::createIndexBuffer(length, usage, format, pool, buffer, sharedHandle);
    });
}

Result FakeDevice::beginScene()
{
    // Scene calls are logged but raise no frame count.
    return gfx_.recorder().run("BeginScene", {}, [&] { return Device::beginScene(); });
}

Result FakeDevice::endScene()
{
    return gfx_.recorder().run("EndScene", {}, [&] { return Device::endScene(); });
}

Result FakeDevice::clear(std::uint32_t count, const win::Rect* rects, std::uint32_t flags, gfx::Color color, float z,
                         std::uint32_t stencil)
{
    // Only the address of the rectangles is logged; the area of a clear is stored by renderClear.
    return gfx_.recorder().run(
        "Clear", {arg(count), arg(static_cast<const void*>(rects)), arg(flags), arg(color), arg(z), arg(stencil)},
        [&] { return Device::clear(count, rects, flags, color, z, stencil); });
}

Result FakeDevice::drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex, std::uint32_t primitiveCount)
{
    // The draw count is raised in renderDraw, not here, so a call that never gets as far as that
    // hook does not add to it.
    return gfx_.recorder().run("DrawPrimitive", later(primitiveType, startVertex, primitiveCount),
                               [&] { return Device::drawPrimitive(primitiveType, startVertex, primitiveCount); });
}

Result FakeDevice::drawIndexedPrimitive(std::uint32_t primitiveType, std::int32_t baseVertexIndex,
                                        std::uint32_t minVertexIndex, std::uint32_t numVertices,
                                        std::uint32_t startIndex, std::uint32_t primitiveCount)
{
    // The log gets the numbers as passed; the vertices and indices themselves go into the
    // DrawRecord.
    return gfx_.recorder().run(
        "DrawIndexedPrimitive",
        later(primitiveType, baseVertexIndex, minVertexIndex, numVertices, startIndex, primitiveCount), [&] {
            return Device::drawIndexedPrimitive(primitiveType, baseVertexIndex, minVertexIndex, numVertices,
                                                startIndex, primitiveCount);
        });
}

Result FakeDevice::present(const win::Rect* sourceRect, const win::Rect* destRect, win::Window* overrideWindow,
                           const void* dirtyRegion)
{
    // The spelling matters beyond display: CallLog compares it with its own interned "Present" to
    // move its frame number on.
    return gfx_.recorder().run(
        "Present",
        later(static_cast<const void*>(sourceRect), static_cast<const void*>(destRect),
              static_cast<const void*>(overrideWindow), dirtyRegion),
        [&] { return Device::present(sourceRect, destRect, overrideWindow, dirtyRegion); });
}

// A texture is given its device as well; the buffers below get only gfx_.
gfx::Texture* FakeDevice::newTexture(const gfx::TextureDesc& desc) { return new FakeTexture(this, desc, gfx_); }

gfx::VertexBuffer* FakeDevice::newVertexBuffer(std::uint32_t length) { return new FakeVertexBuffer(length, gfx_); }

gfx::IndexBuffer* FakeDevice::newIndexBuffer(std::uint32_t length, std::uint32_t format)
{
    return new FakeIndexBuffer(length, format, gfx_);
}

void FakeDevice::renderClear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z)
{
    // FrameCounts has no field for clears, so in a frame that is not kept this hook leaves no
    // trace.
    if (!gfx_.keepingNow()) return;
    // The frame is the number of presents so far: a clear after two presents belongs to frame 2.
    gfx_.addClear(ClearRecord{gfx_.clock().presents(), area, flags, color, z});
}

void FakeDevice::renderDraw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry)
{
    // Counted before the test below, so the totals stay complete for frames whose draws are not
    // stored.
    ++gfx_.countsNow().draws;
    if (!gfx_.keepingNow()) return;
    DrawRecord record;
    // The same identity the destructor logs with "~Device", so a draw can be matched to the device
    // that made it.
    record.device = self();
    record.frame = gfx_.clock().presents();
    // The index the next kept call will get: with 7 calls stored this is 7. It names this draw's
    // own call as long as that is logged after the hook, with no other kept call in between.
    record.callIndex = gfx_.log().calls().size();
    record.state = state;
    record.primitiveType = geometry.primitiveType;
    record.primitiveCount = geometry.primitiveCount;
    // Copied into the record's own vectors, so it does not depend on the geometry after this call.
    record.vertices.assign(geometry.vertices.begin(), geometry.vertices.end());
    record.indices.assign(geometry.indices.begin(), geometry.indices.end());
    gfx_.addDraw(std::move(record));
}

// Moves on the clock that renderDraw and renderClear take their frame from, so later records
// belong to the next frame. CallLog keeps a separate number, raised when the "Present" call is
// recorded.
void FakeDevice::renderPresent() { gfx_.clock().markPresent(); }

}  // namespace plat::fake
