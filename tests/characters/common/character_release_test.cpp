// The release frees what the set-up built and leaves the character as
// constructed; the lists handed out stay the battle scene's.
#include <gtest/gtest.h>

#include <memory>

#include "battle/bullets/launcher.h"
#include "character_fixture.h"
#include "characters/common/character_setup.h"
#include "test_descriptors.h"

TEST_F(CharacterTest, AReleasedCharacterIsEmptyAndSetsUpTheSameAgain)
{
    for (auto shape : {kestaShaped, fiunaShaped}) {
        TestCharacter c(shape(Pools::Few));
        EXPECT_TRUE(c.isEmpty());
        c.setup(argsFor(0));
        EXPECT_FALSE(c.isEmpty());
        BulletManager* first = bulletManagers[0];
        c.release();
        EXPECT_TRUE(c.isEmpty());
        // The list is still there for the scene to free.
        EXPECT_EQ(first->add(nullptr), -2);
        c.release();
        EXPECT_TRUE(c.isEmpty());
        freeLists();

        forget();
        c.setup(argsFor(0));
        const std::size_t calls = host.log().calls().size();
        EXPECT_EQ(c.launcherGroups.at(1)->at(2)->cooldownReset, 180);
        c.release();
        freeLists();
        forget();
        c.setup(argsFor(0));
        EXPECT_EQ(host.log().calls().size(), calls);
        c.release();
        freeLists();
    }
}

TEST_F(CharacterTest, ACharacterDeletedThroughItsBaseFreesEverything)
{
    // Set up, never released, and of a class without a release of its own:
    // the leak check sees to the rest.
    class BareCharacter : public Character {};
    std::unique_ptr<Character> c(new BareCharacter);
    setupCharacter(*c, kestaShaped(Pools::Few), argsFor(0));
    c.reset();
    freeLists();
    // A set-up over an earlier one frees the earlier one first.
    TestCharacter twice(fiunaShaped(Pools::Few));
    twice.setup(argsFor(0));
    freeLists();
    twice.setup(argsFor(0));
}
