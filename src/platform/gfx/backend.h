#pragma once

#include <cstdint>

namespace plat::gfx {

class Direct3D;

// The host's graphics back end: where the root object comes from.
class Backend {
public:
    virtual ~Backend() = default;
    // Null for an SDK version other than D3D_SDK_VERSION or when no device
    // could ever be made.
    virtual Direct3D* direct3DCreate9(std::uint32_t sdkVersion) = 0;
};

}  // namespace plat::gfx
