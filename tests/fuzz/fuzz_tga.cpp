// libFuzzer target: any bytes as a TGA file, decoded in memory and loaded
// as a texture the way the game loads every picture (default sides, a full
// mipmap chain, a colour key), on the recording back end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_input_file.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/texture.h"
#include "platform/fake/fake_host.h"
#include "platform/gfx/device_constants.h"
#include "platform/gfxx/tga_image.h"
#include "test_window.h"

namespace {

// Built once and kept for the whole fuzzing run, so an input costs only its own texture and not a
// new device.
struct Stage {
    Stage()
    {
        // Set before the first graphics call, so the device's creation is already recorded this
        // way.
        host.setRecording(plat::fake::Recording::countsOnly());
        graphics.createDirect3D();
        graphics.setPresentParameters(800, 600, plat::gfx::D3DFMT_UNKNOWN, 1, plat::gfx::D3DMULTISAMPLE_NONE, 0,
                                      plat::gfx::D3DSWAPEFFECT_DISCARD, 1, 1, plat::gfx::D3DFMT_D16, 0, 0,
                                      plat::gfx::D3DPRESENT_INTERVAL_DEFAULT);
        fuzzCheck(graphics.createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0) == 0, "no device");
    }

    // Declared first, so the host exists before the graphics device that works on it and is
    // destroyed after it.
    plat::fake::FakeHost host;
    GraphicsDevice graphics{makeTestWindow("FuzzTga", 806, 629)};
    FuzzInputFile file{"material/picture.tga"};
};

// n & (n - 1) clears the lowest set bit: 8 & 7 is 0, while 6 & 5 leaves 4. Zero would pass that
// test too and is excluded separately.
bool powerOfTwo(std::uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }

// The texture holds the image in its top-left corner, keyed texels and the
// margin transparent black.
void checkTexture(Texture& texture, const plat::gfxx::Image& image, plat::gfx::Color key)
{
    // Only the first row is compared, so the pitch is not needed to step to others.
    void* bits = nullptr;
    std::int32_t pitch = 0;
    fuzzCheck(texture.lock(&bits, &pitch, nullptr, 0, plat::gfx::D3DLOCK_READONLY) == 0, "top level does not lock");
    const auto* row = static_cast<const std::uint8_t*>(bits);
    for (std::uint32_t x = 0; x < image.width; ++x) {
        plat::gfx::Color file = 0, texel = 0;
        std::memcpy(&file, image.bgra.data() + 4 * x, 4);
        std::memcpy(&texel, row + 4 * x, 4);
        // The key is compared with its alpha, so a pixel of the same colour but another alpha must
        // stay as it is.
        fuzzCheck(texel == (file == key ? 0u : file), "top row differs from the file");
    }
    plat::gfx::SurfaceDesc desc;
    texture.getTexture()->getLevelDesc(0, &desc);
    // Runs from the image's right edge to the texture's: an image 5 wide in a texture 8 wide has
    // texels 5, 6 and 7 to check. If the widths are equal the loop does nothing.
    for (std::uint32_t x = image.width; x < desc.width; ++x) {
        plat::gfx::Color texel = 1;
        std::memcpy(&texel, row + 4 * x, 4);
        fuzzCheck(texel == 0, "margin is not transparent black");
    }
    texture.unlock(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Stage stage;
    plat::gfxx::Image image;
    // Decoding straight from memory gives the reference that the texture loaded from the file is
    // measured against.
    const bool decoded = plat::succeeded(plat::gfxx::decodeTga(std::vector<std::uint8_t>(data, data + size), &image));
    if (decoded) {
        fuzzCheck(image.width >= 1 && image.width <= plat::gfxx::MAX_IMAGE_SIDE && image.height >= 1 &&
                      image.height <= plat::gfxx::MAX_IMAGE_SIDE,
                  "image side out of range");
        fuzzCheck(image.bgra.size() == std::size_t{image.width} * image.height * 4, "pixels do not fill the image");
    }

    // The first pixel's colour as the key, so keying has something to match.
    std::uint8_t argb[4] = {0, 0, 0, 0};
    // The bytes lie as blue, green, red, alpha, so index 3 is the alpha and the indexes run
    // backwards in the calls below.
    if (decoded) std::memcpy(argb, image.bgra.data(), 4);
    const plat::gfx::Color key = plat::gfx::colorArgb(argb[3], argb[2], argb[1], argb[0]);
    Texture texture(stage.graphics.getDevice());
    const int loaded = texture.load(stage.file.write(data, size).c_str(), 0, argb[3], argb[2], argb[1], argb[0]);
    // Both ways must accept or reject the same bytes. From here on a loaded texture implies that
    // image is filled.
    fuzzCheck((loaded == 0) == decoded, "the file and the bytes disagree");
    if (loaded != 0) return 0;

    plat::gfx::SurfaceDesc desc;
    fuzzCheck(plat::succeeded(texture.getTexture()->getLevelDesc(0, &desc)), "no top level");
    fuzzCheck(texture.getWidth() == image.width && texture.getHeight() == image.height, "info is not the file's");
    // The upper bound allows at most twice the image's side: for a width of 5, a texture of 8
    // passes and one of 16 does not.
    fuzzCheck(powerOfTwo(desc.width) && powerOfTwo(desc.height) && desc.width >= image.width &&
                  desc.height >= image.height && desc.width < 2 * image.width + 1 && desc.height < 2 * image.height + 1,
              "texture sides are not the file's rounded up");
    checkTexture(texture, image, key);
    return 0;
}
