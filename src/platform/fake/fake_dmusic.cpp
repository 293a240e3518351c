/*
 * Wraps COM start-up and object creation in the fault plan and the log, and reads the log back as
 * a list of plays. A call first asks the recorder whether it may go on, then runs the base, then
 * is recorded with its final result. The loader and performance it makes share its recorder, which
 * is how their later PlaySegmentEx calls come to be found by plays().
 */
#include "platform/fake/fake_dmusic.h"

#include "platform/fake/fake_dmusic_objects.h"

namespace plat::fake {

Result FakeDirectMusicSystem::coInitialize(void* reserved)
{
    Result r = recorder_.enter("CoInitialize");
    if (succeeded(r)) r = System::coInitialize(reserved);
    recorder_.record("CoInitialize", {ptr(reserved)}, r);
    return r;
}

void FakeDirectMusicSystem::coUninitialize()
{
    // With no result to replace, this call skips the fault plan and cannot be made to fail.
    System::coUninitialize();
    recorder_.record("CoUninitialize", {}, OK);
}

// Holds the shared body of the two overrides below, since a virtual function cannot be a template;
// the type of out picks the base overload.
template <class Object>
Result FakeDirectMusicSystem::create(Guid clsid, void* outer, std::uint32_t context, Guid iid, Object** out)
{
    Result r = recorder_.enter("CoCreateInstance");
    if (succeeded(r)) r = System::coCreateInstance(clsid, outer, context, iid, out);
    recorder_.record("CoCreateInstance",
                     {guidName(clsid), ptr(outer), num(context), guidName(iid), ptr(succeeded(r) ? *out : nullptr)},
                     r);
    return r;
}

Result FakeDirectMusicSystem::coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid,
                                               dmusic::Loader** out)
{
    return create(clsid, outer, context, iid, out);
}

Result FakeDirectMusicSystem::coCreateInstance(Guid clsid, void* outer, std::uint32_t context, Guid iid,
                                               dmusic::Performance** out)
{
    return create(clsid, outer, context, iid, out);
}

std::vector<FakePlay> FakeDirectMusicSystem::plays() const
{
    std::vector<FakePlay> out;
    // The positions read here must match the list FakePerformance::playSegmentEx records: 0
    // performance, 1 segment, 5 path, 6 repeats. A changed order gives wrong plays, or makes
    // std::get throw if the type differs too.
    for (const Call& c : recorder_.log().named("PlaySegmentEx")) {
        if (failed(static_cast<Result>(c.result))) continue;
        out.push_back(FakePlay{std::get<const void*>(c.args[0]), std::get<const void*>(c.args[1]),
                               std::get<const void*>(c.args[5]),
                               static_cast<std::uint32_t>(std::get<std::int64_t>(c.args[6]))});
    }
    return out;
}

std::vector<FakePlay> FakeDirectMusicSystem::playsOf(const dmusic::Segment* segment) const
{
    std::vector<FakePlay> out;
    // Each call builds the whole list from the log again before filtering it.
    for (const FakePlay& p : plays())
        if (p.segment == segment) out.push_back(p);
    return out;
}

dmusic::Loader* FakeDirectMusicSystem::makeLoader() { return new FakeLoader(recorder_); }

dmusic::Performance* FakeDirectMusicSystem::makePerformance() { return new FakePerformance(recorder_); }

}  // namespace plat::fake
