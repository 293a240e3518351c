/*
 * Tests how the loader makes segments from a wave image in memory and from a file below the search
 * directory. Both ways put the result into the fixture's segment pointer, which must stay null
 * after a failure, and TearDown gives back whatever it holds. The result codes tell apart bad
 * data, an unsupported description, an invalid length and a file that is not found.
 */
#include "platform/dmusic/loader.h"

#include <gtest/gtest.h>

#include "platform/fake/temp_dir.h"
#include "wave_image.h"

using namespace plat::dmusic;

namespace {

// Describes the caller's string by address and length; the tests keep that string in a named
// variable for as long as the description is in use.
ObjectDesc memoryDesc(const std::string& image)
{
    ObjectDesc desc;
    desc.size = 848;
    desc.validData = DMUS_OBJ_CLASS | DMUS_OBJ_MEMORY;
    desc.guidClass = CLSID_DirectMusicSegment;
    desc.memData = wave_image::bytes(image);
    desc.memLength = static_cast<std::int64_t>(image.size());
    return desc;
}

class LoaderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test that releases the segment itself must set the pointer to null, or it would be
        // released twice.
        if (segment != nullptr) segment->release();
        loader->release();
    }
    plat::Result fromFile(const char* path)
    {
        return loader->loadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, path, &segment);
    }

    Loader* loader = new Loader;
    Segment* segment = nullptr;
    plat::fake::TempDir dir;
};

}  // namespace

TEST_F(LoaderTest, SegmentFromAWaveImageInMemory)
{
    const std::string image = wave_image::stereo16("abcdefgh");
    const ObjectDesc desc = memoryDesc(image);
    ASSERT_EQ(loader->getObject(&desc, IID_IDirectMusicSegment8, &segment), plat::OK);
    // Eight bytes at four per stereo frame make two frames.
    EXPECT_EQ(segment->wave()->frames(), 2u);
    EXPECT_EQ(segment->repeats(), 0u);
}

TEST_F(LoaderTest, MemoryThatIsNoWaveOrADescriptionItCannotServeFails)
{
    const std::string midi("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    ObjectDesc desc = memoryDesc(midi);
    EXPECT_EQ(loader->getObject(&desc, IID_IDirectMusicSegment8, &segment), plat::INVALID_DATA);
    const std::string image = wave_image::stereo16("abcd");
    desc = memoryDesc(image);
    // The memory fields are still filled in, but without the DMUS_OBJ_MEMORY flag the loader must
    // not use them.
    desc.validData = DMUS_OBJ_CLASS;
    EXPECT_EQ(loader->getObject(&desc, IID_IDirectMusicSegment8, &segment), plat::NOT_AVAILABLE);
    desc = memoryDesc(image);
    desc.memLength = 0;
    EXPECT_EQ(loader->getObject(&desc, IID_IDirectMusicSegment8, &segment), plat::INVALID_CALL);
    EXPECT_EQ(segment, nullptr);
}

TEST_F(LoaderTest, FilesAreFoundFromTheSearchDirectoryAndMidiFailsToLoad)
{
    dir.write("sound/Tone.WAV", wave_image::stereo16("abcdefgh"));
    dir.write("sound/song.mid", std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14));
    // A directory that does not exist is refused when it is set, not at the first load.
    EXPECT_EQ(loader->setSearchDirectory(GUID_DirectMusicAllTypes, dir.file("nowhere").c_str(), false), plat::FAIL);
    ASSERT_EQ(loader->setSearchDirectory(GUID_DirectMusicAllTypes, dir.path().c_str(), false), plat::OK);

    ASSERT_EQ(fromFile("sound\\tone.wav"), plat::OK);  // either separator, any case
    EXPECT_EQ(segment->wave()->frames(), 2u);
    segment->release();
    segment = nullptr;

    // This file is found but holds no wave, hence a different code from the missing one below.
    EXPECT_EQ(fromFile("sound/song.mid"), plat::INVALID_DATA);
    EXPECT_EQ(fromFile("sound/missing.wav"), plat::FAIL);
    EXPECT_EQ(segment, nullptr);
}
