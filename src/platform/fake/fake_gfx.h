#pragma once

#include <string>
#include <vector>

#include "platform/fake/call_log.h"
#include "platform/fake/draw_record.h"
#include "platform/fake/fault_plan.h"
#include "platform/fake/gfx_recorder.h"
#include "platform/fake/virtual_clock.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/device_records.h"

namespace plat::fake {

// The recording graphics back end. Every call of its objects lands in the
// host's log; every draw leaves a DrawRecord and every clear a ClearRecord
// while the log keeps the frame, and every frame its FrameCounts.
// Device creation fails by the fault plan for "CreateDevice" or for one
// mode's name (deviceModeCall).
class FakeGfx final : public gfx::Backend {
public:
    FakeGfx(CallLog& log, FaultPlan& faults, VirtualClock& clock);

    gfx::Direct3D* direct3DCreate9(std::uint32_t sdkVersion) override;

    // What adapters and devices report; tests may change it before creating.
    gfx::Caps& caps() { return caps_; }
    // The fault-plan name of device creation in one mode, such as
    // "CreateDevice:HAL:SOFTWARE".
    static std::string deviceModeCall(std::uint32_t deviceType, std::uint32_t behaviourFlags);

    const std::vector<DrawRecord>& draws() const { return draws_; }
    const std::vector<ClearRecord>& clears() const { return clears_; }
    std::vector<DrawRecord> drawsInFrame(std::uint64_t frame) const;
    // Zero for a frame that did nothing or has not come.
    FrameCounts countsOf(std::uint64_t frame) const;
    // Forgets the draws, the clears and the counts of the frames before now.
    void clearRecords();

    GfxRecorder& recorder() { return recorder_; }
    CallLog& log() { return log_; }
    VirtualClock& clock() { return clock_; }
    // Whether the draws and clears of now are kept.
    bool keepingNow() const { return log_.keepingNow(); }
    void addDraw(DrawRecord record) { draws_.push_back(std::move(record)); }
    void addClear(const ClearRecord& record) { clears_.push_back(record); }
    // The counts of the frame being drawn.
    FrameCounts& countsNow();

private:
    CallLog& log_;
    VirtualClock& clock_;
    GfxRecorder recorder_;
    gfx::Caps caps_;
    std::vector<DrawRecord> draws_;
    std::vector<ClearRecord> clears_;
    std::vector<FrameCounts> counts_;  // by frame from countsFrom_
    std::uint64_t countsFrom_ = 0;
};

}  // namespace plat::fake
