#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "poses/body_models.h"

class Camera;
class GraphicsDevice;
class Light;
class XModel;
namespace plat::sdl { class SdlHost; }
namespace plat::win { class Window; }

namespace material {

inline constexpr int POSE_TILE_WIDTH = 120;
inline constexpr int POSE_TILE_HEIGHT = 200;
inline constexpr int POSES_PER_MODEL = 3;

struct PoseTile {
    int frame = 0;
    // RGBA rows from the top, POSE_TILE_WIDTH x POSE_TILE_HEIGHT.
    std::vector<std::uint8_t> rgba;
    // Pixels of the tile the model covers.
    int covered = 0;
    // Whether the whole frame differs from the first pose's.
    bool differsFromFirst = false;
};

struct ModelPoses {
    bool loaded = false;
    std::vector<PoseTile> tiles;
};

// Draws body models through the game's model reader on the real back end,
// headless: an 800 x 600 window and device made as start-up makes them,
// seen from the front, each pose the middle of the frame halved.
class PoseRenderer {
public:
    PoseRenderer();
    ~PoseRenderer();
    PoseRenderer(const PoseRenderer&) = delete;
    PoseRenderer& operator=(const PoseRenderer&) = delete;

    // Empty when the back end and the device started.
    const std::string& error() const { return error_; }
    // The model at the first frame and at each further fraction of its
    // clips; nothing when it does not load or the renderer did not start.
    ModelPoses render(const BodyModel& model);

private:
    void start();
    std::vector<std::uint8_t> drawFrame(XModel& model, int frame);

    std::string error_;
    std::unique_ptr<plat::sdl::SdlHost> host_;
    plat::win::Window* window_ = nullptr;
    std::unique_ptr<GraphicsDevice> graphics_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<Light> light_;
};

}  // namespace material
