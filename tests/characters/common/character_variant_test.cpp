// Which image files a colour variant loads.
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "test_descriptors.h"

namespace {

// One variant number with the files it must load. `shape` is a function, so each case builds a
// fresh descriptor that it can alter.
struct VariantCase {
    CharacterDescriptor (*shape)(Pools);
    ColourVariant variant;
    std::vector<std::string> textures;  // the first three loads
};

// Ends in a separator so that a file name written after it joins on as one literal.
#define KESTA ".\\material\\character\\01_kesta\\"
#define FIUNA ".\\material\\character\\04_fiuna\\"

}  // namespace

TEST_F(CharacterTest, TheColourVariantPicksTheRowOfImageFiles)
{
    const std::vector<std::string> kestaNormal = {KESTA "kesta.tga", KESTA "kesta_harai.tga", KESTA "kesta_face.tga"};
    const std::vector<std::string> kestaAnother = {KESTA "kesta_another.tga", KESTA "kesta_harai.tga",
                                                   KESTA "kesta_face.tga"};
    const std::vector<std::string> fiunaNormal = {FIUNA "fiuna_body.tga", FIUNA "fiuna_item.tga",
                                                  FIUNA "fiuna_face.tga"};
    const std::vector<std::string> fiunaAnother = {FIUNA "fiuna_body_another.tga", FIUNA "fiuna_item.tga",
                                                   FIUNA "fiuna_face_another.tga"};
    // The shapes choose differently. The first takes its normal row for 0 alone, so 2 and -1 both
    // give the other colours; the second has rows for 0 and 1 and falls back to the normal one for
    // other numbers.
    const std::vector<VariantCase> cases = {
        {kestaShaped, 0, kestaNormal},   {kestaShaped, 1, kestaAnother}, {kestaShaped, 2, kestaAnother},
        {kestaShaped, -1, kestaAnother}, {fiunaShaped, 0, fiunaNormal},  {fiunaShaped, 1, fiunaAnother},
        // Outside the table: the normal row, never past it.
        {fiunaShaped, 2, fiunaNormal},   {fiunaShaped, -1, fiunaNormal}, {fiunaShaped, 1000000, fiunaNormal},
    };
    for (const VariantCase& v : cases) {
        SCOPED_TRACE(testing::Message() << v.textures[0] << " for variant " << v.variant);
        CharacterDescriptor d = v.shape(Pools::Few);
        // Only the images matter here.
        for (const char*& mesh : d.meshPaths) mesh = nullptr;
        TestCharacter c(d);
        // Empties the log of the previous case, whose images would otherwise come first in the
        // list.
        forget();
        c.setup(argsFor(0, v.variant));
        const std::vector<std::string> loaded = texturesLoaded();
        // Guards the `begin() + 3` below, which would run past the end of a shorter list.
        ASSERT_GE(loaded.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.begin() + 3), v.textures);
        c.release();
        freeLists();
    }
}
