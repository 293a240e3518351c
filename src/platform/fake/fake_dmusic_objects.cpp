/*
 * Puts each overridden DirectMusic call through the same three steps: the recorder's enter() gives
 * a planned failure or success, the base runs only on success, and the call is recorded with the
 * result the caller gets. Failed calls are therefore logged too. As recording comes last, a
 * release or other recorded call made inside a base call is logged ahead of it. The make functions
 * hand the same recorder to each new object, so loaders, segments, performances, paths and buffers
 * write one sequence.
 */
#include "platform/fake/fake_dmusic_objects.h"

namespace plat::fake {

namespace {

// Runs in the body of a fake's destructor, before the base destructor, so anything the base lets
// go of there is logged after this entry. The object serves only as an address.
void released(CallRecorder& recorder, const void* object, const char* kind)
{
    // The kind is made a std::string because a bare const char* would convert to the const void*
    // alternative of Value and be logged as an address.
    recorder.record("Release", {ptr(object), std::string(kind)}, OK);
}

// A null string is logged as an empty one, since std::string must not be built from null; the two
// look alike in the log.
Value text(const char* s) { return std::string(s != nullptr ? s : ""); }

}  // namespace

FakeLoader::~FakeLoader() { released(recorder_, this, "Loader"); }

// The path is logged as the caller gave it, even when a fault kept the base from seeing it.
Result FakeLoader::setSearchDirectory(Guid klass, const char* path, bool clear)
{
    Result r = recorder_.enter("SetSearchDirectory");
    if (succeeded(r)) r = Loader::setSearchDirectory(klass, path, clear);
    recorder_.record("SetSearchDirectory", {ptr(this), guidName(klass), text(path), num(clear)}, r);
    return r;
}

Result FakeLoader::getObject(const dmusic::ObjectDesc* desc, Guid iid, dmusic::Segment** out)
{
    Result r = recorder_.enter("GetObject");
    if (succeeded(r)) r = Loader::getObject(desc, iid, out);
    // Stands in for a null descriptor, so the entry keeps its eight arguments in the same places
    // and logs default values for the missing fields.
    const dmusic::ObjectDesc none;
    const dmusic::ObjectDesc& d = desc != nullptr ? *desc : none;
    recorder_.record("GetObject",
                     {ptr(this), num(d.size), num(d.validData), guidName(d.guidClass), num(d.memLength),
                      ptr(d.memData), guidName(iid), ptr(succeeded(r) ? *out : nullptr)},
                     r);
    return r;
}

Result FakeLoader::loadObjectFromFile(Guid klass, Guid iid, const char* path, dmusic::Segment** out)
{
    Result r = recorder_.enter("LoadObjectFromFile");
    if (succeeded(r)) r = Loader::loadObjectFromFile(klass, iid, path, out);
    // The out pointer is read only after success; on a failure it may be null or unset, and null
    // is logged in its place.
    recorder_.record("LoadObjectFromFile",
                     {ptr(this), guidName(klass), guidName(iid), text(path), ptr(succeeded(r) ? *out : nullptr)}, r);
    return r;
}

dmusic::Segment* FakeLoader::makeSegment(std::shared_ptr<const dmusic::Wave> wave)
{
    // Moves this reference to the wave into the segment, avoiding one more count on the shared
    // pointer.
    return new FakeSegment(std::move(wave), recorder_);
}

FakeSegment::~FakeSegment() { released(recorder_, this, "Segment"); }

Result FakeSegment::setRepeats(std::uint32_t repeats)
{
    Result r = recorder_.enter("SetRepeats");
    if (succeeded(r)) r = Segment::setRepeats(repeats);
    recorder_.record("SetRepeats", {ptr(this), num(repeats)}, r);
    return r;
}

Result FakeSegment::setParam(Guid type, std::uint32_t groupBits, std::uint32_t index, std::int32_t time, void* data)
{
    Result r = recorder_.enter("SetParam");
    if (succeeded(r)) r = Segment::setParam(type, groupBits, index, time, data);
    // The data pointer goes to the base but is left out of the log, so two calls that differ only
    // in their data look the same there.
    recorder_.record("SetParam", {ptr(this), guidName(type), num(groupBits), num(index), num(time)}, r);
    return r;
}

Result FakeSegment::download(dmusic::Performance* performance)
{
    Result r = recorder_.enter("Download");
    if (succeeded(r)) r = Segment::download(performance);
    // Both addresses are logged, which lets a download be matched with the unload of the same
    // segment and performance.
    recorder_.record("Download", {ptr(this), ptr(performance)}, r);
    return r;
}

Result FakeSegment::unload(dmusic::Performance* performance)
{
    Result r = recorder_.enter("Unload");
    if (succeeded(r)) r = Segment::unload(performance);
    recorder_.record("Unload", {ptr(this), ptr(performance)}, r);
    return r;
}

FakePerformance::~FakePerformance() { released(recorder_, this, "Performance"); }

Result FakePerformance::initAudio(void** music, dsound::DirectSound** sound, win::Window* window,
                                  std::uint32_t defaultPathType, std::uint32_t pchannelCount, std::uint32_t flags,
                                  void* params)
{
    Result r = recorder_.enter("InitAudio");
    if (succeeded(r)) r = Performance::initAudio(music, sound, window, defaultPathType, pchannelCount, flags, params);
    // The music and sound pointers are passed on but not logged; the window is the second
    // argument, after the performance itself.
    recorder_.record("InitAudio",
                     {ptr(this), ptr(window), num(defaultPathType), num(pchannelCount), num(flags), ptr(params)}, r);
    return r;
}

Result FakePerformance::createStandardAudioPath(std::uint32_t type, std::uint32_t pchannelCount, bool activate,
                                                dmusic::AudioPath** out)
{
    Result r = recorder_.enter("CreateStandardAudioPath");
    if (succeeded(r)) r = Performance::createStandardAudioPath(type, pchannelCount, activate, out);
    // Reads *out only on success, as a failed call need not have set it.
    const dmusic::AudioPath* made = succeeded(r) ? *out : nullptr;
    recorder_.record("CreateStandardAudioPath", {ptr(this), num(type), num(pchannelCount), num(activate), ptr(made)},
                     r);
    return r;
}

Result FakePerformance::playSegmentEx(dmusic::Segment* source, const char16_t* name, void* transition,
                                      std::uint32_t flags, std::int64_t startTime, dmusic::SegmentState** state,
                                      dmusic::Segment* from, dmusic::AudioPath* path)
{
    Result r = recorder_.enter("PlaySegmentEx");
    if (succeeded(r)) r = Performance::playSegmentEx(source, name, transition, flags, startTime, state, from, path);
    // Copies the repeat count as it stands at this play, because a later setRepeats would change
    // the segment. It is widened to 64 bits, the type plays() takes back out of the log; a null
    // source counts as 0.
    const std::int64_t repeats = source != nullptr ? std::int64_t{source->repeats()} : 0;
    // FakeDirectMusicSystem::plays() reads this list by position, so new arguments belong at the
    // end. The name, the transition and the state are not logged.
    recorder_.record("PlaySegmentEx",
                     {ptr(this), ptr(source), num(flags), num(startTime), ptr(from), ptr(path), num(repeats)}, r);
    return r;
}

Result FakePerformance::stopEx(dmusic::Segment* object, std::int64_t stopTime, std::uint32_t flags)
{
    Result r = recorder_.enter("StopEx");
    if (succeeded(r)) r = Performance::stopEx(object, stopTime, flags);
    // Here the time is 64 bits wide, while stop() takes 32; num() serves both.
    recorder_.record("StopEx", {ptr(this), ptr(object), num(stopTime), num(flags)}, r);
    return r;
}

Result FakePerformance::stop(dmusic::Segment* segment, dmusic::SegmentState* state, std::int32_t time,
                             std::uint32_t flags)
{
    Result r = recorder_.enter("Stop");
    if (succeeded(r)) r = Performance::stop(segment, state, time, flags);
    // The state is passed to the base but not logged, so a stop aimed at a state shows only its
    // segment.
    recorder_.record("Stop", {ptr(this), ptr(segment), num(time), num(flags)}, r);
    return r;
}

Result FakePerformance::closeDown()
{
    Result r = recorder_.enter("CloseDown");
    if (succeeded(r)) r = Performance::closeDown();
    recorder_.record("CloseDown", {ptr(this)}, r);
    return r;
}

// Gives the path this performance as its owner, along with the shared recorder.
dmusic::AudioPath* FakePerformance::makeAudioPath(bool active) { return new FakeAudioPath(this, active, recorder_); }

FakeAudioPath::~FakeAudioPath() { released(recorder_, this, "AudioPath"); }

Result FakeAudioPath::activate(bool active)
{
    Result r = recorder_.enter("Activate");
    if (succeeded(r)) r = AudioPath::activate(active);
    recorder_.record("Activate", {ptr(this), num(active)}, r);
    return r;
}

Result FakeAudioPath::getObjectInPath(std::uint32_t pchannel, std::uint32_t stage, std::uint32_t buffer, Guid object,
                                      std::uint32_t index, Guid iid, dsound::Buffer** out)
{
    Result r = recorder_.enter("GetObjectInPath");
    if (succeeded(r)) r = AudioPath::getObjectInPath(pchannel, stage, buffer, object, index, iid, out);
    // The buffer found is the last argument, and null after a failure.
    recorder_.record("GetObjectInPath",
                     {ptr(this), num(pchannel), num(stage), num(buffer), guidName(object), num(index), guidName(iid),
                      ptr(succeeded(r) ? *out : nullptr)},
                     r);
    return r;
}

dsound::Buffer* FakeAudioPath::makeBuffer() { return new FakePathBuffer(recorder_); }

FakePathBuffer::~FakePathBuffer() { released(recorder_, this, "Buffer"); }

Result FakePathBuffer::setFX(std::uint32_t count, const dsound::EffectDesc* effects, std::uint32_t* results)
{
    Result r = recorder_.enter("SetFX");
    if (succeeded(r)) r = PathBuffer::setFX(count, effects, results);
    // The effects are logged by address, not by content, and the per-effect results are not logged
    // at all.
    recorder_.record("SetFX", {ptr(this), num(count), ptr(effects)}, r);
    return r;
}

}  // namespace plat::fake
