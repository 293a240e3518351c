// Board quads the way pooled bullet planes draw them, through the device in
// the game's start-up states, additive, each with its own transform and
// opacity; beside them the same quads as one raw GL draw, in the same run.
// Then the recording back end's cost for the same frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "media/graphics/initial_device_states.h"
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
#include "raw_quad_baseline.h"
#include "spark_texels.h"

using namespace plat::gfx;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int FRAMES = 60;
constexpr std::uint32_t WIDTH = 800, HEIGHT = 600;
constexpr std::uint32_t TEXTURE_SIZE = 32;
constexpr Color CLEAR_COLOUR = 0xFF202020;

// The layout has to agree with the 0x142 vertex format and the stride given in drawFrame: three
// floats, a packed colour and two floats make 24 bytes, so the buffer of four corners takes 96.
struct BoardVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};

// Corners run round the outline because they are drawn as a fan, giving triangles 0,1,2 and 0,2,3.
// rawQuads spells out the same two, so a new order here must keep both valid.
constexpr BoardVertex QUAD[4] = {{-0.5f, -0.5f, 0, 0xFFFFFFFF, 1, 1},
                                 {0.5f, -0.5f, 0, 0xFFFFFFFF, 0, 1},
                                 {0.5f, 0.5f, 0, 0xFFFFFFFF, 0, 0},
                                 {-0.5f, 0.5f, 0, 0xFFFFFFFF, 1, 0}};

// Quad i's place in a wall of rows and layers, and its opacity.
Vector3 placeOf(int i)
{
    // A layer holds 100 columns by 10 rows, and every thousand quads start another layer 10
    // further along z. Quad 1234 lands at x = (34 - 50) * 2 = -32, y = (12 % 10) * 2 = 4, z = 1 *
    // 10 = 10. Steps of 2 keep the unit quads of one layer apart.
    return Vector3{static_cast<float>(i % 100 - 50) * 2.0f, static_cast<float>(i / 100 % 10) * 2.0f,
                   static_cast<float>(i / 1000) * 10.0f};
}

// Five opacities in turn, from 0.25 to 0.75: quad 7 gives 7 % 5 = 2, so 0.5. Neighbours in draw
// order differ, so no two consecutive quads share a material.
float alphaOf(int i) { return 0.25f + 0.125f * static_cast<float>(i % 5); }

constexpr std::uint32_t SPARK_RGB = 0xFFD040;

plat::win::LResult proc(plat::win::Window* w, std::uint32_t m, plat::win::WParam wp, plat::win::LParam lp)
{
    return plat::win::defWindowProc(w, m, wp, lp);
}

// A window, a device made as start-up makes it with the start-up states, a
// camera, one quad and its texture.
class Scene {
public:
    // When no device can be created, the constructor stops early and leaves the camera, texture
    // and buffer null.
    Scene()
    {
        plat::win::WindowClass wc;
        wc.proc = proc;
        wc.className = "Bench";
        plat::win::registerClass(wc);
        window_ = plat::win::createWindowEx(0, "Bench", "bench", plat::win::WS_OVERLAPPEDWINDOW, 0, 0, WIDTH, HEIGHT,
                                            nullptr, nullptr, nullptr, nullptr);
        graphics_ = std::make_unique<GraphicsDevice>(window_);
        graphics_->createDirect3D();
        graphics_->setPresentParameters(WIDTH, HEIGHT, D3DFMT_UNKNOWN, 1, D3DMULTISAMPLE_NONE, 0,
                                        D3DSWAPEFFECT_DISCARD, 1, 1, D3DFMT_D16, 0, 0, D3DPRESENT_INTERVAL_DEFAULT);
        if (graphics_->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) != 0) return;
        device_ = graphics_->getDevice();
        setInitialDeviceStates(graphics_.get());
        camera_ = std::make_unique<::Camera>(device_);
        device_->createTexture(TEXTURE_SIZE, TEXTURE_SIZE, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture_, nullptr);
        LockedRect locked;
        texture_->lockRect(0, &locked, nullptr, 0);
        const std::vector<std::uint32_t> texels = sparkTexels(TEXTURE_SIZE, SPARK_RGB);
        // One block copy of the whole texture, which relies on the locked rows lying back to back
        // with no padding.
        std::memcpy(locked.bits, texels.data(), texels.size() * 4);
        texture_->unlockRect(0);
        device_->createVertexBuffer(sizeof QUAD, 0, 0x142, D3DPOOL_DEFAULT, &quad_, nullptr);
        void* data = nullptr;
        quad_->lock(0, 0, &data, 0);
        std::memcpy(data, QUAD, sizeof QUAD);
        quad_->unlock();
        // Lit, no light: the material's ambient under a white ambient.
        light_.init(device_);
        light_.setLightEnabled(0);
        light_.setAmbient(0xFFFFFFFF);
        blend_.init(device_);
        // Source colour times its alpha is added to what is already there, so overlapping quads
        // brighten each other and the opacity from alphaOf scales how much.
        blend_.set(1, D3DBLEND_SRCALPHA, D3DBLEND_ONE);
        material_.diffuse = ColorValue{1, 1, 1, 1};
        material_.ambient = ColorValue{1, 1, 1, 1};
    }

    // Everything made from the device is let go before the GraphicsDevice itself. The null checks
    // cover a constructor that stopped early.
    ~Scene()
    {
        if (quad_ != nullptr) quad_->release();
        if (texture_ != nullptr) texture_->release();
        camera_.reset();
        graphics_.reset();
    }

    // Must be true before camera() or drawFrame() is used, as both dereference what only a
    // complete construction fills in.
    bool ready() const { return device_ != nullptr; }
    Device* device() const { return device_; }
    const ::Camera& camera() const { return *camera_; }

    // With present false the finished picture stays in the back buffer, where benchReal can read
    // it; after a present the discard swap effect no longer guarantees its contents.
    void drawFrame(int quads, bool present)
    {
        graphics_->beginScene();
        camera_->setViewport(0, 0, WIDTH, HEIGHT, 0.0f, 1.0f);
        camera_->setProjection(0.9308422f, static_cast<float>(WIDTH) / HEIGHT, 2.0f, 1536.0f);
        camera_->setLookAt(0.0f, 30.0f, -120.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
        graphics_->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, CLEAR_COLOUR, 1.0f, 0);
        Matrix world;
        for (int i = 0; i < quads; ++i) {
            const Vector3 at = placeOf(i);
            plat::gfxx::matrixTranslation(&world, at.x, at.y, at.z);
            // Has to come before setMaterial below, which hands this quad's opacity to the device.
            material_.diffuse.a = alphaOf(i);
            // Only the transform and the material's alpha change between quads, yet all the state
            // is set again for each one. Those repeated calls are part of the cost measured, so
            // moving them out of the loop would change what the figures mean.
            light_.apply();
            blend_.apply();
            device_->setTransform(D3DTS_WORLD, &world);
            device_->setTexture(0, texture_);
            device_->setStreamSource(0, quad_, 0, sizeof(BoardVertex));
            device_->setFVF(0x142);
            device_->setRenderState(D3DRS_LIGHTING, 1);
            device_->setRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL);
            // With lighting on, this makes the output alpha come from the material, not from the
            // vertices' opaque white.
            device_->setRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
            device_->setRenderState(D3DRS_SPECULARMATERIALSOURCE, D3DMCS_MATERIAL);
            device_->setRenderState(D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL);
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

// The quads as the device draws them: the fan's two triangles, in world space.
std::vector<RawQuadBaseline::Vertex> rawQuads(int quads)
{
    std::vector<RawQuadBaseline::Vertex> out;
    for (int i = 0; i < quads; ++i) {
        const Vector3 at = placeOf(i);
        // Six vertices a quad, since a plain triangle list cannot share corners as the fan does:
        // 1,000 quads give 6,000 vertices. Quad 0 sits at (-100, 0, 0), so its first corner
        // becomes (-100.5, -0.5, 0).
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            const BoardVertex& c = QUAD[corner];
            out.push_back(RawQuadBaseline::Vertex{{c.x + at.x, c.y + at.y, c.z + at.z, 1.0f}, c.u, c.v, alphaOf(i)});
        }
    }
    return out;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Compares four-byte pixels by their first three bytes, leaving alpha out. Pixels beyond the
// shorter picture are not counted.
int differentPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        if (std::memcmp(&a[i], &b[i], 3) != 0) ++n;
    return n;
}

int drawnPixels(const std::vector<std::uint8_t>& picture)
{
    // Must stay equal to CLEAR_COLOUR, or the whole background counts as drawn. Its three colour
    // bytes are the same, so their order does not matter.
    const std::uint8_t clear[4] = {0x20, 0x20, 0x20, 0xFF};
    std::vector<std::uint8_t> background(picture.size());
    for (std::size_t i = 0; i < background.size(); ++i) background[i] = clear[i % 4];
    return differentPixels(picture, background);
}

void benchReal(const std::vector<int>& counts)
{
    // The final 0 keeps a driver already chosen in the environment. It has to be set before the
    // host starts SDL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Declared before the scene so that it is destroyed after it, and the device is released while
    // the host still exists.
    plat::sdl::SdlHost host;
    Scene scene;
    if (!host.started() || !scene.ready()) {
        std::printf("bench_board_quads: the real back end could not start\n");
        return;
    }
    auto& sdlDevice = dynamic_cast<plat::sdl::SdlDevice&>(*scene.device());
    std::printf("bench_board_quads: GL renderer %s, %ux%u, %d frames a figure\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), WIDTH, HEIGHT, FRAMES);
    RawQuadBaseline raw(SDL_GL_GetCurrentWindow(), WIDTH, HEIGHT);
    if (!raw.ready()) {
        std::printf("bench_board_quads: the raw GL baseline could not start\n");
        return;
    }
    // The camera gets its view and projection inside drawFrame, so one frame must be drawn before
    // setScene takes them for the raw baseline.
    scene.drawFrame(1, false);
    raw.setScene(sparkTexels(TEXTURE_SIZE, SPARK_RGB), TEXTURE_SIZE, scene.camera().view, scene.camera().projection, CLEAR_COLOUR);

    for (int quads : counts) {
        // An untimed frame first, so that one-off work for this quad count stays out of the
        // figures.
        scene.drawFrame(quads, true);
        Clock::time_point start = Clock::now();
        for (int f = 0; f < FRAMES; ++f) scene.drawFrame(quads, true);
        const double presented = FRAMES / secondsSince(start);

        // Without the 60 Hz wait, up to GL having drawn it all; the picture is
        // read once afterwards.
        start = Clock::now();
        for (int f = 0; f < FRAMES; ++f) {
            scene.drawFrame(quads, false);
            // Waiting in every frame charges each one with its own GL work; otherwise the clock
            // could stop with draws still pending.
            sdlDevice.finishDrawing();
        }
        const double drawn = FRAMES / secondsSince(start);
        const std::vector<std::uint8_t> picture = sdlDevice.readBackBuffer();

        // Built outside the timed loop, so the raw figure leaves out the work of placing the
        // quads.
        const std::vector<RawQuadBaseline::Vertex> vertices = rawQuads(quads);
        raw.drawFrame(vertices);
        start = Clock::now();
        for (int f = 0; f < FRAMES; ++f) raw.drawFrame(vertices);
        const double rawDrawn = FRAMES / secondsSince(start);
        const std::vector<std::uint8_t> rawPicture = raw.read();

        // The ratio compares times, hence the raw rate on top: 50 frames/s on the device against
        // 200 raw prints 4.00x, four times as long a frame.
        std::printf("bench_board_quads: %5d additive quads: device %6.1f frames/s drawing alone (%6.2f ms), "
                    "raw single draw %6.1f frames/s (%6.2f ms), device/raw %.2fx; presented %.1f frames/s "
                    "(paced to 60 Hz); %d pixels drawn, %d differ from the raw picture\n",
                    quads, drawn, 1000.0 / drawn, rawDrawn, 1000.0 / rawDrawn, rawDrawn / drawn, presented,
                    drawnPixels(picture), differentPixels(picture, rawPicture));
    }
}

void benchFake(int quads)
{
    plat::fake::FakeHost host;
    Scene scene;
    const Clock::time_point start = Clock::now();
    for (int f = 0; f < FRAMES; ++f) {
        scene.drawFrame(quads, true);
        // Records are dropped after each frame so they do not pile up over the run; the clearing
        // is inside the timed span and counts towards the figure.
        host.log().clear();
        host.gfx().clearRecords();
    }
    const double fps = FRAMES / secondsSince(start);
    std::printf("bench_board_quads recording: %5d quads, %.1f frames/s (%.2f ms a frame)\n", quads, fps,
                1000.0 / fps);
}

}  // namespace

// bench_board_quads [count]: one quad count, or 1,000, 6,000 and 12,000.
int main(int argc, char** argv)
{
    std::vector<int> counts = {1000, 6000, 12000};
    // Text that is not a number reads as 0 and is raised to 1, as are negative counts, so at least
    // one quad is drawn.
    if (argc > 1) counts = {std::max(1, std::atoi(argv[1]))};
    benchReal(counts);
    // The recording run takes a single count: the one asked for, or the middle default.
    benchFake(counts.size() == 1 ? counts[0] : 6000);
    return 0;
}
