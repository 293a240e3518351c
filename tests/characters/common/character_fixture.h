#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/pose_record.h"
#include "characters/common/character.h"
#include "fake_graphics.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "media/input/key_binding.h"
#include "platform/fake/temp_dir.h"

// A fake device in a scene, the battle's camera, draw list, key bindings and
// pose records, and the battle scene's slots for both players' lists, run in
// the generated data tree or in a copy of its character files with some left
// out. The lists handed out are freed with the fixture.
class CharacterTest : public FakeGraphicsTest {
protected:
    CharacterTest();
    ~CharacterTest() override;
    void SetUp() override;

    // What the battle scene passes for player p (0 or 1).
    CharacterSetupArgs argsFor(int player, ColourVariant variant = 0);
    // Moves into a folder holding the generated character files but those
    // named (paths below material/character).
    void useTreeWithout(const std::vector<std::string>& missing);
    // The image files loaded since the log was last emptied, as passed.
    std::vector<std::string> texturesLoaded();
    void forget() { host.log().clear(); }
    // The character set up as player 0 in the colour loads `own` first,
    // then `rest`, in that order and nothing else.
    template <class C>
    void expectSetupLoads(C& character, ColourVariant variant, const std::vector<std::string>& own,
                          const std::vector<std::string>& rest)
    {
        forget();
        character.setup(argsFor(0, variant));
        std::vector<std::string> expected = own;
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_EQ(texturesLoaded(), expected);
    }
    void freeLists();

    Camera camera;
    DrawList drawList{64};
    KeyBinding keys[2] = {KeyBinding(nullptr, nullptr), KeyBinding(nullptr, nullptr)};
    PoseRecord poses[2];
    BulletManager* bulletManagers[2] = {nullptr, nullptr};
    Barragemanager* barragemanagers[2] = {nullptr, nullptr};
    std::unique_ptr<plat::fake::TempDir> tree;
    std::string previous;
};

// A few frames of a bout as far as the character's pieces go: every
// launcher fires, the lists run and draw, the fighter is placed and drawn
// with its HUD.
void playSomeFrames(Character& character, DrawList& list, BulletManager* bullets, Barragemanager* barrages);
