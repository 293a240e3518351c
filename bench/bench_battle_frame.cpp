// The heaviest battle frame: Kesta against Kesta at level 2, both with the
// spell card running, holding shot and special so that every volley and the
// pillar field keep firing, both fighters kept invincible so that neither
// is knocked down and stops (their bullets' hit tests are then skipped).
// Measured two ways, in one view (the vs-computer manager) and in the
// split screen (the two-player manager):
//   - the manager's step through the queueing of the frame's drawables, on
//     the recording back end keeping only its counts;
//   - the manager's drawing of one frozen frame, again and again, on the
//     real back end headless, timed until GL has drawn all of it.
//
// bench_battle_frame [data folder] [stage 0..3]: the folder holding the
// generated data tree (the build's run folder by default), stage 0 unless
// another is named.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/game_context.h"
#include "battle/billboard_quad.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "battle/fighter/player_actor.h"
#include "battle/fighter/pose_record.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/stages/stage.h"
#include "battle/stages/stage_factory.h"
#include "battle/views/battle_view.h"
#include "battle/hud/hud_panel.h"
#include "characters/kesta/kesta_character.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/initial_device_states.h"
#include "media/graphics/object3d.h"
#include "media/input/key_binding.h"
#include "media/sound/sound_effect_bank.h"
#include "media/util/flag_set.h"
#include "platform/fake/fake_host.h"
#include "platform/fake/recording.h"
#include "platform/gfx/render_states.h"
#include "scenes/battle/stage_fog.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint32_t WIDTH = 800, HEIGHT = 600;
constexpr int DRAW_LIST_SLOTS = 65538;  // as start-up makes it
constexpr const char* DIVIDER_IMAGE = "./material/interface/battle/vs_bar.tga";
// Frames the cut-in and the pause may take before the card runs.
constexpr int CARD_START_LIMIT = 600;
// Frames of firing before measuring, at most: past the longest pillar's
// life, so the field is as full as the card's interval lets it be.
constexpr int FILL_FRAMES = 600;
// Both stay well inside the card's 1200 frames.
constexpr int STEP_FRAMES = 200;
// Frames of the card kept over after the measured ones.
constexpr int CARD_MARGIN = 10;
constexpr int DRAW_FRAMES = 60;
constexpr double STEP_GOAL_MS = 1.0;
constexpr double DRAW_GOAL_FPS = 60.0;
// Counted down once per step: the fighter then stands on a frame it is shown in.
constexpr std::uint32_t SHOWN_INVINCIBLE_FRAMES = 600001;

enum class Layout { ONE_VIEW, SPLIT_SCREEN };

const char* nameOf(Layout layout) { return layout == Layout::ONE_VIEW ? "one view" : "split screen"; }

plat::win::LResult proc(plat::win::Window* w, std::uint32_t m, plat::win::WParam wp, plat::win::LParam lp)
{
    return plat::win::defWindowProc(w, m, wp, lp);
}

// A window and a device made as start-up makes them, with its states; the
// real back end presents without waiting for a retrace.
std::unique_ptr<GraphicsDevice> makeDevice(std::uint32_t presentInterval)
{
    plat::win::WindowClass wc;
    wc.proc = proc;
    wc.className = "BenchBattle";
    plat::win::registerClass(wc);
    plat::win::Window* window = plat::win::createWindowEx(0, "BenchBattle", "bench", plat::win::WS_OVERLAPPEDWINDOW,
                                                          0, 0, WIDTH, HEIGHT, nullptr, nullptr, nullptr, nullptr);
    auto graphics = std::make_unique<GraphicsDevice>(window);
    graphics->createDirect3D();
    graphics->setPresentParameters(WIDTH, HEIGHT, plat::gfx::D3DFMT_UNKNOWN, 1, plat::gfx::D3DMULTISAMPLE_NONE, 0,
                                   plat::gfx::D3DSWAPEFFECT_DISCARD, 1, 1, plat::gfx::D3DFMT_D16, 0, 0,
                                   presentInterval);
    if (graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) != 0) return nullptr;
    setInitialDeviceStates(graphics.get());
    return graphics;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time in milliseconds: of this thread, or of every thread of the
// process (the GL driver's own threads too). On a loaded machine these say
// what a frame costs better than the time it takes.
double cpuMilliseconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What one frame holds.
struct FrameContents {
    std::uint32_t liveBullets = 0;
    std::uint32_t bulletPools = 0;
    int queued = 0;  // drawables in the draw list
    int quads = 0;   // of them, bullet planes, effects and items
};

// Both Kestas, the stage and the manager of the layout, as the battle scene
// builds them, over a device already made.
class HeavyBattle {
public:
    HeavyBattle(GraphicsDevice& graphics, Layout layout, int stageNumber)
        : graphics_(graphics), camera_(graphics.getDevice())
    {
        for (int p = 0; p < 2; ++p)
            kestas_[p].setup(CharacterSetupArgs{p == 0 ? COLOUR_NORMAL : COLOUR_ANOTHER, &graphics, &drawList_,
                                                &camera_, &keys_[p], &poses_[1 - p], &poses_[p], &bullets_[p],
                                                &barrages_[p]});
        stage_.reset(createStage(stageNumber));
        setStageFog(&graphics, stageNumber);
        if (layout == Layout::ONE_VIEW)
            manager_ = std::make_unique<NpcBattleManager>();
        else
            manager_ = std::make_unique<VersusBattleManager>();
        if (stage_ == nullptr || kestas_[0].actor == nullptr || kestas_[1].actor == nullptr) return;
        ready_ = manager_->init(&graphics, &drawList_, &camera_, poses_, kestas_[0].actor.get(),
                                kestas_[1].actor.get(), stage_.get(), DIVIDER_IMAGE, bullets_, barrages_) == 0;
    }

    ~HeavyBattle()
    {
        manager_.reset();
        drawList_.clear();
        for (KestaCharacter& kesta : kestas_) kesta.release();
        if (stage_ != nullptr) stage_->release();
        for (int p = 0; p < 2; ++p) {
            delete bullets_[p];
            delete barrages_[p];
        }
    }

    HeavyBattle(const HeavyBattle&) = delete;
    HeavyBattle& operator=(const HeavyBattle&) = delete;

    // Both at level 2 with the card cast and running (player 2 can cast
    // only once player 1's cut-in has unfrozen it), then firing until the
    // field is as full as the card leaves time for. False when a card did
    // not start.
    bool fill()
    {
        if (!ready_) return false;
        for (int p = 0; p < 2; ++p)
            for (int up = 0; up < 2; ++up) fighter(p).raiseLevel();
        for (int f = 0; f < CARD_START_LIMIT && !(cardRunning(0) && cardRunning(1)); ++f) {
            hold({INPUT_SPELL_CARD});
            stepUnmeasured();
        }
        if (!cardRunning(0) || !cardRunning(1)) return false;
        const std::int64_t cardLeft = std::min(fighter(0).spellTimeLeft, fighter(1).spellTimeLeft);
        fillFrames = static_cast<int>(std::clamp<std::int64_t>(cardLeft - STEP_FRAMES - CARD_MARGIN, 0, FILL_FRAMES));
        for (int f = 0; f < fillFrames; ++f) {
            holdFire();
            stepUnmeasured();
        }
        return true;
    }

    // Input for the next step: both keep firing.
    void holdFire() { hold({INPUT_SHOT, INPUT_SPECIAL}); }
    NpcBattleManager& manager() { return *manager_; }
    Stage& stage() { return *stage_; }
    Camera& camera() { return camera_; }
    DrawList& drawList() { return drawList_; }
    int levelOf(int p) { return fighter(p).level; }
    bool cardRunning(int p) { return fighter(p).status.flags.test(ACTION_SPELL_ACTIVE); }

    // Frames fired before the measured ones.
    int fillFrames = 0;

    FrameContents contents()
    {
        FrameContents c;
        for (int p = 0; p < 2; ++p) {
            for (std::uint32_t i = 0; i < bullets_[p]->capacity; ++i) c.liveBullets += bullets_[p]->slots[i] != nullptr;
            for (std::uint32_t k = 0; k < kestas_[p].bulletPools.count; ++k)
                if (const OwnedTable<Bullet>* pool = kestas_[p].bulletPools.at(k)) c.bulletPools += pool->count;
        }
        c.queued = drawList_.count();
        for (Object3D* object : drawList_.drawingOrder()) c.quads += dynamic_cast<BillboardQuad*>(object) != nullptr;
        return c;
    }

    // In place of the drawing: what it moves on that later frames show (the
    // flash of a card), and the drawables dropped.
    void passFrame()
    {
        graphics_.beginScene();
        manager_->advanceFlash();
        graphics_.endScene();
        drawList_.clear();
    }

    // The step's drawables, to queue again for every repeat of the frame.
    std::vector<Object3D*> queued()
    {
        const auto order = drawList_.drawingOrder();
        return std::vector<Object3D*>(order.begin(), order.end());
    }
    void requeue(const std::vector<Object3D*>& objects)
    {
        drawList_.clear();
        for (Object3D* object : objects) drawList_.add(object);
    }

private:
    PlayerActor& fighter(int p) { return *kestas_[p].actor; }

    void hold(std::initializer_list<std::uint32_t> bits)
    {
        for (int p = 0; p < 2; ++p) {
            // Never hit, never knocked down: both keep firing.
            StatusBlock& status = fighter(p).status;
            status.flags.set(ACTION_INVINCIBLE);
            status.invincibleFrames = SHOWN_INVINCIBLE_FRAMES;
            for (std::uint32_t bit : bits) fighter(p).input->set(bit);
        }
    }

    // A step whose drawing is left out.
    void stepUnmeasured()
    {
        manager_->update();
        passFrame();
    }

    GraphicsDevice& graphics_;
    Camera camera_;
    DrawList drawList_{DRAW_LIST_SLOTS};
    KeyBinding keys_[2] = {KeyBinding(nullptr, nullptr), KeyBinding(nullptr, nullptr)};
    PoseRecord poses_[2];
    BulletManager* bullets_[2] = {};
    Barragemanager* barrages_[2] = {};
    KestaCharacter kestas_[2];
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<NpcBattleManager> manager_;
    bool ready_ = false;
};

// One frame's drawing cut into its parts, each timed until GL has drawn it.
struct PartTimes {
    double clear = 0, stage = 0, drawables = 0, hud = 0, present = 0;
    double total() const { return clear + stage + drawables + hud + present; }
};

struct StepFigures {
    bool ran = false;
    int fillFrames = 0;
    double meanMs = 0, worstMs = 0;
    FrameContents contents;
    std::uint32_t deviceDraws = 0;  // of one drawing of the frame
};

struct DrawFigures {
    bool ran = false;
    int fillFrames = 0;
    double meanMs = 0, worstMs = 0;
    // Where a frame's time goes: until the draw returns (the device's work
    // and GL taking the calls), then waiting for GL to finish; and the same
    // frame drawn without its drawables (stage, HUD, divider, present).
    double submitMs = 0, waitMs = 0, emptyMs = 0;
    // CPU time a frame: of the drawing thread, of all threads.
    double threadCpuMs = 0, processCpuMs = 0;
    // The layout's drawing in its order, GL finished after each part.
    PartTimes parts;
    FrameContents contents;
    std::uint64_t glDraws = 0;
    std::string renderer;
};

StepFigures benchStep(Layout layout, int stageNumber)
{
    StepFigures figures;
    plat::fake::FakeHost host;
    host.setRecording(plat::fake::Recording::countsOnly());
    std::unique_ptr<GraphicsDevice> graphics = makeDevice(plat::gfx::D3DPRESENT_INTERVAL_DEFAULT);
    if (graphics == nullptr) return figures;
    // The shots and the card play their sounds as in the game.
    theSoundEffectBank().load(nullptr);
    {
        HeavyBattle battle(*graphics, layout, stageNumber);
        if (battle.fill()) {
            figures.fillFrames = battle.fillFrames;
            double total = 0;
            std::uint32_t live = 0;
            for (int f = 0; f < STEP_FRAMES; ++f) {
                battle.holdFire();
                const Clock::time_point start = Clock::now();
                battle.manager().update();
                const double ms = millisecondsSince(start);
                total += ms;
                figures.worstMs = std::max(figures.worstMs, ms);
                figures.contents = battle.contents();
                live += figures.contents.liveBullets;
                if (f + 1 < STEP_FRAMES) battle.passFrame();
            }
            figures.meanMs = total / STEP_FRAMES;
            figures.contents.liveBullets = live / STEP_FRAMES;
            // One drawing of the last frame, for what it asks of the device.
            const std::uint64_t frame = host.log().frame();
            battle.manager().draw();
            figures.deviceDraws = host.gfx().countsOf(frame).draws;
            figures.ran = battle.cardRunning(0) && battle.cardRunning(1) && battle.levelOf(0) == 2 &&
                          battle.levelOf(1) == 2;
        }
    }
    theSoundEffectBank().release(nullptr);
    return figures;
}

// The manager's drawing of the frame in its order, without the flash (none
// runs), each part timed until GL has finished it.
PartTimes drawInParts(HeavyBattle& battle, Layout layout, GraphicsDevice& graphics, plat::sdl::SdlDevice& device)
{
    PartTimes t;
    Clock::time_point start = Clock::now();
    auto lap = [&](double& part) {
        device.finishDrawing();
        part += millisecondsSince(start);
        start = Clock::now();
    };
    NpcBattleManager& manager = battle.manager();
    graphics.beginScene();
    const int halves = layout == Layout::ONE_VIEW ? 1 : 2;
    for (int half = 0; half < halves; ++half) {
        if (layout == Layout::ONE_VIEW) {
            beginWholeView(graphics, battle.camera());
        } else {
            auto& versus = static_cast<VersusBattleManager&>(manager);
            versus.updateCamera(half);
            if (half == 1) {
                battle.drawList().updateDistances();
                battle.drawList().resort();
            }
            beginHalfView(graphics, battle.camera(), half);
        }
        lap(t.clear);
        graphics.setRenderState(plat::gfx::D3DRS_CULLMODE, plat::gfx::D3DCULL_CCW);
        battle.stage().draw();
        lap(t.stage);
        graphics.setRenderState(plat::gfx::D3DRS_CULLMODE, plat::gfx::D3DCULL_NONE);
        battle.drawList().drawAllStill();
        graphics.setRenderState(plat::gfx::D3DRS_CULLMODE, plat::gfx::D3DCULL_CCW);
        lap(t.drawables);
        for (int p = 0; p < 2; ++p) {
            HudPanel* panel = manager.fighters[p]->hud;
            if (panel == nullptr) continue;
            if (layout == Layout::ONE_VIEW)
                p == 0 ? panel->drawPlayerPanel() : panel->drawOpponentBar();
            else if (p == half)
                panel->drawSplitPanel(half);
        }
        lap(t.hud);
    }
    if (layout == Layout::SPLIT_SCREEN) static_cast<VersusBattleManager&>(manager).updateCamera(0);
    presentFrame(graphics);
    lap(t.present);
    return t;
}

DrawFigures benchDraw(Layout layout, int stageNumber)
{
    DrawFigures figures;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    plat::sdl::SdlHost host;
    if (!host.started()) return figures;
    std::unique_ptr<GraphicsDevice> graphics = makeDevice(plat::gfx::D3DPRESENT_INTERVAL_IMMEDIATE);
    if (graphics == nullptr) return figures;
    auto& device = dynamic_cast<plat::sdl::SdlDevice&>(*graphics->getDevice());
    figures.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    {
        HeavyBattle battle(*graphics, layout, stageNumber);
        if (!battle.fill()) return figures;
        figures.fillFrames = battle.fillFrames;
        battle.holdFire();
        battle.manager().update();
        figures.contents = battle.contents();
        const std::vector<Object3D*> frame = battle.queued();
        // Once untimed: textures reach GL and the shaders are built.
        battle.manager().draw();
        device.finishDrawing();
        const std::uint64_t glBefore = device.glDrawsSent();
        const double threadCpuBefore = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double processCpuBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        for (int f = 0; f < DRAW_FRAMES; ++f) {
            battle.requeue(frame);
            const Clock::time_point start = Clock::now();
            battle.manager().draw();
            const double submitted = millisecondsSince(start);
            device.finishDrawing();
            const double ms = millisecondsSince(start);
            figures.meanMs += ms / DRAW_FRAMES;
            figures.submitMs += submitted / DRAW_FRAMES;
            figures.waitMs += (ms - submitted) / DRAW_FRAMES;
            figures.worstMs = std::max(figures.worstMs, ms);
        }
        figures.glDraws = (device.glDrawsSent() - glBefore) / DRAW_FRAMES;
        figures.threadCpuMs = (cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadCpuBefore) / DRAW_FRAMES;
        figures.processCpuMs = (cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore) / DRAW_FRAMES;
        for (int f = 0; f < DRAW_FRAMES; ++f) {
            battle.requeue(frame);
            const PartTimes t = drawInParts(battle, layout, *graphics, device);
            figures.parts.clear += t.clear / DRAW_FRAMES;
            figures.parts.stage += t.stage / DRAW_FRAMES;
            figures.parts.drawables += t.drawables / DRAW_FRAMES;
            figures.parts.hud += t.hud / DRAW_FRAMES;
            figures.parts.present += t.present / DRAW_FRAMES;
        }
        for (int f = 0; f < DRAW_FRAMES; ++f) {
            battle.requeue({});
            const Clock::time_point start = Clock::now();
            battle.manager().draw();
            device.finishDrawing();
            figures.emptyMs += millisecondsSince(start) / DRAW_FRAMES;
        }
        figures.ran = true;
    }
    return figures;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv)
{
    const char* dataFolder = argc > 1 ? argv[1] : QUELL_DATA_DIR;
    const int stageNumber = argc > 2 ? std::clamp(std::atoi(argv[2]), 0, 3) : 0;
    if (chdir(dataFolder) != 0) {
        std::printf("bench_battle_frame: no data folder %s\n", dataFolder);
        return 1;
    }
    std::printf("bench_battle_frame: Kesta against Kesta, level 2, both cards running, shot and special held, "
                "stage %d, %ux%u\n",
                stageNumber, WIDTH, HEIGHT);

    // A missed goal is a figure, not a failure: only a case that could not run fails.
    bool allRan = true;
    for (Layout layout : {Layout::ONE_VIEW, Layout::SPLIT_SCREEN}) {
        const StepFigures s = benchStep(layout, stageNumber);
        if (!s.ran) {
            std::printf("bench_battle_frame: %s: the heavy frame could not be built on the recording back end\n",
                        nameOf(layout));
            allRan = false;
            continue;
        }
        const bool met = s.meanMs <= STEP_GOAL_MS;
        std::printf("bench_battle_frame: %-12s simulation + submission (recording back end, counts only): "
                    "%u live bullets (of %u pooled) after %d frames of fire, %d drawables queued (%d quads), %u device draws when drawn; "
                    "%.3f ms a frame (worst %.3f), %.0f frames/s; goal <= %.1f ms: %s\n",
                    nameOf(layout), s.contents.liveBullets, s.contents.bulletPools, s.fillFrames, s.contents.queued,
                    s.contents.quads, s.deviceDraws, s.meanMs, s.worstMs, 1000.0 / s.meanMs, STEP_GOAL_MS,
                    verdict(met));
    }
    for (Layout layout : {Layout::ONE_VIEW, Layout::SPLIT_SCREEN}) {
        const DrawFigures d = benchDraw(layout, stageNumber);
        if (!d.ran) {
            std::printf("bench_battle_frame: %s: the real back end or the heavy frame could not start\n",
                        nameOf(layout));
            allRan = false;
            continue;
        }
        const double fps = 1000.0 / d.meanMs;
        const bool met = fps >= DRAW_GOAL_FPS;
        std::printf("bench_battle_frame: %-12s drawing alone (real back end, GL %s): %u live bullets "
                    "after %d frames of fire, %d drawables (%d quads), %llu GL draws a frame; %.2f ms a frame (worst %.2f), %.1f frames/s; "
                    "goal >= %.0f frames/s: %s\n",
                    nameOf(layout), d.renderer.c_str(), d.contents.liveBullets, d.fillFrames,
                    d.contents.queued, d.contents.quads, static_cast<unsigned long long>(d.glDraws), d.meanMs,
                    d.worstMs, fps, DRAW_GOAL_FPS, verdict(met));
        std::printf("bench_battle_frame: %-12s   of which %.2f ms until the draw returns, %.2f ms waiting for GL "
                    "to finish; without its drawables (stage, HUD, present) the frame takes %.2f ms\n",
                    nameOf(layout), d.submitMs, d.waitMs, d.emptyMs);
        std::printf("bench_battle_frame: %-12s   CPU time a frame: %.2f ms in the drawing thread, %.2f ms in all "
                    "threads (the GL driver's too)\n",
                    nameOf(layout), d.threadCpuMs, d.processCpuMs);
        const PartTimes& t = d.parts;
        std::printf("bench_battle_frame: %-12s   in parts, GL finished after each: clear %.2f ms, stage %.2f ms, "
                    "drawables %.2f ms, HUD %.2f ms, present %.2f ms (%.2f ms in all)\n",
                    nameOf(layout), t.clear, t.stage, t.drawables, t.hud, t.present, t.total());
    }
    return allRan ? 0 : 1;
}
