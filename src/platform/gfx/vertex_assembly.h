#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/device_constants.h"
#include "platform/gfx/draw_state.h"

namespace plat::gfx {

struct DeviceState;
struct FvfLayout;

// Turns stored vertex bytes into draw vertices. With the vertex blend on,
// each vertex is carried into world space here by its weighted palette
// matrices, indexed or not, as the blend states say.
class VertexAssembler {
public:
    static bool blendActive(const DeviceState& state);

    // Vertex i of the result is vertex first + i of the buffer; the caller
    // has checked that every one lies inside it.
    void assemble(const DeviceState& state, const FvfLayout& layout, const std::uint8_t* stream, std::uint32_t stride,
                  std::uint32_t first, std::uint32_t count, std::vector<DrawVertex>& out);

private:
    const Matrix& paletteNormalMatrix(const DeviceState& state, std::uint32_t index);

    std::array<Matrix, WORLD_PALETTE_SIZE> normalMatrices_{};
    std::array<bool, WORLD_PALETTE_SIZE> normalMatrixReady_{};
};

}  // namespace plat::gfx
