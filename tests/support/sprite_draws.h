#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/fake/call_log.h"

// One 2D draw as the recording back end saw it: the sprite's transform
// (scale and translation), the colour, and either a text or the source
// rectangle of an image.
struct SpriteDraw {
    const void* sprite = nullptr;
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    std::uint32_t colour = 0;
    std::string text;  // empty for an image
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};

namespace sprite_draws_detail {

template <typename T>
T arg(const plat::fake::Call& call, std::size_t i)
{
    return std::get<T>(call.args.at(i));
}

}  // namespace sprite_draws_detail

// The sprite draws of the frame presented as number `frame` (0 first).
inline std::vector<SpriteDraw> spriteDrawsOfFrame(const plat::fake::CallLog& log, std::uint64_t frame)
{
    using sprite_draws_detail::arg;
    std::vector<SpriteDraw> draws;
    std::map<const void*, SpriteDraw> placed;  // by sprite
    for (const plat::fake::Call& call : log.calls()) {
        if (call.frame < frame) continue;
        if (call.frame > frame) break;
        if (call.name == "Sprite.SetTransform") {
            SpriteDraw at;
            at.sprite = arg<const void*>(call, 0);
            at.scaleX = static_cast<float>(arg<double>(call, 1));
            at.scaleY = static_cast<float>(arg<double>(call, 6));
            at.x = static_cast<float>(arg<double>(call, 13));
            at.y = static_cast<float>(arg<double>(call, 14));
            placed[arg<const void*>(call, 0)] = at;
        } else if (call.name == "Font.DrawText") {
            const void* sprite = arg<const void*>(call, 1);
            // The font drew its line through the sprite just before: that
            // draw is this text, not an image.
            if (!draws.empty() && draws.back().sprite == sprite && draws.back().text.empty()) draws.pop_back();
            SpriteDraw text = placed[sprite];
            text.text = arg<std::string>(call, 2);
            text.colour = static_cast<std::uint32_t>(arg<std::int64_t>(call, call.args.size() - 1));
            draws.push_back(text);
        } else if (call.name == "Sprite.Draw") {
            SpriteDraw image = placed[arg<const void*>(call, 0)];
            image.left = arg<std::int64_t>(call, 2);
            image.top = arg<std::int64_t>(call, 3);
            image.right = arg<std::int64_t>(call, 4);
            image.bottom = arg<std::int64_t>(call, 5);
            image.colour = static_cast<std::uint32_t>(arg<std::int64_t>(call, call.args.size() - 1));
            draws.push_back(image);
        }
    }
    return draws;
}
