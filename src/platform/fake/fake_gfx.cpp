/*
 * Creates the fake Direct3D object and keeps what the devices draw, sorted by frame number. The
 * frame number is the clock's count of presents; the counts are stored from countsFrom_ on, so
 * reading, writing and clearing them must agree on that offset.
 */
#include "platform/fake/fake_gfx.h"

#include "platform/fake/fake_direct3d.h"
#include "platform/gfx/device_constants.h"

namespace plat::fake {

FakeGfx::FakeGfx(CallLog& log, FaultPlan& faults, VirtualClock& clock)
    : log_(log), clock_(clock), recorder_(log, faults)
{
}

gfx::Direct3D* FakeGfx::direct3DCreate9(std::uint32_t sdkVersion)
{
    // Stays null on a planned fault or a wrong SDK version, which is all the caller learns; the
    // Result itself goes to the recorder.
    gfx::Direct3D* made = nullptr;
    recorder_.run("Direct3DCreate9", {arg(sdkVersion)}, [&] {
        if (sdkVersion != gfx::D3D_SDK_VERSION) return FAIL;
        made = new FakeDirect3D(*this);
        return OK;
    });
    return made;
}

std::string FakeGfx::deviceModeCall(std::uint32_t deviceType, std::uint32_t behaviourFlags)
{
    std::string name = "CreateDevice:";
    name += deviceType == gfx::D3DDEVTYPE_HAL ? "HAL" : deviceType == gfx::D3DDEVTYPE_REF ? "REF" : "OTHER";
    // The first match wins, so flags with both the mixed and the software bit give ":MIXED".
    if ((behaviourFlags & gfx::D3DCREATE_HARDWARE_VERTEXPROCESSING) != 0) return name + ":HARDWARE";
    if ((behaviourFlags & gfx::D3DCREATE_MIXED_VERTEXPROCESSING) != 0) return name + ":MIXED";
    if ((behaviourFlags & gfx::D3DCREATE_SOFTWARE_VERTEXPROCESSING) != 0) return name + ":SOFTWARE";
    return name + ":NONE";
}

std::vector<DrawRecord> FakeGfx::drawsInFrame(std::uint64_t frame) const
{
    std::vector<DrawRecord> out;
    for (const DrawRecord& d : draws_)
        if (d.frame == frame) out.push_back(d);
    return out;
}

FrameCounts FakeGfx::countsOf(std::uint64_t frame) const
{
    // Testing the lower bound first keeps the unsigned subtraction from wrapping. With countsFrom_
    // at 10 and three entries, frames 10 to 12 are found, and 9 and 13 give zeros.
    if (frame < countsFrom_ || frame - countsFrom_ >= counts_.size()) return FrameCounts{};
    return counts_[frame - countsFrom_];
}

FrameCounts& FakeGfx::countsNow()
{
    const std::uint64_t index = clock_.presents() - countsFrom_;
    // Frames without calls are filled with zeros: at present 13 with countsFrom_ at 10, the list
    // grows to four entries. Growth may move them, so the returned reference must not be kept into
    // a later frame.
    if (counts_.size() <= index) counts_.resize(index + 1);
    return counts_[index];
}

void FakeGfx::clearRecords()
{
    draws_.clear();
    clears_.clear();
    // The counts start again at the frame being drawn, so a clear frees them
    // however long the run has been.
    counts_ = {};
    // Frame numbers stay absolute after a clear; only the offset moves.
    countsFrom_ = clock_.presents();
}

}  // namespace plat::fake
