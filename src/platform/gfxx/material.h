#pragma once

namespace plat::gfxx {

struct ColorValue {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// The fixed-function material record.
struct Material {
    ColorValue Diffuse;
    ColorValue Ambient;
    ColorValue Specular;
    ColorValue Emissive;
    float Power = 0.0f;
};

// A material as a model file gives it: the texture name is null when the
// material names none.
struct ExtendedMaterial {
    Material MatD3D;
    const char* pTextureFilename = nullptr;
};

}  // namespace plat::gfxx
