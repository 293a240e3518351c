// 6,000 live bullets a frame: each player's list updated and every plane
// queued in the draw list, as the battle frame does, on the recording back
// end. It counts the heap allocations the frames make once the pools are
// filled: there must be none.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/straight_bullet.h"
#include "battle/fighter/pose_record.h"
#include "media/graphics/board.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/fake/fake_host.h"
#include "platform/win/api.h"

namespace {

// A plain counter with no locking, so the figure is exact as long as one thread allocates at a
// time. Reading it before and after a stretch of code and subtracting gives that stretch's
// allocations.
std::size_t allocations = 0;

// Shared by the throwing and the nothrow forms of operator new, so it returns null on failure and
// leaves the throwing to its callers. Failed requests are counted too, because the counter goes up
// before malloc runs. A size of zero asks for one byte: malloc(0) may return null, which the
// callers would take for a lack of memory.
void* allocate(std::size_t size) noexcept
{
    ++allocations;
    return std::malloc(size != 0 ? size : 1);
}

}  // namespace

// The replacements pair malloc with free throughout; GCC cannot see that
// once they are inlined into each other.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    // The throwing forms must not hand back null, since the language lets a new expression use
    // their result without testing it.
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t BULLETS = 6000;
// Fewer than a straight bullet's lifetime, so that all stay live.
constexpr int FRAMES = 240;

// Gives the straight bullet an init() that can be called through a Bullet pointer, as the firing
// loop in main does. The params must point to a StraightBulletParams, because the cast cannot
// check it.
class BenchBullet : public StraightBullet {
public:
    int init(const void* params) override
    {
        start(*static_cast<const StraightBulletParams*>(params), 0);
        return 0;
    }
};

plat::win::LResult proc(plat::win::Window* w, std::uint32_t m, plat::win::WParam wp, plat::win::LParam lp)
{
    return plat::win::defWindowProc(w, m, wp, lp);
}

plat::win::Window* benchWindow()
{
    plat::win::WindowClass wc;
    wc.proc = proc;
    wc.className = "BenchBullets";
    plat::win::registerClass(wc);
    return plat::win::createWindowEx(0, "BenchBullets", "bench", plat::win::WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                     nullptr, nullptr, nullptr, nullptr);
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// Builds the pools and lists, fires every bullet, then times three parts of each frame apart:
// updating, queueing and drawing. The exit status is 0 when the update and queue parts made no
// heap allocation, and 1 when they made some or no device could be created.
int main()
{
    // Declared first so that it is destroyed last, after the device and all that was built on it.
    plat::fake::FakeHost host;
    GraphicsDevice graphics(benchWindow());
    graphics.createDirect3D();
    graphics.setPresentParameters(800, 600, plat::gfx::D3DFMT_UNKNOWN, 1, plat::gfx::D3DMULTISAMPLE_NONE, 0,
                                  plat::gfx::D3DSWAPEFFECT_DISCARD, 1, 1, plat::gfx::D3DFMT_D16, 0, 0,
                                  plat::gfx::D3DPRESENT_INTERVAL_DEFAULT);
    if (graphics.createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) != 0) {
        std::printf("bench_bullets: no device on the recording back end\n");
        return 1;
    }
    plat::gfx::Device* device = graphics.getDevice();
    Camera camera(device);
    camera.setLookAt(0.0f, 30.0f, -120.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    ::Texture image(device);
    image.create(64, 64, 1, plat::gfx::D3DFMT_A8R8G8B8);
    TextureRegion region(&image, 0, 0, 64, 64);
    Board board(device, &camera, &region, 0.5f, 0.5f);
    board.setBillboard(1);

    // The character's pools, its stocks and the player's lists, as the set-up builds them.
    std::vector<BillboardQuad> planes(BULLETS);
    // Holds addresses of elements in planes, so planes must keep its size from here on: growing it
    // would move the elements and leave these pointers dangling. The same holds for bullets and
    // bulletTable below.
    std::vector<BillboardQuad*> planeTable;
    for (BillboardQuad& plane : planes) {
        plane.attach(&board);
        setUnlitAdditive(plane);
        planeTable.push_back(&plane);
    }
    BulletGraphicStock graphicStock;
    graphicStock.allocate(1);
    graphicStock.setKind(0, BULLETS, planeTable.data());
    // There is one plane for each bullet, so a frame queues at most 6,000 objects; the 16 extra
    // slots are headroom.
    DrawList drawList(static_cast<int>(BULLETS) + 16);
    PoseRecord target, owner;
    std::vector<BenchBullet> bullets(BULLETS);
    std::vector<Bullet*> bulletTable;
    for (BenchBullet& bullet : bullets) {
        // The draw list, the graphic stock and both pose records are passed by address, so they
        // are declared before the bullets and outlive them.
        bullet.setup(&drawList, &graphicStock, &target, &owner);
        bullet.status.halfSize = 0.5f;
        bullet.status.height = 0.5f;
        bulletTable.push_back(&bullet);
    }
    BulletStock stock;
    stock.allocate(1);
    stock.setKind(0, BULLETS, bulletTable.data());
    BulletManager live;
    live.allocate(BULLETS);

    // Fired in rings around the arena's centre, flying outward.
    for (std::uint32_t i = 0; i < BULLETS; ++i) {
        // Asks the stock for a bullet of kind 0 as many times as it holds bullets, so the loop
        // uses up the whole pool.
        Bullet* bullet = stock.getBullet(0);
        // The angle moves on by 0.7 radians a bullet while the radius runs from 2 to 61 and starts
        // again. Bullet 61, for example, gets radius 2 + 1 = 3 at angle 42.7. The last two
        // parameters reuse the sine and cosine of the position, which is what points the flight
        // straight away from the centre.
        const float angle = static_cast<float>(i) * 0.7f;
        const float radius = 2.0f + static_cast<float>(i % 60);
        const StraightBulletParams start{radius * std::sin(angle), 1.5f, radius * std::cos(angle),
                                         0.05f * std::sin(angle), 0.05f * std::cos(angle)};
        bullet->init(&start);
        live.add(bullet);
    }
    // Empties what the set-up recorded, so that the first timed frame starts with the same empty
    // log as the later ones.
    host.log().clear();
    host.gfx().clearRecords();

    // Taken after the pools are filled and the bullets fired, so none of the set-up's allocations
    // count against the frames.
    const std::size_t before = allocations;
    double updated = 0;
    double queued = 0;
    double drawn = 0;
    std::size_t drawAllocations = 0;
    for (int f = 0; f < FRAMES; ++f) {
        Clock::time_point start = Clock::now();
        live.updateAll();
        updated += millisecondsSince(start);
        start = Clock::now();
        // This puts the planes in the draw list; the drawing itself comes with drawList.drawAll()
        // below and is timed separately.
        live.drawAll();
        queued += millisecondsSince(start);

        // The recording back end allocates while it logs calls, so the drawing part gets its own
        // count, to be taken off the total afterwards.
        const std::size_t beforeDraw = allocations;
        start = Clock::now();
        graphics.beginScene();
        drawList.drawAll();
        graphics.endScene();
        // Cleared in every frame so that the records do not pile up over 240 frames. It falls
        // inside the timed and counted part, and so is charged to drawing and not to the game.
        host.log().clear();
        host.gfx().clearRecords();
        drawn += millisecondsSince(start);
        drawAllocations += allocations - beforeDraw;
    }
    // What remains once drawing is taken off belongs to updating and queueing. If the counter went
    // from 9,000 to 9,480 and drawing made 480 of those, the result is 0.
    const std::size_t gameAllocations = allocations - before - drawAllocations;

    std::uint32_t stillLive = 0;
    // Goes through the full capacity and skips null slots, so it does not depend on the live
    // bullets lying next to each other. The count is printed as a check that the load stayed at
    // 6,000 and does not affect the exit status.
    for (std::uint32_t i = 0; i < live.capacity; ++i) stillLive += live.slots[i] != nullptr ? 1 : 0;
    std::printf("bench_bullets: %u live bullets (%u after %d frames), %.3f ms a frame: update %.3f ms, "
                "queue for drawing %.3f ms (the draw list sorts as they arrive); heap allocations after "
                "start-up %zu\n",
                BULLETS, stillLive, FRAMES, (updated + queued) / FRAMES, updated / FRAMES, queued / FRAMES,
                gameAllocations);
    std::printf("bench_bullets: drawing the queued planes on the recording back end %.3f ms a frame "
                "(its call log allocates %.0f times a frame; not the game's)\n",
                drawn / FRAMES, static_cast<double>(drawAllocations) / FRAMES);
    return gameAllocations == 0 ? 0 : 1;
}
