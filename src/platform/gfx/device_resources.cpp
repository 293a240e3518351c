/*
 * Creates textures, vertex buffers and index buffers after checking each request. The caller's
 * pointer is nulled before the remaining checks, so a refused request leaves null there.
 * Construction goes through virtual methods that a back end can replace, and textures are also
 * listed in liveTextures_ while buffers are not.
 */
#include "platform/gfx/device.h"

#include "platform/gfx/fvf.h"

namespace plat::gfx {

namespace {

// Far beyond anything the game makes; a bigger request fails like an
// exhausted video memory instead of exhausting the process.
constexpr std::uint32_t MAX_BUFFER_BYTES = 256u << 20;

bool knownPool(std::uint32_t pool) { return pool <= D3DPOOL_SCRATCH; }

}  // namespace

// The texture is given its device so that it can report its end through forgetTexture.
Texture* Device::newTexture(const TextureDesc& desc) { return new Texture(this, desc); }

VertexBuffer* Device::newVertexBuffer(std::uint32_t length) { return new VertexBuffer(length); }

IndexBuffer* Device::newIndexBuffer(std::uint32_t length, std::uint32_t format)
{
    return new IndexBuffer(length, format);
}

Result Device::createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                             std::uint32_t format, std::uint32_t pool, Texture** texture, void* sharedHandle)
{
    if (texture == nullptr) return INVALID_CALL;
    *texture = nullptr;
    if (sharedHandle != nullptr || !knownPool(pool)) return INVALID_CALL;
    if (width == 0 || height == 0 || width > creation_.caps.maxTextureWidth || height > creation_.caps.maxTextureHeight)
        return INVALID_CALL;
    if (format != D3DFMT_A8R8G8B8 && format != D3DFMT_X8R8G8B8) return INVALID_CALL;
    if ((usage & (D3DUSAGE_RENDERTARGET | D3DUSAGE_DEPTHSTENCIL)) != 0) return INVALID_CALL;
    const std::uint32_t chain = Texture::fullChainLength(width, height);
    // Zero levels asks for the whole chain. If the chain is 9 long, 0 makes 9 levels, 4 makes 4,
    // and 10 is refused.
    if (levels > chain) return INVALID_CALL;
    Texture* made = newTexture(TextureDesc{width, height, levels == 0 ? chain : levels, usage, format, pool});
    // A plain pointer without a reference of its own: the entry must go before the texture does.
    liveTextures_.push_back(made);
    *texture = made;
    return OK;
}

Result Device::createVertexBuffer(std::uint32_t length, std::uint32_t, std::uint32_t fvf, std::uint32_t pool,
                                  VertexBuffer** buffer, void* sharedHandle)
{
    if (buffer == nullptr) return INVALID_CALL;
    *buffer = nullptr;
    // Buffers can't live in the scratch pool, though textures can.
    if (sharedHandle != nullptr || !knownPool(pool) || pool == D3DPOOL_SCRATCH || length == 0) return INVALID_CALL;
    // A format of 0 means none was given; otherwise the buffer must hold at least one vertex of
    // it.
    if (fvf != 0 && length < fvfVertexSize(fvf)) return INVALID_CALL;
    // Comes after the argument checks, so a malformed request is reported as invalid whatever its
    // size. Exactly 256 MiB is still allowed.
    if (length > MAX_BUFFER_BYTES) return OUT_OF_MEMORY;
    *buffer = newVertexBuffer(length);
    return OK;
}

Result Device::createIndexBuffer(std::uint32_t length, std::uint32_t, std::uint32_t format, std::uint32_t pool,
                                 IndexBuffer** buffer, void* sharedHandle)
{
    if (buffer == nullptr) return INVALID_CALL;
    *buffer = nullptr;
    if (sharedHandle != nullptr || !knownPool(pool) || pool == D3DPOOL_SCRATCH || length == 0) return INVALID_CALL;
    if (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32) return INVALID_CALL;
    if (length > MAX_BUFFER_BYTES) return OUT_OF_MEMORY;
    *buffer = newIndexBuffer(length, format);
    return OK;
}

}  // namespace plat::gfx
