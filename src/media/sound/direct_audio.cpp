/*
 * Brings COM and the shared segment loader up and down, and tears down single sounds.
 * DirectAudioInit must come before any sound is loaded, and directAudioShutdown after the last one
 * is released, since COM objects must be gone before COM is closed.
 */
#include "media/sound/direct_audio.h"

#include "platform/dmusic/api.h"
#include "platform/win/api.h"

using namespace plat::dmusic;

namespace {

constexpr const char* RELEASE_CAPTION = "DirectAudioRelease Error !!";

template <class Object>
void releaseAndClear(Object*& object)
{
    if (object == nullptr) return;
    object->release();
    object = nullptr;
}

}  // namespace

bool DirectAudioInit(plat::win::Window* owner)
{
    coInitialize(nullptr);
    if (plat::failed(coCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8,
                                      &Sound::loader))) {
        plat::win::messageBox(owner, "DirectMusicLoader8オブジェクトの作成に失敗", "DirectAudioInit Error !",
                              plat::win::MB_OK);
        return false;
    }
    return true;
}

void directAudioShutdown()
{
    releaseAndClear(Sound::loader);
    coUninitialize();
}

void DirectAudioRelease(Sound& sound, plat::win::Window* owner)
{
    releaseAndClear(sound.audioPath);
    releaseAndClear(sound.buffer);
    if (sound.performance != nullptr && plat::failed(sound.performance->stop(nullptr, nullptr, 0, 0)))
        plat::win::messageBox(owner, "全セグメントの演奏停止に失敗", RELEASE_CAPTION, plat::win::MB_OK);
    // The segment goes before the performance because unloading needs the performance it was
    // downloaded to.
    if (sound.segment != nullptr) {
        if (plat::failed(sound.segment->unload(sound.performance)))
            plat::win::messageBox(owner, "セグメントのアンロードに失敗", RELEASE_CAPTION, plat::win::MB_OK);
        releaseAndClear(sound.segment);
    }
    if (sound.performance != nullptr) {
        // closeDown has to precede the final release of a performance that was initialised.
        if (plat::failed(sound.performance->closeDown()))
            plat::win::messageBox(owner, "IDirectMusicPerformance8::CloseDownに失敗", RELEASE_CAPTION,
                                  plat::win::MB_OK);
        releaseAndClear(sound.performance);
    }
    // Freed last: a segment made from a decoded Ogg file refers to this memory until it is
    // released.
    sound.waveImage.reset();
}
