/*
 * Device resources that behave like their gfx base classes but report locks, unlocks and their own
 * end to a FakeGfx. Each keeps a reference to it and uses it even in its destructor, so the
 * FakeGfx must outlive every resource made with it.
 */
#pragma once

#include "platform/gfx/texture.h"
#include "platform/gfx/vertex_buffer.h"

namespace plat::fake {

// A forward declaration is enough here, since the classes only store a reference; the calls
// through it are in the source file.
class FakeGfx;

class FakeTexture final : public gfx::Texture {
public:
    FakeTexture(gfx::Device* device, const gfx::TextureDesc& desc, FakeGfx& gfx) : Texture(device, desc), gfx_(gfx) {}

    Result lockRect(std::uint32_t level, gfx::LockedRect* locked, const win::Rect* rect, std::uint32_t flags) override;
    Result unlockRect(std::uint32_t level) override;

protected:
    // Protected, so outside code can neither delete the texture nor create one on the stack.
    ~FakeTexture() override;

private:
    FakeGfx& gfx_;
};

class FakeVertexBuffer final : public gfx::VertexBuffer {
public:
    FakeVertexBuffer(std::uint32_t length, FakeGfx& gfx) : VertexBuffer(length), gfx_(gfx) {}

    Result lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags) override;
    Result unlock() override;

protected:
    ~FakeVertexBuffer() override;

private:
    FakeGfx& gfx_;
};

class FakeIndexBuffer final : public gfx::IndexBuffer {
public:
    FakeIndexBuffer(std::uint32_t length, std::uint32_t format, FakeGfx& gfx) : IndexBuffer(length, format), gfx_(gfx)
    {
    }

    Result lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags) override;
    Result unlock() override;

protected:
    ~FakeIndexBuffer() override;

private:
    FakeGfx& gfx_;
};

}  // namespace plat::fake
