// Writes hand-made starting inputs of one reader into the folder given:
// small pictures of every TGA kind, short Ogg Vorbis sounds, key-binding
// files with pad bindings and device states, option files.
//   make_reader_seeds tga|ogg|keybind|option <folder>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "format/ogg_vorbis.h"

using material::ByteWriter;
using material::Bytes;

namespace {

struct Seed {
    std::string name;
    Bytes bytes;
};

// A picture of w x h pixels of `bits` per pixel, each pixel's bytes made
// from its index; RLE sends every other row as one run packet.
Bytes tga(int type, int bits, int w, int h, bool topOrigin, int idLength = 0)
{
    // The header comes to 18 bytes: three leading bytes, nine zeros for the colour map and the
    // origin, four for the size, then depth and descriptor. The id field and the pixels follow
    // directly.
    ByteWriter out;
    out.u8(static_cast<std::uint8_t>(idLength));
    out.u8(0);
    out.u8(static_cast<std::uint8_t>(type));
    for (int i = 0; i < 9; ++i) out.u8(0);
    out.u16(static_cast<std::uint16_t>(w));
    out.u16(static_cast<std::uint16_t>(h));
    out.u8(static_cast<std::uint8_t>(bits));
    // The low bits of the descriptor give the number of alpha bits, 8 for 32-bit pixels, 1 for
    // 16-bit ones and 0 otherwise; 0x20 marks rows stored from the top down.
    out.u8(static_cast<std::uint8_t>((bits == 32 ? 8 : bits == 16 ? 1 : 0) | (topOrigin ? 0x20 : 0)));
    for (int i = 0; i < idLength; ++i) out.u8(static_cast<std::uint8_t>('a' + i));
    // Rounding up gives 15-bit pixels two bytes, (15 + 7) / 8 = 2.
    const int pixelBytes = (bits + 7) / 8;
    auto pixel = [&](int index) {
        for (int b = 0; b < pixelBytes; ++b) out.u8(static_cast<std::uint8_t>(index * 37 + b * 91));
    };
    for (int y = 0; y < h; ++y) {
        // The bit of value 8 separates the run-length types 10 and 11 from the plain types 2 and
        // 3.
        if ((type & 8) == 0) {
            for (int x = 0; x < w; ++x) pixel(y * w + x);
        } else if (y % 2 == 0) {
            // A packet header keeps its count less one in seven bits, so a width of 5 gives 0x84
            // here and 0x04 for the raw packet below. The width must therefore lie between 1 and
            // 128.
            out.u8(static_cast<std::uint8_t>(0x80 | (w - 1)));
            pixel(y);
        } else {
            out.u8(static_cast<std::uint8_t>(w - 1));
            for (int x = 0; x < w; ++x) pixel(y * w + x);
        }
    }
    return out.take();
}

std::vector<Seed> tgaSeeds()
{
    return {
        {"true32_bottom.tga", tga(2, 32, 5, 3, false)},
        {"true32_top.tga", tga(2, 32, 4, 4, true)},
        {"true24.tga", tga(2, 24, 3, 7, false)},
        {"true16.tga", tga(2, 16, 6, 2, false)},
        {"true15.tga", tga(2, 15, 2, 2, true)},
        {"grey8.tga", tga(3, 8, 9, 3, false)},
        {"rle32.tga", tga(10, 32, 5, 4, false)},
        {"rle24_top.tga", tga(10, 24, 3, 3, true)},
        {"rle16.tga", tga(10, 16, 4, 2, false)},
        {"rle_grey.tga", tga(11, 8, 7, 5, false)},
        {"with_id.tga", tga(2, 32, 2, 3, false, 11)},
        {"one_pixel.tga", tga(2, 32, 1, 1, false)},
    };
}

// A tone of `seconds`, rising in pitch, on every channel.
Bytes tone(int channels, long rate, double seconds, float quality)
{
    // The cast drops a part frame: 0.05 s at 11025 Hz is 551.25 and becomes 551. Zero seconds
    // gives an empty sample buffer, which is still passed to the encoder.
    const auto frames = static_cast<std::size_t>(seconds * static_cast<double>(rate));
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    // Samples are interleaved by channel. The phase grows with the square of i, which is what
    // makes the pitch rise.
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                0.4f * static_cast<float>(std::sin(0.05 * static_cast<double>(i * (i + 40)) / static_cast<double>(rate)));
    return material::encodeOggVorbis(samples.data(), frames, channels, rate, quality, 7);
}

std::vector<Seed> oggSeeds()
{
    return {
        {"mono_8k.ogg", tone(1, 8000, 0.05, -0.1f)},
        {"stereo_22k.ogg", tone(2, 22050, 0.1, 0.0f)},
        {"stereo_44k.ogg", tone(2, 44100, 0.02, 0.3f)},
        {"three_channels.ogg", tone(3, 11025, 0.05, 0.0f)},
        {"empty.ogg", tone(1, 8000, 0.0, 0.0f)},
    };
}

constexpr int BUTTONS = 36;

// kinds, codes, values for every button, then (when given) the bytes the
// reader leaves alone: here a keyboard state and four pad states.
Bytes binding(const std::vector<int>& kinds, const std::vector<int>& codes, const std::vector<int>& values,
              const Bytes& tail = {})
{
    ByteWriter out;
    // The three lists go out one after another, not button by button. A list shorter than 36 is
    // filled up with -1, so an empty one gives 36 times -1.
    for (const std::vector<int>* field : {&kinds, &codes, &values})
        for (int i = 0; i < BUTTONS; ++i) out.i32(i < static_cast<int>(field->size()) ? (*field)[i] : -1);
    out.append(tail);
    return out.take();
}

Bytes devices()
{
    // 256 key bytes, then 80 bytes for each of four pads: eight integers for axes and sliders,
    // four for the hats and 32 button bytes, 576 in all.
    ByteWriter out;
    for (int key = 0; key < 256; ++key) out.u8(key % 3 == 0 ? 0x80 : 0);
    const std::int32_t axes[4][6] = {{-1000, 0, 1000, 2, 1, -2}, {500, -500, 0, 0, 0, 0}, {}, {1, 1, 1, 1, 1, 1}};
    const std::int32_t sliders[4][2] = {{0, 1000}, {-1000, 3}, {}, {2, 2}};
    const std::uint32_t povs[4][4] = {
        {4500, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {18000, 31500, 0, 0}, {}, {13500, 22500, 9000, 27000}};
    for (int pad = 0; pad < 4; ++pad) {
        for (std::int32_t a : axes[pad]) out.i32(a);
        for (std::int32_t s : sliders[pad]) out.i32(s);
        for (std::uint32_t p : povs[pad]) out.i32(static_cast<std::int32_t>(p));
        for (int b = 0; b < 32; ++b) out.u8((b + pad) % 2 == 0 ? 0x80 : 0);
    }
    return out.take();
}

std::vector<Seed> keybindSeeds()
{
    const std::vector<int> keyboard(BUTTONS, 1);
    std::vector<int> keys(BUTTONS);
    for (int i = 0; i < BUTTONS; ++i) keys[i] = 0x10 + 3 * i;
    std::vector<int> padKinds(BUTTONS), padCodes(BUTTONS), padValues(BUTTONS);
    for (int i = 0; i < BUTTONS; ++i) {
        // Four kinds over 36 buttons give nine buttons to each. Since kind and sign both follow i,
        // kinds 2 and 4 get -500, kinds 3 and 5 get 500.
        padKinds[i] = 2 + i % 4;
        // The codes run from 8 to 43: buttons up to 31, axes 32 to 37, hats 38 to 41, sliders 42
        // and 43.
        padCodes[i] = i + 8;  // buttons, then the six axes, the hats and the sliders
        padValues[i] = i % 2 == 0 ? -500 : 500;
    }
    const std::vector<int> hatDirections = {0, 4500, 9000, 13500, 18000, 22500, 27000, 31500};
    // 38 is the first hat code in the numbering above, so all 36 buttons watch one hat, with
    // directions that repeat after eight.
    std::vector<int> hatCodes(BUTTONS, 38), hatValues(BUTTONS);
    for (int i = 0; i < BUTTONS; ++i) hatValues[i] = hatDirections[static_cast<std::size_t>(i) % 8];
    Bytes half = binding(keyboard, keys, {});
    // The whole file is 432 bytes, so 217 remain: the kinds, 18 codes and a single byte of the
    // next. The odd length makes the cut fall inside an integer.
    half.resize(half.size() / 2 + 1);
    return {
        {"keyboard", binding(keyboard, keys, {}, devices())},
        {"pads", binding(padKinds, padCodes, padValues, devices())},
        {"hats", binding(std::vector<int>(BUTTONS, 3), hatCodes, hatValues, devices())},
        {"unbound", binding({}, {}, {})},
        {"cut_short", half},
    };
}

Bytes ints(std::initializer_list<std::int32_t> values)
{
    ByteWriter out;
    for (std::int32_t v : values) out.i32(v);
    return out.take();
}

std::vector<Seed> optionSeeds()
{
    // The entries hold one, three or four integers, except the last, whose two raw bytes are too
    // few for even one.
    return {
        {"window", ints({1, 0, 0})},      {"full_mixed", ints({1, 1, 1})}, {"bad_device", ints({1, 5, 7})},
        {"version_only", ints({1})},      {"other_version", ints({2, 0, 0})},
        {"trailing", ints({1, 0, 1, 99})}, {"short", Bytes{1, 0}},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_reader_seeds tga|ogg|keybind|option <folder>\n");
        return 2;
    }
    const std::string kind = argv[1];
    std::vector<Seed> seeds;
    if (kind == "tga") seeds = tgaSeeds();
    else if (kind == "ogg") seeds = oggSeeds();
    else if (kind == "keybind") seeds = keybindSeeds();
    else if (kind == "option") seeds = optionSeeds();
    else {
        std::fprintf(stderr, "make_reader_seeds: no seeds for %s\n", argv[1]);
        return 2;
    }
    for (const Seed& seed : seeds) {
        std::ofstream out(std::string(argv[2]) + "/" + seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
        // A failed open, for instance in a folder that does not exist, shows up here too, since
        // writing to a stream that did not open leaves it failed. The exit code is 1, against 2
        // for wrong arguments.
        if (!out) {
            std::fprintf(stderr, "make_reader_seeds: cannot write %s\n", seed.name.c_str());
            return 1;
        }
    }
    return 0;
}
