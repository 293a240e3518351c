/*
 * Starts the graphics back end once, then draws body models with it at chosen frames and cuts each
 * picture down to a small tile. The constructor runs the start-up, which stops at its first
 * failure and leaves a reason in error_; render checks that text before it touches the device. For
 * each pose a full frame is drawn and read back, and the tile is sampled from it. The camera,
 * light and device are shared by all the models drawn.
 */
#include "poses/pose_renderer.h"

#include <cstdlib>

#include "media/graphics/camera.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/initial_device_states.h"
#include "media/graphics/light.h"
#include "media/graphics/x_model.h"
#include "platform/gfx/device_constants.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"

namespace material {

namespace {

constexpr int FRAME_WIDTH = 800;
constexpr int FRAME_HEIGHT = 600;
constexpr std::uint32_t BACKGROUND = 0xFF303840;
constexpr double SECONDS_PER_FRAME = 0.008;

// The colour is packed as 0xAARRGGBB, so 0xFF303840 is compared as the bytes 0x30, 0x38, 0x40.
// Alpha is ignored.
bool isBackground(const std::uint8_t* rgba)
{
    return rgba[0] == ((BACKGROUND >> 16) & 0xFF) && rgba[1] == ((BACKGROUND >> 8) & 0xFF) &&
           rgba[2] == (BACKGROUND & 0xFF);
}

// The middle of the frame at half size; how many of its pixels are not
// background.
PoseTile tileOf(const std::vector<std::uint8_t>& frame)
{
    PoseTile tile;
    tile.rgba.resize(std::size_t{POSE_TILE_WIDTH} * POSE_TILE_HEIGHT * 4);
    for (int y = 0; y < POSE_TILE_HEIGHT; ++y)
        for (int x = 0; x < POSE_TILE_WIDTH; ++x) {
            // Takes one pixel in two without blending: x runs from 400 - 120 = 280 to 518 and y
            // from 300 - 200 = 100 to 498, which stays inside the 800 x 600 frame.
            const int fx = FRAME_WIDTH / 2 - POSE_TILE_WIDTH + 2 * x;
            const int fy = FRAME_HEIGHT / 2 - POSE_TILE_HEIGHT + 2 * y;
            const std::uint8_t* in = &frame[(static_cast<std::size_t>(fy) * FRAME_WIDTH + fx) * 4];
            std::uint8_t* out = &tile.rgba[(static_cast<std::size_t>(y) * POSE_TILE_WIDTH + x) * 4];
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 255;
            if (!isBackground(in)) ++tile.covered;
        }
    return tile;
}

}  // namespace

PoseRenderer::PoseRenderer() { start(); }

// The light and the camera were set up with the device, and the device draws for the window, so
// they are released in that order. host_ is a member and goes after this body has run, so it
// outlives the window.
PoseRenderer::~PoseRenderer()
{
    light_.reset();
    camera_.reset();
    graphics_.reset();
    if (window_ != nullptr) plat::win::destroyWindow(window_);
}

void PoseRenderer::start()
{
    // Renders need no display; drivers the caller chose are kept.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    host_ = std::make_unique<plat::sdl::SdlHost>();
    if (!host_->started()) {
        error_ = "the real back end did not start: " + host_->error();
        return;
    }
    // A plain window: the device draws into its own 800 x 600 back buffer,
    // which is what is read.
    plat::win::WindowClass windowClass;
    windowClass.proc = plat::win::defWindowProc;
    windowClass.className = "PoseRenderer";
    plat::win::registerClass(windowClass);
    window_ = plat::win::createWindowEx(0, "PoseRenderer", "poses", plat::win::WS_OVERLAPPEDWINDOW, 0, 0, FRAME_WIDTH,
                                        FRAME_HEIGHT, nullptr, nullptr, nullptr, nullptr);
    if (window_ == nullptr) {
        error_ = "no window";
        return;
    }
    plat::win::showWindow(window_, plat::win::SW_SHOWNORMAL);

    using namespace plat::gfx;
    graphics_ = std::make_unique<GraphicsDevice>(window_);
    graphics_->createDirect3D();
    graphics_->setPresentParameters(FRAME_WIDTH, FRAME_HEIGHT, D3DFMT_UNKNOWN, 1, D3DMULTISAMPLE_NONE, 0,
                                    D3DSWAPEFFECT_DISCARD, 1, 1, D3DFMT_D16, 0, 0, D3DPRESENT_INTERVAL_DEFAULT);
    // Anything but 0 counts as failure. error_ must be set on such a path, because render relies
    // on it to know that there is no usable device.
    if (graphics_->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) != 0) {
        error_ = "no device";
        return;
    }
    setInitialDeviceStates(graphics_.get());

    // From the front: the fighters face -z, about 1.5 units tall.
    camera_ = std::make_unique<Camera>(graphics_->getDevice());
    camera_->setViewport(0, 0, FRAME_WIDTH, FRAME_HEIGHT, 0.0f, 1.0f);
    camera_->setProjection(0.9308422f, static_cast<float>(FRAME_WIDTH) / FRAME_HEIGHT, 2.0f, 1536.0f);
    camera_->setLookAt(0.0f, 1.05f, -3.6f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    light_ = std::make_unique<::Light>();
    light_->init(graphics_->getDevice());
    light_->setAll(0.4f, -0.6f, 1.0f, 1.0f, 1.0f, 1.0f, 0xFF707070);
}

std::vector<std::uint8_t> PoseRenderer::drawFrame(XModel& model, int frame)
{
    graphics_->beginScene();
    graphics_->clear(0, nullptr, plat::gfx::D3DCLEAR_TARGET | plat::gfx::D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
    light_->apply();
    // The clip position is given in seconds: frame 40 becomes 40 * 0.008 = 0.32.
    model.restart(frame * SECONDS_PER_FRAME);
    model.draw(plat::gfx::Matrix::identity(), 1);
    graphics_->endScene();
    // The cast is to a reference, so a device of another class would throw std::bad_cast instead
    // of giving a null pointer.
    return dynamic_cast<plat::sdl::SdlDevice&>(*graphics_->getDevice()).readBackBuffer();
}

ModelPoses PoseRenderer::render(const BodyModel& body)
{
    ModelPoses poses;
    if (!error_.empty()) return poses;
    XModel model(graphics_->getDevice());
    if (model.load(body.path.c_str(), nullptr, nullptr) != 0) return poses;
    poses.loaded = true;
    std::vector<std::uint8_t> first;
    for (int p = 0; p < POSES_PER_MODEL; ++p) {
        // Multiplying before dividing keeps the fractions: a last frame of 100 gives 0, 33 and 66,
        // and 40 gives 0, 13 and 26. The last frame itself is not drawn.
        const int frame = body.lastFrame * p / POSES_PER_MODEL;
        const std::vector<std::uint8_t> pixels = drawFrame(model, frame);
        // The reference is used only within this pass, since the next emplace_back may move the
        // tiles.
        PoseTile& tile = poses.tiles.emplace_back(tileOf(pixels));
        tile.frame = frame;
        if (p == 0)
            first = pixels;
        else
            tile.differsFromFirst = pixels != first;
    }
    return poses;
}

}  // namespace material
