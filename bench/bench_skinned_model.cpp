// Drawing a skinned, animated model the size of a fighter (about 1,800
// vertices, 21 bones, three materials) through the real back end, headless,
// and through the recording one: the clip rule, the frame matrices, the
// palette and the vertex blending on the CPU.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "media/graphics/camera.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/light.h"
#include "media/graphics/x_model.h"
#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"
#include "platform/gfx/device_constants.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"
#include "skinned_grid_model.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int FRAMES = 120;
constexpr int MODELS = 2;

plat::win::LResult proc(plat::win::Window* w, std::uint32_t m, plat::win::WParam wp, plat::win::LParam lp)
{
    return plat::win::defWindowProc(w, m, wp, lp);
}

// A window, a device made as start-up makes it, a camera, a light and two
// models playing a looping clip.
class Scene {
public:
    // Returns early when the device cannot be made or a model does not load. The object still
    // exists then, with ready_ false, so callers must ask ready() before they draw a frame.
    explicit Scene(const std::string& modelPath)
    {
        plat::win::WindowClass wc;
        wc.proc = proc;
        wc.className = "BenchModel";
        plat::win::registerClass(wc);
        window_ = plat::win::createWindowEx(0, "BenchModel", "bench", plat::win::WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                            nullptr, nullptr, nullptr, nullptr);
        graphics_ = std::make_unique<GraphicsDevice>(window_);
        graphics_->createDirect3D();
        graphics_->setPresentParameters(800, 600, plat::gfx::D3DFMT_UNKNOWN, 1, plat::gfx::D3DMULTISAMPLE_NONE, 0,
                                        plat::gfx::D3DSWAPEFFECT_DISCARD, 1, 1, plat::gfx::D3DFMT_D16, 0, 0,
                                        plat::gfx::D3DPRESENT_INTERVAL_DEFAULT);
        if (graphics_->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) != 0) return;
        camera_ = std::make_unique<Camera>(graphics_->getDevice());
        camera_->setViewport(0, 0, 800, 600, 0.0f, 1.0f);
        camera_->setProjection(0.9308422f, 800.0f / 600.0f, 0.5f, 100.0f);
        camera_->setLookAt(0.5f, 0.5f, -3.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f, 0.0f);
        light_.init(graphics_->getDevice());
        light_.setAll(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0xFF404040);
        clips_.allocate(1, 0.008);
        // The single clip ends at 60 * 0.008 = 0.48, sixty of the steps passed to allocate(). This
        // is set before the models load, because load() is handed the table.
        clips_.endTimes[0] = 60 * 0.008;
        for (auto& model : models_) {
            model = std::make_unique<XModel>(graphics_->getDevice());
            if (model->load(modelPath.c_str(), nullptr, &clips_) != 0) return;
        }
        ready_ = true;
    }
    // The models and the camera were made from the device, so they go before the graphics object
    // that holds it. This also runs after a constructor that returned early, where resetting a
    // pointer that is still empty does nothing.
    ~Scene()
    {
        for (auto& model : models_) model.reset();
        camera_.reset();
        graphics_.reset();
    }

    bool ready() const { return ready_; }
    plat::gfx::Device* device() const { return graphics_->getDevice(); }

    // Present can be left out so that no display wait enters the timing, and the models can be
    // left out to measure what the rest of the frame costs. The clear, the light and the scene
    // calls happen in either case, so two runs differ by the models alone.
    void drawFrame(bool present, bool withModels = true)
    {
        graphics_->beginScene();
        graphics_->clear(0, nullptr, plat::gfx::D3DCLEAR_TARGET | plat::gfx::D3DCLEAR_ZBUFFER, 0xFF202020, 1.0f, 0);
        light_.apply();
        for (auto& model : models_)
            if (withModels) model->drawAnimated(plat::gfx::Matrix::identity(), 1);
        graphics_->endScene();
        if (present) graphics_->present(nullptr, nullptr, nullptr, nullptr);
    }

private:
    plat::win::Window* window_ = nullptr;
    std::unique_ptr<GraphicsDevice> graphics_;
    std::unique_ptr<Camera> camera_;
    ::Light light_;
    // Declared before models_ and therefore destroyed after them, as the models were loaded with
    // its address.
    ClipRangeTable clips_;
    std::unique_ptr<XModel> models_[MODELS];
    bool ready_ = false;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Measures the real back end twice, with and without models, and reports the difference for one
// model. If the host or the scene does not start, it prints a line and returns.
void benchReal(const std::string& path)
{
    // The last argument, 0, keeps a video driver already set in the environment. The variable has
    // to be in place before the host starts SDL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Made before the scene and so destroyed after it, since the scene's window and device live on
    // this host.
    plat::sdl::SdlHost host;
    Scene scene(path);
    if (!host.started() || !scene.ready()) {
        std::printf("bench_skinned_model: the real back end could not start\n");
        return;
    }
    // Needed for readBackBuffer(), which is called on the SDL device type. A cast to a reference
    // throws std::bad_cast if the device is of another type.
    auto& sdlDevice = dynamic_cast<plat::sdl::SdlDevice&>(*scene.device());
    // One untimed frame, so that work done only at the first draw does not enter the averages.
    scene.drawFrame(false);
    // Without the 60 Hz wait; reading the back buffer makes GL finish. An
    // empty frame's clear and read-back are taken off.
    auto timeFrames = [&](bool withModels) {
        const Clock::time_point start = Clock::now();
        for (int f = 0; f < FRAMES; ++f) {
            scene.drawFrame(false, withModels);
            sdlDevice.readBackBuffer();
        }
        return millisecondsSince(start) / FRAMES;
    };
    // Both runs clear and read back alike, so subtracting them leaves the models' share. With 1.0
    // ms empty and 5.0 ms full, two models cost (5.0 - 1.0) / 2 = 2.0 ms each.
    const double empty = timeFrames(false);
    const double full = timeFrames(true);
    std::printf("bench_skinned_model real (headless): %d models, %.2f ms a frame, %.2f ms of it an empty frame's "
                "clear and read-back: %.2f ms a model\n",
                MODELS, full, empty, (full - empty) / MODELS);
}

// Times the same scene on the recording host. Here the frame is presented, and no empty frame is
// taken off, so the figure for one model includes its share of the clear, the present and the
// emptying of the log.
void benchFake(const std::string& path)
{
    plat::fake::FakeHost host;
    Scene scene(path);
    if (!scene.ready()) return;
    const Clock::time_point start = Clock::now();
    for (int f = 0; f < FRAMES; ++f) {
        scene.drawFrame(true);
        // The records of 120 frames would otherwise build up in memory. The clearing is part of
        // the measured time.
        host.log().clear();
        host.gfx().clearRecords();
    }
    const double ms = millisecondsSince(start) / FRAMES;
    std::printf("bench_skinned_model recording: %d models, %.2f ms a frame (%.2f ms a model)\n", MODELS, ms,
                ms / MODELS);
}

}  // namespace

int main()
{
    // Must stay alive until both benches are done, because each scene loads its models from the
    // file in this directory.
    plat::fake::TempDir files;
    // 29 columns by 60 rows of cells give 30 * 61 = 1,830 vertices; the last argument is the
    // number of bones.
    files.write("fighter.x", xtest::skinnedGridModel(29, 60, 21));
    // Each bench owns its host as a local object, so the real one is gone before the recording one
    // is made.
    benchReal(files.file("fighter.x"));
    benchFake(files.file("fighter.x"));
    return 0;
}
