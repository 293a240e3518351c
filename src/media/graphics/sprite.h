#pragma once

#include <cstdint>

#include "platform/gfx/device.h"
#include "platform/gfxx/math_types.h"
#include "platform/gfxx/sprite.h"

// A 2D drawable: position, scale and centre in pixels, angle in degrees and
// an ARGB colour that multiplies what is drawn. Each draw brackets itself
// with its own sprite begin and end.
class Sprite {
public:
    Sprite() { reset(); }
    virtual ~Sprite() { release(); }
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void reset();
    int init(plat::gfx::Device* target);
    void release();

    void setPosition(float x, float y) { position = plat::gfxx::Vector2{x, y}; }
    void setScale(float x, float y) { scale = plat::gfxx::Vector2{x, y}; }
    void setUniformScale(float s) { setScale(s, s); }
    void setCentre(float x, float y) { centre = plat::gfxx::Vector2{x, y}; }
    void setUniformCentre(float c) { setCentre(c, c); }
    void setAngle(float degrees) { angle = degrees; }
    void setColour(std::int32_t a, std::int32_t r, std::int32_t g, std::int32_t b);

    const plat::gfxx::Vector2& getPosition() const { return position; }
    const plat::gfxx::Vector2& getScale() const { return scale; }
    const plat::gfxx::Vector2& getCentre() const { return centre; }
    float getAngle() const { return angle; }
    plat::gfx::Color getColour() const { return colour; }

    virtual int draw() { return -99; }

    plat::gfx::Device* device = nullptr;
    plat::gfxx::Sprite* sprite = nullptr;
    plat::gfxx::Vector2 position;
    plat::gfxx::Vector2 scale;
    plat::gfxx::Vector2 centre;
    float angle = 0;
    plat::gfx::Color colour = 0;

protected:
    // The checks, the transform and the sprite begin of a draw: 0 to go on
    // and draw, or the draw's result code. `hasContent` is whether there is
    // a region or font to draw.
    int beginDraw(bool hasContent);
    // The sprite end of a draw; its result is the draw's 0.
    int endDraw();
};
