/*
 * Describes a part of a texture for drawing, both in pixels and as fractions of the image size.
 * Construction and setRect fill the two together; the smaller setters change the stored values
 * alone and leave the derived ones to updateCoordinates.
 */
#pragma once

#include <cstdint>

#include "platform/win/types.h"

class Texture;

// A pixel rectangle of a texture and its texture coordinates, which are
// divided by the image file's size and may go past 1. The texture is not
// owned.
class TextureRegion {
public:
    // The result of init is dropped: with a null source the region keeps its zero defaults.
    TextureRegion(Texture* source, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
    {
        init(source, left, top, w, h);
    }

    int init(Texture* source, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h);
    void clear();
    int setTexture(Texture* source);
    void setOrigin(std::int32_t left, std::int32_t top);
    void setSize(std::int32_t w, std::int32_t h);
    void setRectFields(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h);
    void setRect(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h);
    void updateCoordinates();

    Texture* getTexture() const { return texture; }
    void getRect(plat::win::Rect* out) const;
    float getU0() const { return u0; }
    float getV0() const { return v0; }
    float getU1() const { return u1; }
    float getV1() const { return v1; }
    float getWidth() const { return static_cast<float>(width); }
    float getHeight() const { return static_cast<float>(height); }

    Texture* texture = nullptr;
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Like bottom, derived by updateCoordinates and one past the last pixel: x 10 with width 5
    // gives 15.
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    float u0 = 0;
    float v0 = 0;
    float u1 = 0;
    float v1 = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
