// libFuzzer target: any bytes as a sound-effect file, decoded into WAVE
// images of both sample sizes and loaded, played and released as one effect
// of the sound bank, on the recording back end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_input_file.h"
#include "media/sound/direct_audio.h"
#include "media/sound/load_ogg_vorbis.h"
#include "media/sound/sound.h"
#include "media/sound/wave_header.h"
#include "platform/fake/fake_host.h"

namespace {

std::uint32_t read16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | p[1] << 8); }

// A decoded image is a whole WAVE image of what was decoded.
void decode(const char* path, int bytesPerSample, plat::win::Window* owner)
{
    std::unique_ptr<std::uint8_t[]> image;
    std::uint32_t size = 0;
    if (!LoadOggVorbis(path, bytesPerSample, image, size, owner)) {
        fuzzCheck(image == nullptr, "a failed decoding keeps an image");
        return;
    }
    fuzzCheck(image != nullptr && size >= WAVE_HEADER_BYTES, "the image is shorter than its header");
    const std::uint8_t* p = image.get();
    const std::uint32_t channels = read16(p + 22);
    fuzzCheck(std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVEfmt ", 8) == 0 &&
                  std::memcmp(p + 38, "data", 4) == 0,
              "chunk names");
    fuzzCheck(inputField32(p + 4) == size - 8 && inputField32(p + 42) == size - WAVE_HEADER_BYTES, "chunk sizes");
    fuzzCheck(channels >= 1 && read16(p + 32) == channels * static_cast<std::uint32_t>(bytesPerSample) &&
                  read16(p + 34) == 8u * static_cast<std::uint32_t>(bytesPerSample),
              "sample layout");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile file("material/sound/SE01.ogg");
    const char* path = file.write(data, size).c_str();
    plat::fake::FakeHost host;
    host.setRecording(plat::fake::Recording::countsOnly());
    int marker = 0;
    auto* owner = reinterpret_cast<plat::win::Window*>(&marker);

    decode(path, 1, owner);
    decode(path, 2, owner);

    fuzzCheck(DirectAudioInit(owner), "no loader");
    Sound sound;
    fuzzCheck(sound.open(owner), "the effect does not open");
    if (sound.load(path, owner)) {
        fuzzCheck(sound.play(3) == 1 && sound.stop(0, 0) == 1, "a loaded effect does not play");
    } else {
        fuzzCheck(sound.play(1) == 2, "an effect that failed to load plays");
    }
    DirectAudioRelease(sound, owner);
    directAudioShutdown();
    return 0;
}
