/*
 * Sets up the scene the character tests share and moves the process into the data tree, where the
 * characters' relative image paths resolve. argsFor hands out addresses of the fixture's own
 * slots, so the lists a set-up creates land in the members that freeLists deletes. SetUp records
 * the working directory before changing it, and the destructor needs that record to go back.
 * playSomeFrames then runs a finished character through firing, drawing and updating.
 */
#include "character_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "test_descriptors.h"
#include "data_tree_copy.h"
#include "test_paths.h"

namespace fs = std::filesystem;

CharacterTest::CharacterTest() : camera(device())
{
    camera.setViewport(0, 0, 800, 600, 0.0f, 1.0f);
    camera.setProjection(0.9308422f, 800.0f / 600.0f, 2.0f, 1536.0f);
    camera.setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.0f);
    forget();
}

CharacterTest::~CharacterTest()
{
    freeLists();
    // `previous` is still empty when SetUp skipped, and then there is nowhere to return to. This
    // body runs before the members are destroyed, so the process has left the folder of `tree` by
    // the time that object goes.
    if (!previous.empty()) static_cast<void>(chdir(previous.c_str()));
}

void CharacterTest::SetUp()
{
    if (!fs::exists(dataDir() + "/material/character")) GTEST_SKIP() << "the data tree is not generated";
    previous = fs::current_path().string();
    ASSERT_EQ(chdir(dataDir().c_str()), 0);
}

CharacterSetupArgs CharacterTest::argsFor(int player, ColourVariant variant)
{
    return CharacterSetupArgs{variant,          graphics.get(),          &drawList,
                              &camera,          &keys[player],           &poses[1 - player],
                              &poses[player],   &bulletManagers[player], &barragemanagers[player]};
}

void CharacterTest::freeLists()
{
    for (int p = 0; p < 2; ++p) {
        delete bulletManagers[p];
        delete barragemanagers[p];
        // Nulling the slots makes a second call harmless: tests free the lists themselves and the
        // destructor does so again.
        bulletManagers[p] = nullptr;
        barragemanagers[p] = nullptr;
    }
}

void CharacterTest::useTreeWithout(const std::vector<std::string>& missing)
{
    tree = std::make_unique<plat::fake::TempDir>();
    linkDataTreeWithout("material/character", tree->path(), missing);
    ASSERT_EQ(chdir(tree->path().c_str()), 0);
}

std::vector<std::string> CharacterTest::texturesLoaded()
{
    std::vector<std::string> out;
    for (const auto& call : host.log().named("D3DXCreateTextureFromFileEx"))
        out.push_back(std::get<std::string>(call.args.at(1)));
    return out;
}

void playSomeFrames(Character& character, DrawList& list, BulletManager* bullets, Barragemanager* barrages)
{
    PlayerActor* actor = character.actor.get();
    for (int frame = 0; frame < 3; ++frame) {
        if (actor != nullptr) {
            // A group that was not built has a count of 0, so its inner loop does not run.
            for (const LauncherGroup* group : {&actor->shotLaunchers, &actor->specialLaunchers, &actor->spellLaunchers})
                for (std::uint32_t level = 0; level < group->count; ++level)
                    if (Launcher* launcher = group->at(level)) {
                        launcher->launch();
                        launcher->countDown();
                    }
            actor->status.flags.set(ACTION_SPELL_CUTIN);
            actor->placeModel();
            actor->draw(&list);
            if (actor->hud != nullptr) actor->hud->drawPlayerPanel();
        }
        if (barrages != nullptr) barrages->updateAll();
        if (bullets != nullptr) {
            bullets->drawAll();
            bullets->updateAll();
        }
        list.drawAll();
    }
}
