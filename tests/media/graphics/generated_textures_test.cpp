// Every picture of the generated data tree loads through the game's texture
// loader, keeps the file's size in its image information and makes a
// texture of the power-of-two sides the platform rounds to.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>

#include "fake_graphics.h"
#include "media/graphics/texture.h"
#include "test_paths.h"

namespace {

struct FileSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The sides a TGA header gives, read apart from the loader.
FileSize headerSize(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[18] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    if (!file) return {};
    return {header[12] | (std::uint32_t{header[13]} << 8), header[14] | (std::uint32_t{header[15]} << 8)};
}

std::vector<std::filesystem::path> treePictures()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir() + "/material"))
        if (entry.is_regular_file() && entry.path().extension() == ".tga") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class GeneratedTextures : public FakeGraphicsTest {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(dataDir() + "/material")) GTEST_SKIP() << "the data tree is not generated";
    }
};

}  // namespace

TEST_F(GeneratedTextures, EveryPictureLoadsAtItsFileSizeOnAPowerOfTwoTexture)
{
    const auto files = treePictures();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        const FileSize size = headerSize(path);
        ASSERT_GT(size.width, 0u);
        ASSERT_GT(size.height, 0u);
        Texture texture(device());
        ASSERT_EQ(texture.load(path.c_str(), 0, 0, 0, 0, 0), 0);
        EXPECT_EQ(texture.getWidth(), size.width);
        EXPECT_EQ(texture.getHeight(), size.height);
        ASSERT_NE(texture.getTexture(), nullptr);
        EXPECT_EQ(texture.getTexture()->width(), std::bit_ceil(size.width));
        EXPECT_EQ(texture.getTexture()->height(), std::bit_ceil(size.height));
    }
}
