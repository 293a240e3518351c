/*
 * Plays one sound effect through DirectMusic. open creates the performance and its audio path,
 * load turns a file into a segment and downloads it to that performance, and play and stop act on
 * the segment. The order is therefore open, load, play. The loaded flag is set only after the last
 * loading step, and play and stop do nothing without it.
 */
#include "media/sound/sound.h"

#include "media/sound/file_extension.h"
#include "media/sound/load_ogg_vorbis.h"
#include "platform/dmusic/api.h"
#include "platform/fs/path_lookup.h"
#include "platform/win/api.h"

using namespace plat::dmusic;

plat::dmusic::Loader* Sound::loader = nullptr;

namespace {

constexpr const char* INIT_CAPTION = "DirectAudioInit Error !";

void report(plat::win::Window* owner, const char* text, const char* caption)
{
    plat::win::messageBox(owner, text, caption, plat::win::MB_OK);
}

}  // namespace

bool Sound::open(plat::win::Window* owner)
{
    loaded = 0;
    kind = SOUND_UNKNOWN;
    if (plat::failed(coCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC,
                                      IID_IDirectMusicPerformance8, &performance))) {
        report(owner, "DirectMusicPerformance8オブジェクトの作成に失敗", INIT_CAPTION);
        return false;
    }
    if (plat::failed(performance->initAudio(nullptr, nullptr, owner, DMUS_APATH_DYNAMIC_STEREO, 64, DMUS_AUDIOF_ALL,
                                            nullptr))) {
        report(owner, "DirectMusicPerformance8の初期化に失敗", INIT_CAPTION);
        return false;
    }
    // The path is optional here: if it or its buffer cannot be had, open still succeeds and the
    // later steps check for null.
    performance->createStandardAudioPath(DMUS_APATH_DYNAMIC_STEREO, 64, false, &audioPath);
    if (audioPath != nullptr)
        audioPath->getObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 0, plat::GUID_NULL, 0,
                                   plat::dsound::IID_IDirectSoundBuffer8, &buffer);
    activatePath();
    return true;
}

bool Sound::activatePath()
{
    if (buffer != nullptr) buffer->setFX(0, nullptr, nullptr);
    return audioPath != nullptr && audioPath->activate(true) == plat::OK;
}

bool Sound::load(const char* path, plat::win::Window* owner)
{
    // Without a loader (DirectAudioInit failed and said so) nothing loads.
    if (loader == nullptr) return false;
    // Relative file names given to the loader are looked up from the current directory.
    const std::string directory = plat::fs::currentDirectory();
    if (plat::failed(loader->setSearchDirectory(GUID_DirectMusicAllTypes, directory.c_str(), false))) {
        report(owner, "検索パスの設定に失敗", INIT_CAPTION);
        return false;
    }
    // Must be set before loadSegment, which picks its loading route by kind.
    kind = kindOf(path);
    if (!loadSegment(path, owner)) return false;
    // Marks the segment as a standard MIDI file, so that the download picks instruments suited to
    // one.
    if (kind == SOUND_MIDI && plat::failed(segment->setParam(GUID_StandardMIDIFile, 0xFFFFFFFF, 0, 0, nullptr))) {
        report(owner, "セグメントのパラメータ設定に失敗", INIT_CAPTION);
        return false;
    }
    // Hands the segment's instruments and waves to the synthesizer; it needs the performance made
    // by open.
    if (plat::failed(segment->download(performance))) {
        report(owner, "セグメント１のバンドのダウンロードに失敗", INIT_CAPTION);
        return false;
    }
    loaded = 1;
    return true;
}

bool Sound::loadSegment(const char* path, plat::win::Window* owner)
{
    // MIDI, WAV and unknown extensions go to the loader as files; only Ogg has to be decoded
    // first.
    if (kind != SOUND_OGG) {
        if (plat::failed(loader->loadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, path,
                                                    &segment))) {
            report(owner, "セグメントのロードに失敗", INIT_CAPTION);
            return false;
        }
        return true;
    }
    std::uint32_t size = 0;
    // Two bytes per sample asks for signed 16-bit sound.
    if (!LoadOggVorbis(path, 2, waveImage, size, owner)) {
        report(owner, "OggVorbisをWaveへのデコードに失敗", "LoadOggVorbis Error !!");
        return false;
    }
    ObjectDesc desc;
    desc.size = 848;  // the record's size where the interface comes from
    desc.validData = DMUS_OBJ_CLASS | DMUS_OBJ_MEMORY;
    desc.guidClass = CLSID_DirectMusicSegment;
    // The loader is given a pointer into waveImage, so the image must stay allocated while the
    // segment exists.
    desc.memData = waveImage.get();
    desc.memLength = size;
    if (plat::failed(loader->getObject(&desc, IID_IDirectMusicSegment8, &segment))) {
        report(owner, "セグメント作成に失敗", "Segment Set Error !!");
        return false;
    }
    return true;
}

SoundKind Sound::kindOf(const char* path)
{
    // Only the text after the last dot counts: "SE01.OGG" yields ".OGG", which matches ".ogg"
    // because case is ignored.
    const FileExtension ext = fileExtension(path);
    if (compareExtension(ext.text, ".wav") == 1) return SOUND_WAV;
    if (compareExtension(ext.text, ".mid") == 1) return SOUND_MIDI;
    if (compareExtension(ext.text, ".midi") == 1) return SOUND_MIDI;
    if (compareExtension(ext.text, ".ogg") == 1) return SOUND_OGG;
    return SOUND_UNKNOWN;
}

int Sound::play(int count)
{
    if (!playable()) return 2;
    // Repeats count the extra passes after the first: count 3 gives 2 repeats, and count 1 gives
    // 0.
    segment->setRepeats(count == 0 ? DMUS_SEG_REPEAT_INFINITE : static_cast<std::uint32_t>(count - 1));
    performance->playSegmentEx(segment, nullptr, nullptr, 0, 0, nullptr, nullptr, audioPath);
    // Means the request was made; the result of playSegmentEx is not looked at.
    return 1;
}

int Sound::stop(std::int64_t time, std::uint32_t flags)
{
    if (!playable()) return 2;
    // Compares with OK exactly, so a success code of another value also gives 0.
    return performance->stopEx(segment, time, flags) == plat::OK ? 1 : 0;
}
