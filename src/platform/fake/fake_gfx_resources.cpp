/*
 * Puts the locks, unlocks and destruction of textures, vertex buffers and index buffers into the
 * recorder reached through FakeGfx. The memory handling stays in the base classes: an override
 * hands its base call to run() as a callable, along with a name and the arguments. The callables
 * capture parameters by reference, so they can only run before the override returns. The object's
 * address leads each argument list, which lets a test match a lock with its unlock and its
 * destruction.
 */
#include "platform/fake/fake_gfx_resources.h"

#include "platform/fake/fake_gfx.h"

namespace plat::fake {

Result FakeTexture::lockRect(std::uint32_t level, gfx::LockedRect* locked, const win::Rect* rect, std::uint32_t flags)
{
    std::vector<Value> args{arg(static_cast<const void*>(this)), arg(level)};
    appendRect(args, rect);
    args.push_back(arg(flags));
    // Cleared before run(), so a call that ends without reaching the base leaves no old contents
    // with the caller. A null pointer is passed on for the base to judge.
    if (locked != nullptr) *locked = gfx::LockedRect{};
    return gfx_.recorder().run("LockRect", std::move(args),
                               [&] { return Texture::lockRect(level, locked, rect, flags); });
}

Result FakeTexture::unlockRect(std::uint32_t level)
{
    return gfx_.recorder().run("UnlockRect", {arg(static_cast<const void*>(this)), arg(level)},
                               [&] { return Texture::unlockRect(level); });
}

FakeTexture::~FakeTexture() { gfx_.recorder().record("~Texture", {arg(static_cast<const void*>(this))}); }

Result FakeVertexBuffer::lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags)
{
    if (data != nullptr) *data = nullptr;
    return gfx_.recorder().run("VertexBuffer.Lock",
                               {arg(static_cast<const void*>(this)), arg(offset), arg(size), arg(flags)},
                               [&] { return VertexBuffer::lock(offset, size, data, flags); });
}

Result FakeVertexBuffer::unlock()
{
    return gfx_.recorder().run("VertexBuffer.Unlock", {arg(static_cast<const void*>(this))},
                               [&] { return VertexBuffer::unlock(); });
}

FakeVertexBuffer::~FakeVertexBuffer()
{
    // A derived destructor runs before its base's, so this entry is made while the base part of
    // the buffer still exists.
    gfx_.recorder().record("~VertexBuffer", {arg(static_cast<const void*>(this))});
}

Result FakeIndexBuffer::lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags)
{
    if (data != nullptr) *data = nullptr;
    return gfx_.recorder().run("IndexBuffer.Lock",
                               {arg(static_cast<const void*>(this)), arg(offset), arg(size), arg(flags)},
                               [&] { return IndexBuffer::lock(offset, size, data, flags); });
}

Result FakeIndexBuffer::unlock()
{
    return gfx_.recorder().run("IndexBuffer.Unlock", {arg(static_cast<const void*>(this))},
                               [&] { return IndexBuffer::unlock(); });
}

FakeIndexBuffer::~FakeIndexBuffer() { gfx_.recorder().record("~IndexBuffer", {arg(static_cast<const void*>(this))}); }

}  // namespace plat::fake
