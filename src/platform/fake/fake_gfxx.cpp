/*
 * Runs sprite, font and texture creation, and the calls on the resulting sprites and fonts,
 * through one GfxRecorder. Arguments are turned into log values first, then the call itself goes
 * to run() as a callable that does the work through the base class or by making a fake object.
 * Sprites and fonts borrow the recorder of the library that made them, so their entries join those
 * of the factories. Output pointers are cleared up front, so a failed creation leaves null.
 */
#include "platform/fake/fake_gfxx.h"

#include <cstring>

namespace plat::fake {

namespace {

// Turns a typed pointer into a plain address, so that objects are logged by identity and not by
// content.
const void* id(const void* object) { return object; }

}  // namespace

Result FakeGfxx::createSprite(gfx::Device* device, gfxx::Sprite** sprite)
{
    if (sprite != nullptr) *sprite = nullptr;
    return recorder_.run("D3DXCreateSprite", {arg(id(device))}, [&] {
        // Checked inside the callable, so a call with bad arguments is handed to the recorder like
        // any other.
        if (sprite == nullptr || device == nullptr) return INVALID_CALL;
        *sprite = new FakeSprite(device, recorder_);
        return OK;
    });
}

Result FakeGfxx::createFontIndirect(gfx::Device* device, const gfxx::FontDesc* desc, gfxx::Font** font)
{
    if (font != nullptr) *font = nullptr;
    std::vector<Value> args{arg(id(device))};
    // A null description adds no values, so the entry then holds the device alone instead of four
    // arguments.
    if (desc != nullptr) {
        args.push_back(arg(desc->height));
        args.push_back(arg(desc->width));
        // The length is bounded by the array size because a face name may fill the whole array
        // with no terminator.
        args.push_back(arg(std::string(desc->faceName, strnlen(desc->faceName, sizeof desc->faceName))));
    }
    return recorder_.run("D3DXCreateFontIndirect", std::move(args), [&] {
        if (font == nullptr) return INVALID_CALL;
        // The description is dereferenced just after this, so checkFont must fail for a null one.
        if (const Result r = checkFont(device, desc); failed(r)) return r;
        *font = new FakeFont(device, *desc, rasterizer_, recorder_);
        return OK;
    });
}

Result FakeGfxx::createTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels,
                               std::uint32_t usage, std::uint32_t format, std::uint32_t pool, gfx::Texture** texture)
{
    if (texture != nullptr) *texture = nullptr;
    return recorder_.run(
        "D3DXCreateTexture",
        {arg(id(device)), arg(width), arg(height), arg(mipLevels), arg(usage), arg(format), arg(pool)},
        [&] { return Library::createTexture(device, width, height, mipLevels, usage, format, pool, texture); });
}

Result FakeGfxx::createTextureFromFileEx(gfx::Device* device, const char* path, std::uint32_t width,
                                         std::uint32_t height, std::uint32_t mipLevels, std::uint32_t usage,
                                         std::uint32_t format, std::uint32_t pool, std::uint32_t filter,
                                         std::uint32_t mipFilter, gfx::Color colorKey, gfxx::ImageInfo* info,
                                         void* palette, gfx::Texture** texture)
{
    // Neither info nor palette is logged, though both reach the base. A null path is logged as an
    // empty string, while the base still receives the null itself.
    if (texture != nullptr) *texture = nullptr;
    return recorder_.run(
        "D3DXCreateTextureFromFileEx",
        {arg(id(device)), arg(std::string(path != nullptr ? path : "")), arg(width), arg(height), arg(mipLevels),
         arg(usage), arg(format), arg(pool), arg(filter), arg(mipFilter), arg(colorKey)},
        [&] {
            return Library::createTextureFromFileEx(device, path, width, height, mipLevels, usage, format, pool, filter,
                                                    mipFilter, colorKey, info, palette, texture);
        });
}

FakeSprite::~FakeSprite() { recorder_.record("~Sprite", {arg(id(this))}); }

Result FakeSprite::begin(std::uint32_t flags)
{
    return recorder_.run("Sprite.Begin", {arg(id(this)), arg(flags)}, [&] { return Sprite::begin(flags); });
}

Result FakeSprite::setTransform(const gfxx::Matrix* transform)
{
    // Built as a vector because appendMatrix adds its values to the list; the transform is logged
    // through it and not as a bare address.
    std::vector<Value> args{arg(id(this))};
    appendMatrix(args, transform);
    return recorder_.run("Sprite.SetTransform", std::move(args), [&] { return Sprite::setTransform(transform); });
}

Result FakeSprite::draw(gfx::Texture* texture, const win::Rect* sourceRect, const gfxx::Vector3* centre,
                        const gfxx::Vector3* position, gfx::Color color)
{
    std::vector<Value> args{arg(id(this)), arg(id(texture))};
    appendRect(args, sourceRect);
    // Centre and position are logged as addresses only. A test can see from the entry whether they
    // were null, but not their coordinates.
    args.push_back(arg(id(centre)));
    args.push_back(arg(id(position)));
    args.push_back(arg(color));
    return recorder_.run("Sprite.Draw", std::move(args),
                         [&] { return Sprite::draw(texture, sourceRect, centre, position, color); });
}

Result FakeSprite::end()
{
    return recorder_.run("Sprite.End", {arg(id(this))}, [&] { return Sprite::end(); });
}

FakeFont::~FakeFont() { recorder_.record("~Font", {arg(id(this))}); }

std::int32_t FakeFont::drawText(gfxx::Sprite* sprite, const char* text, std::int32_t count, const win::Rect* rect,
                                std::uint32_t format, gfx::Color color)
{
    // Logs the part of the text that textLength selects, and next to it the count exactly as the
    // caller gave it.
    std::vector<Value> args{arg(id(this)), arg(id(sprite)),
                            arg(std::string(text != nullptr ? text : "", gfxx::Font::textLength(text, count))),
                            arg(count)};
    appendRect(args, rect);
    args.push_back(arg(format));
    args.push_back(arg(color));
    return recorder_.run("Font.DrawText", std::move(args),
                         [&] { return Font::drawText(sprite, text, count, rect, format, color); });
}

}  // namespace plat::fake
