/*
 * Wraps DirectSound creation, the cooperative level and buffer creation in the fault plan and the
 * log. A call asks the recorder's enter() first, reaches the base only on success and is recorded
 * last with its final result. The system makes FakeDirectSound objects and these make
 * FakeStreamBuffers, all with the same recorder.
 */
#include "platform/fake/fake_dsound.h"

namespace plat::fake {

Result FakeDirectSoundSystem::directSoundCreate8(const Guid* device, dsound::DirectSound** out, void* outer)
{
    Result r = recorder_.enter("DirectSoundCreate8");
    if (succeeded(r)) r = System::directSoundCreate8(device, out, outer);
    // Only the new object is logged; the device GUID and the outer pointer are not.
    recorder_.record("DirectSoundCreate8", {ptr(succeeded(r) ? *out : nullptr)}, r);
    return r;
}

dsound::DirectSound* FakeDirectSoundSystem::makeDirectSound() { return new FakeDirectSound(recorder_); }

FakeDirectSound::~FakeDirectSound() { recorder_.record("Release", {ptr(this), std::string("DirectSound")}, OK); }

Result FakeDirectSound::setCooperativeLevel(win::Window* window, std::uint32_t level)
{
    Result r = recorder_.enter("SetCooperativeLevel");
    if (succeeded(r)) r = DirectSound::setCooperativeLevel(window, level);
    recorder_.record("SetCooperativeLevel", {ptr(this), ptr(window), num(level)}, r);
    return r;
}

Result FakeDirectSound::createSoundBuffer(const dsound::BufferDesc* desc, dsound::Buffer** out, void* outer)
{
    Result r = recorder_.enter("CreateSoundBuffer");
    if (succeeded(r)) r = DirectSound::createSoundBuffer(desc, out, outer);
    // The list varies in length: two entries for a null descriptor, seven for one without a format
    // and fourteen with one. Positions after the first therefore shift, but the new buffer is last
    // in each case.
    std::vector<Value> args{ptr(this)};
    if (desc != nullptr) {
        args.insert(args.end(), {num(desc->size), num(desc->flags), num(desc->bufferBytes), num(desc->reserved)});
        // The format is a separate pointer that may be null even when the descriptor is not.
        if (const dsound::WaveFormatEx* f = desc->format)
            args.insert(args.end(), {num(f->formatTag), num(f->channels), num(f->samplesPerSec),
                                     num(f->avgBytesPerSec), num(f->blockAlign), num(f->bitsPerSample),
                                     num(f->size)});
        args.push_back(guidName(desc->algorithm3d));
    }
    args.push_back(ptr(succeeded(r) ? *out : nullptr));
    recorder_.record("CreateSoundBuffer", std::move(args), r);
    return r;
}

dsound::StreamBuffer* FakeDirectSound::makeStreamBuffer(const dsound::BufferDesc& desc)
{
    // The buffer gets the recorder as well, so it can report to the same log.
    return new FakeStreamBuffer(desc, recorder_);
}

}  // namespace plat::fake
