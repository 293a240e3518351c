/*
 * Declares five subclasses of the platform's DirectMusic classes that make one another: a loader
 * makes segments, a performance makes audio paths and an audio path makes buffers. Each keeps a
 * reference to a CallRecorder and passes it to what it makes, so a whole family of objects shares
 * one log and one fault plan. Each public override does its recording around the base's own
 * behaviour, and the protected make functions are what put fakes in place of plain objects. The
 * recorder has to outlive them all, since the destructors use it too.
 */
#pragma once

#include "platform/dmusic/audio_path.h"
#include "platform/dmusic/loader.h"
#include "platform/dmusic/path_buffer.h"
#include "platform/dmusic/performance.h"
#include "platform/dmusic/segment.h"
#include "platform/fake/call_recorder.h"

// The DirectMusic objects of the fake host: the platform's own behaviour,
// every call recorded and open to the fault plan, the last release of each
// object logged as "Release" with its kind. Nothing is heard.
namespace plat::fake {

class FakeLoader final : public dmusic::Loader {
public:
    explicit FakeLoader(CallRecorder& recorder) : recorder_(recorder) {}
    // Overrides a virtual destructor, so deleting through a base pointer still reaches it and logs
    // the release.
    ~FakeLoader() override;

    Result setSearchDirectory(Guid klass, const char* path, bool clear) override;
    Result getObject(const dmusic::ObjectDesc* desc, Guid iid, dmusic::Segment** out) override;
    Result loadObjectFromFile(Guid klass, Guid iid, const char* path, dmusic::Segment** out) override;

protected:
    // Without this override the base would not get a FakeSegment here, and calls on the loaded
    // segment would go unrecorded.
    dmusic::Segment* makeSegment(std::shared_ptr<const dmusic::Wave> wave) override;

private:
    // Bound after the base is constructed and still usable in the destructor's body, where the
    // release is logged.
    CallRecorder& recorder_;
};

class FakeSegment final : public dmusic::Segment {
public:
    // Takes the wave by value and moves it on, so the segment shares the samples with any other
    // holder; they are const and cannot be changed through it.
    FakeSegment(std::shared_ptr<const dmusic::Wave> wave, CallRecorder& recorder)
        : Segment(std::move(wave)), recorder_(recorder)
    {
    }
    ~FakeSegment() override;

    Result setRepeats(std::uint32_t repeats) override;
    Result setParam(Guid type, std::uint32_t groupBits, std::uint32_t index, std::int32_t time, void* data) override;
    Result download(dmusic::Performance* performance) override;
    Result unload(dmusic::Performance* performance) override;

private:
    CallRecorder& recorder_;
};

// Also fixes the link that the play list relies on: playSegmentEx logs this object's address
// first, and that address becomes FakePlay::performance.
class FakePerformance final : public dmusic::Performance {
public:
    explicit FakePerformance(CallRecorder& recorder) : Performance(nullptr), recorder_(recorder) {}
    ~FakePerformance() override;

    Result initAudio(void** music, dsound::DirectSound** sound, win::Window* window, std::uint32_t defaultPathType,
                     std::uint32_t pchannelCount, std::uint32_t flags, void* params) override;
    Result createStandardAudioPath(std::uint32_t type, std::uint32_t pchannelCount, bool activate,
                                   dmusic::AudioPath** out) override;
    Result playSegmentEx(dmusic::Segment* source, const char16_t* name, void* transition, std::uint32_t flags,
                         std::int64_t startTime, dmusic::SegmentState** state, dmusic::Segment* from,
                         dmusic::AudioPath* path) override;
    Result stopEx(dmusic::Segment* object, std::int64_t stopTime, std::uint32_t flags) override;
    Result stop(dmusic::Segment* segment, dmusic::SegmentState* state, std::int32_t time,
                std::uint32_t flags) override;
    Result closeDown() override;

protected:
    // Called with the wanted starting state, which goes straight to the new path's constructor; no
    // "Activate" is logged for it by the constructor.
    dmusic::AudioPath* makeAudioPath(bool active) override;

private:
    CallRecorder& recorder_;
};

class FakeAudioPath final : public dmusic::AudioPath {
public:
    // The owner goes to the base and is not kept here; only the recorder is added.
    FakeAudioPath(const dmusic::Performance* owner, bool active, CallRecorder& recorder)
        : AudioPath(owner, active), recorder_(recorder)
    {
    }
    ~FakeAudioPath() override;

    Result activate(bool active) override;
    Result getObjectInPath(std::uint32_t pchannel, std::uint32_t stage, std::uint32_t buffer, Guid object,
                           std::uint32_t index, Guid iid, dsound::Buffer** out) override;

protected:
    // Returns a FakePathBuffer, so that setFX on a buffer made here is logged and can be made to
    // fail.
    dsound::Buffer* makeBuffer() override;

private:
    CallRecorder& recorder_;
};

class FakePathBuffer final : public dmusic::PathBuffer {
public:
    explicit FakePathBuffer(CallRecorder& recorder) : recorder_(recorder) {}
    ~FakePathBuffer() override;

    Result setFX(std::uint32_t count, const dsound::EffectDesc* effects, std::uint32_t* results) override;

private:
    CallRecorder& recorder_;
};

}  // namespace plat::fake
