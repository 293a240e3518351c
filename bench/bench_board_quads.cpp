// 5,000 board quads a frame through the device, the way pooled bullet
// planes draw, on the real back end (headless) and on the recording one.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "media/graphics/blend_state.h"
#include "media/graphics/camera.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/light.h"
#include "platform/fake/fake_host.h"
#include "platform/gfx/fvf.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"

using namespace plat::gfx;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int QUADS = 5000;
constexpr int FRAMES = 60;

struct BoardVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};

plat::win::LResult proc(plat::win::Window* w, std::uint32_t m, plat::win::WParam wp, plat::win::LParam lp)
{
    return plat::win::defWindowProc(w, m, wp, lp);
}

// A window, a device made as start-up makes it, a camera, one quad and
// its texture.
class Scene {
public:
    Scene()
    {
        plat::win::WindowClass wc;
        wc.proc = proc;
        wc.className = "Bench";
        plat::win::registerClass(wc);
        window_ = plat::win::createWindowEx(0, "Bench", "bench", plat::win::WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                            nullptr, nullptr, nullptr, nullptr);
        graphics_ = std::make_unique<GraphicsDevice>(window_);
        graphics_->createDirect3D();
        graphics_->setPresentParameters(800, 600, D3DFMT_UNKNOWN, 1, D3DMULTISAMPLE_NONE, 0, D3DSWAPEFFECT_DISCARD, 1,
                                        1, D3DFMT_D16, 0, 0, D3DPRESENT_INTERVAL_DEFAULT);
        if (graphics_->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) != 0) return;
        device_ = graphics_->getDevice();
        camera_ = std::make_unique<::Camera>(device_);
        device_->createTexture(32, 32, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture_, nullptr);
        LockedRect locked;
        texture_->lockRect(0, &locked, nullptr, 0);
        std::memset(locked.bits, 0xC0, 32 * 32 * 4);
        texture_->unlockRect(0);
        const BoardVertex quad[4] = {{-0.5f, -0.5f, 0, 0xFFFFFFFF, 1, 1},
                                     {0.5f, -0.5f, 0, 0xFFFFFFFF, 0, 1},
                                     {0.5f, 0.5f, 0, 0xFFFFFFFF, 0, 0},
                                     {-0.5f, 0.5f, 0, 0xFFFFFFFF, 1, 0}};
        device_->createVertexBuffer(sizeof quad, 0, 0x142, D3DPOOL_DEFAULT, &quad_, nullptr);
        void* data = nullptr;
        quad_->lock(0, 0, &data, 0);
        std::memcpy(data, quad, sizeof quad);
        quad_->unlock();
        light_.init(device_);
        light_.setLightEnabled(0);
        blend_.init(device_);
        blend_.set(1, D3DBLEND_SRCALPHA, D3DBLEND_ONE);
        material_.diffuse = ColorValue{1, 1, 1, 0.5f};
        material_.ambient = ColorValue{1, 1, 1, 1};
    }

    ~Scene()
    {
        if (quad_ != nullptr) quad_->release();
        if (texture_ != nullptr) texture_->release();
        camera_.reset();
        graphics_.reset();
    }

    bool ready() const { return device_ != nullptr; }
    Device* device() const { return device_; }

    void drawFrame(bool present)
    {
        graphics_->beginScene();
        camera_->setViewport(0, 0, 800, 600, 0.0f, 1.0f);
        camera_->setProjection(0.9308422f, 800.0f / 600.0f, 2.0f, 1536.0f);
        camera_->setLookAt(0.0f, 30.0f, -120.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
        graphics_->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF202020, 1.0f, 0);
        Matrix world;
        for (int i = 0; i < QUADS; ++i) {
            plat::gfxx::matrixTranslation(&world, static_cast<float>(i % 100 - 50) * 2.0f,
                                          static_cast<float>(i / 100 % 10) * 2.0f,
                                          static_cast<float>(i / 1000) * 10.0f);
            light_.apply();
            blend_.apply();
            device_->setTransform(D3DTS_WORLD, &world);
            device_->setTexture(0, texture_);
            device_->setStreamSource(0, quad_, 0, sizeof(BoardVertex));
            device_->setFVF(0x142);
            device_->setRenderState(D3DRS_LIGHTING, 1);
            device_->setRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL);
            device_->setRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
            device_->setMaterial(&material_);
            device_->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
        }
        graphics_->endScene();
        if (present) graphics_->present(nullptr, nullptr, nullptr, nullptr);
    }

private:
    plat::win::Window* window_ = nullptr;
    std::unique_ptr<GraphicsDevice> graphics_;
    Device* device_ = nullptr;
    std::unique_ptr<::Camera> camera_;
    Texture* texture_ = nullptr;
    VertexBuffer* quad_ = nullptr;
    ::Light light_;
    BlendState blend_;
    Material material_;
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void benchReal()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    plat::sdl::SdlHost host;
    Scene scene;
    if (!host.started() || !scene.ready()) {
        std::printf("bench_board_quads: the real back end could not start\n");
        return;
    }
    auto& sdlDevice = dynamic_cast<plat::sdl::SdlDevice&>(*scene.device());
    scene.drawFrame(true);

    Clock::time_point start = Clock::now();
    for (int f = 0; f < FRAMES; ++f) scene.drawFrame(true);
    const double presented = FRAMES / secondsSince(start);

    // Without the 60 Hz wait; reading the back buffer makes GL finish.
    start = Clock::now();
    for (int f = 0; f < FRAMES; ++f) {
        scene.drawFrame(false);
        sdlDevice.readBackBuffer();
    }
    const double drawn = FRAMES / secondsSince(start);
    std::printf(
        "bench_board_quads real (headless): %d quads, %.1f frames/s presented (paced to 60 Hz), "
        "%.1f frames/s drawing alone (%.2f ms a frame)\n",
        QUADS, presented, drawn, 1000.0 / drawn);
}

void benchFake()
{
    plat::fake::FakeHost host;
    Scene scene;
    const Clock::time_point start = Clock::now();
    for (int f = 0; f < FRAMES; ++f) {
        scene.drawFrame(true);
        host.log().clear();
        host.gfx().clearRecords();
    }
    const double fps = FRAMES / secondsSince(start);
    std::printf("bench_board_quads recording: %d quads, %.1f frames/s (%.2f ms a frame)\n", QUADS, fps, 1000.0 / fps);
}

}  // namespace

int main()
{
    benchReal();
    benchFake();
    return 0;
}
