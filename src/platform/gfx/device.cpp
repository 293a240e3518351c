/*
 * Holds the device's current state. The setters check their arguments before they store anything,
 * so a rejected call leaves the state as it was. Bound textures and buffers are kept alive by
 * references taken in rebind. The list of live textures is separate: entries leave it without a
 * release, and it serves to detach textures when the device goes away.
 */
#include "platform/gfx/device.h"

#include <algorithm>

namespace plat::gfx {

namespace {

// The new reference is taken before the old one is dropped. When the same object is bound again
// and the slot holds its last reference, the count goes 1, 2, 1; the other order would reach 0 and
// leave a dead pointer in the slot.
template <typename T>
void rebind(T*& slot, T* value)
{
    if (value != nullptr) value->addRef();
    if (slot != nullptr) slot->release();
    slot = value;
}

// The light a light switched on without ever being set gets.
Light defaultLight()
{
    Light light;
    light.type = D3DLIGHT_DIRECTIONAL;
    light.diffuse = ColorValue{1.0f, 1.0f, 1.0f, 0.0f};
    light.direction = Vector3{0.0f, 0.0f, 1.0f};
    return light;
}

}  // namespace

Device::Device(const DeviceCreation& creation)
    : creation_(creation),
      state_(initialDeviceState(creation.parameters.backBufferWidth, creation.parameters.backBufferHeight,
                                creation.parameters.enableAutoDepthStencil != 0))
{
    // A device created with the mixed flag and not the software one starts with this false, until
    // setSoftwareVertexProcessing changes it.
    state_.softwareVertexProcessing = (creation.behaviourFlags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) != 0;
}

Device::~Device()
{
    // Done before the bindings are released, because a release may end a texture's life and this
    // step dereferences the listed pointers.
    detachTextures();
    for (Texture*& t : state_.textures) rebind(t, static_cast<Texture*>(nullptr));
    rebind(state_.stream0, static_cast<VertexBuffer*>(nullptr));
    rebind(state_.indices, static_cast<IndexBuffer*>(nullptr));
}

void Device::detachTextures()
{
    // The list is walked in place, so neither call may remove the entry being visited.
    for (Texture* t : liveTextures_) {
        textureGone(*t);
        t->detachFromDevice();
    }
    liveTextures_.clear();
}

void Device::forgetTexture(Texture* texture)
{
    const auto it = std::find(liveTextures_.begin(), liveTextures_.end(), texture);
    // A texture that is no longer listed, for instance after detachTextures, is ignored, so
    // textureGone does not run for it again.
    if (it == liveTextures_.end()) return;
    liveTextures_.erase(it);
    textureGone(*texture);
}

Result Device::getDeviceCaps(Caps* caps)
{
    if (caps == nullptr) return INVALID_CALL;
    *caps = creation_.caps;
    return OK;
}

Result Device::setRenderState(std::uint32_t state, std::uint32_t value)
{
    // The state number indexes the table directly, so this check keeps the write inside it. The
    // value itself is stored unchecked.
    if (state == 0 || state >= RENDER_STATE_COUNT) return INVALID_CALL;
    state_.renderStates[state] = value;
    return OK;
}

Result Device::setTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value)
{
    // Stages count from 0 but types from 1, so type 0 is refused while stage 0 is valid.
    if (stage >= STAGE_COUNT || type == 0 || type >= STAGE_STATE_COUNT) return INVALID_CALL;
    state_.stageStates[stage][type] = value;
    return OK;
}

Result Device::setSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value)
{
    if (sampler >= SAMPLER_COUNT || type == 0 || type >= SAMPLER_STATE_COUNT) return INVALID_CALL;
    state_.samplerStates[sampler][type] = value;
    return OK;
}

Result Device::setTransform(std::uint32_t state, const Matrix* matrix)
{
    if (matrix == nullptr) return INVALID_CALL;
    // A world matrix goes to the slot given by its distance from D3DTS_WORLDMATRIX(0):
    // D3DTS_WORLDMATRIX(3) fills slot 3, and numbers past the palette are refused.
    if (state == D3DTS_VIEW)
        state_.view = *matrix;
    else if (state == D3DTS_PROJECTION)
        state_.projection = *matrix;
    else if (state >= D3DTS_WORLDMATRIX(0) && state < D3DTS_WORLDMATRIX(WORLD_PALETTE_SIZE))
        state_.worldPalette[state - D3DTS_WORLDMATRIX(0)] = *matrix;
    else
        return INVALID_CALL;
    return OK;
}

Result Device::setLight(std::uint32_t index, const Light* light)
{
    if (index != 0 || light == nullptr) return INVALID_CALL;
    // Other light types get a different code from bad arguments, and the light set earlier stays
    // in place.
    if (light->type != D3DLIGHT_DIRECTIONAL) return NOT_AVAILABLE;
    state_.light0 = *light;
    state_.light0Set = true;
    return OK;
}

Result Device::lightEnable(std::uint32_t index, std::int32_t enable)
{
    if (index != 0) return INVALID_CALL;
    // Even a call that switches the light off fills in the default. From then on the stored light
    // is kept until setLight replaces it.
    if (!state_.light0Set) {
        state_.light0 = defaultLight();
        state_.light0Set = true;
    }
    state_.light0Enabled = enable != 0;
    return OK;
}

Result Device::setMaterial(const Material* material)
{
    if (material == nullptr) return INVALID_CALL;
    state_.material = *material;
    return OK;
}

Result Device::setViewport(const Viewport* viewport)
{
    if (viewport == nullptr) return INVALID_CALL;
    // Added in 64 bits so the sum cannot wrap: x = 4294967295 with width 2 would give 1 in 32 bits
    // and pass the test below.
    const std::uint64_t right = std::uint64_t{viewport->x} + viewport->width;
    const std::uint64_t bottom = std::uint64_t{viewport->y} + viewport->height;
    if (viewport->width == 0 || viewport->height == 0 || right > backBufferWidth() || bottom > backBufferHeight())
        return INVALID_CALL;
    // Written as a negated acceptance so that a NaN depth, which fails every comparison, is
    // refused.
    if (!(viewport->minZ >= 0.0f && viewport->maxZ <= 1.0f && viewport->minZ <= viewport->maxZ)) return INVALID_CALL;
    state_.viewport = *viewport;
    return OK;
}

Result Device::setTexture(std::uint32_t stage, Texture* texture)
{
    if (stage >= STAGE_COUNT) return INVALID_CALL;
    rebind(state_.textures[stage], texture);
    return OK;
}

Result Device::setStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offset, std::uint32_t stride)
{
    if (stream != 0) return INVALID_CALL;
    // An offset equal to the length is accepted. A null buffer unbinds the stream, and its offset
    // and stride are still stored.
    if (buffer != nullptr && offset > buffer->length()) return INVALID_CALL;
    rebind(state_.stream0, buffer);
    state_.stream0Offset = offset;
    state_.stream0Stride = stride;
    return OK;
}

Result Device::setFVF(std::uint32_t fvf)
{
    state_.fvf = fvf;
    return OK;
}

Result Device::setIndices(IndexBuffer* buffer)
{
    rebind(state_.indices, buffer);
    return OK;
}

Result Device::setSoftwareVertexProcessing(std::int32_t software)
{
    const std::uint32_t flags = creation_.behaviourFlags;
    // Only a mixed device can switch. On the others the call succeeds when it asks for the kind
    // they already are, and changes nothing.
    if ((flags & D3DCREATE_MIXED_VERTEXPROCESSING) != 0) {
        state_.softwareVertexProcessing = software != 0;
        return OK;
    }
    // A device of one kind can only stay that kind.
    const bool softwareDevice = (flags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) != 0;
    return (software != 0) == softwareDevice ? OK : INVALID_CALL;
}

}  // namespace plat::gfx
