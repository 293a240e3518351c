/*
 * Declares the library and the two kinds of object it makes with new. FakeGfxx owns the recorder
 * and the rasterizer; sprites and fonts get references to them, so the library must outlive what
 * it creates. Textures differ: they come from the base Library, and only their creation is
 * recorded here.
 */
#pragma once

#include "platform/fake/fake_text_rasterizer.h"
#include "platform/fake/gfx_recorder.h"
#include "platform/gfxx/library.h"

namespace plat::fake {

// The recording utility library: its factories and the sprites and fonts
// they make go through the fault plan into the log ("D3DXCreateSprite",
// "Sprite.Begin", "Font.DrawText" ...); glyphs come from FakeTextRasterizer.
class FakeGfxx final : public gfxx::Library {
public:
    // The log and the fault plan belong to the caller and serve the recorder, so they have to
    // outlive this object.
    FakeGfxx(CallLog& log, FaultPlan& faults) : recorder_(log, faults) {}

    Result createSprite(gfx::Device* device, gfxx::Sprite** sprite) override;
    Result createFontIndirect(gfx::Device* device, const gfxx::FontDesc* desc, gfxx::Font** font) override;
    Result createTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels,
                         std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                         gfx::Texture** texture) override;
    Result createTextureFromFileEx(gfx::Device* device, const char* path, std::uint32_t width, std::uint32_t height,
                                   std::uint32_t mipLevels, std::uint32_t usage, std::uint32_t format,
                                   std::uint32_t pool, std::uint32_t filter, std::uint32_t mipFilter,
                                   gfx::Color colorKey, gfxx::ImageInfo* info, void* palette,
                                   gfx::Texture** texture) override;

protected:
    // Gives the base class the same rasterizer that createFontIndirect passes to each font, so
    // both work from the same glyph rules.
    gfxx::TextRasterizer& textRasterizer() override { return rasterizer_; }

private:
    // Borrowed by every sprite and font made here; their destructors still write through it.
    GfxRecorder recorder_;
    FakeTextRasterizer rasterizer_;
};

class FakeSprite final : public gfxx::Sprite {
public:
    FakeSprite(gfx::Device* device, GfxRecorder& recorder) : Sprite(device), recorder_(recorder) {}

    Result begin(std::uint32_t flags) override;
    Result setTransform(const gfxx::Matrix* transform) override;
    Result draw(gfx::Texture* texture, const win::Rect* sourceRect, const gfxx::Vector3* centre,
                const gfxx::Vector3* position, gfx::Color color) override;
    Result end() override;

protected:
    // Protected, so a sprite cannot be deleted directly or live on the stack; its end is logged as
    // "~Sprite".
    ~FakeSprite() override;

private:
    GfxRecorder& recorder_;
};

class FakeFont final : public gfxx::Font {
public:
    // The rasterizer goes on to the base Font, which does the drawing; this class keeps only the
    // recorder for itself.
    FakeFont(gfx::Device* device, const gfxx::FontDesc& desc, gfxx::TextRasterizer& rasterizer, GfxRecorder& recorder)
        : Font(device, desc, rasterizer), recorder_(recorder)
    {
    }

    std::int32_t drawText(gfxx::Sprite* sprite, const char* text, std::int32_t count, const win::Rect* rect,
                          std::uint32_t format, gfx::Color color) override;

protected:
    ~FakeFont() override;

private:
    GfxRecorder& recorder_;
};

}  // namespace plat::fake
