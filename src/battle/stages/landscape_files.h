#pragma once

#include <memory>

#include "platform/gfx/device.h"

class StageTextureSet;
class Texture;

inline constexpr float LANDSCAPE_MODEL_Y = -70.0f;

// An open-air model and its three textures.
struct LandscapeFiles {
    const char* model;
    const char* ground;
    const char* mountain;
    const char* sky;
};

// The three textures, loaded in the order ground, mountain, sky, and `set`
// filled in the model's material order: mountain, ground, sky. Null when
// the textures cannot be allocated (the set's slots then stay empty).
std::unique_ptr<Texture[]> loadLandscapeTextures(plat::gfx::Device* device, const LandscapeFiles& files,
                                                 StageTextureSet& set);
