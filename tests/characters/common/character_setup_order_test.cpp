// The set-up's steps in their order, as the device calls and the
// constructions of the character's classes show them.
#include <gtest/gtest.h>

#include <utility>

#include "character_fixture.h"
#include "test_classes.h"
#include "test_descriptors.h"

namespace {

#define KESTA ".\\material\\character\\01_kesta\\"

using Steps = std::vector<std::pair<std::string, int>>;

// The calls that mark a step, with how often each came in a row.
Steps stepsOf(const std::vector<plat::fake::Call>& calls)
{
    Steps out;
    for (const auto& call : calls) {
        std::string step;
        if (call.name == "D3DXCreateTextureFromFileEx")
            step = "image " + std::get<std::string>(call.args.at(1)) + " mips " + std::to_string(intArg(call, 4));
        else if (call.name == "GetDeviceCaps") step = "model";  // once per model file read
        else if (call.name == "CreateVertexBuffer") step = "board";
        else if (call.name == "D3DXCreateSprite") step = "sprite";
        else if (call.name == "D3DXCreateTexture") step = "gauge";
        else if (call.args.empty() && call.name.str().find(' ') != std::string::npos) step = call.name.str();
        else if (call.name == "actor") step = call.name.str();
        if (step.empty()) continue;
        if (!out.empty() && out.back().first == step) ++out.back().second;
        else out.emplace_back(step, 1);
    }
    return out;
}

}  // namespace

TEST_F(CharacterTest, TheSetUpRunsItsStepsInTheirOrder)
{
    const Steps expected = {
        // The fighter's textures, then the orb's.
        {"image " KESTA "kesta.tga mips 0", 1},
        {"image " KESTA "kesta_harai.tga mips 0", 1},
        {"image " KESTA "kesta_face.tga mips 0", 1},
        {"image " KESTA "maga.tga mips 0", 1},
        // Six meshes and the orb, after the lists, sets and clip tables.
        {"model", 7},
        {"actor", 1},
        {"image ./material/character/01_kesta/01_eff_houjin.tga mips 0", 1},
        {"board", 1},
        // Every bullet image, then every board.
        {"image " KESTA "01_eff_02.tga mips 0", 1},
        {"image " KESTA "blt_zab_00.tga mips 0", 1},
        {"image " KESTA "blt_zab_01.tga mips 0", 1},
        {"image " KESTA "01_eff_03.tga mips 0", 1},
        {"board", 4},
        // Bullet pools in kind order.
        {"bullet 0", 2},
        {"bullet 1", 1},
        {"bullet 2", 1},
        {"bullet 3", 1},
        {"bullet 4", 2},
        // The list before the barrages that fill it; shot, special, spell.
        {"bullet list handed out", 1},
        {"barrage 0.0", 1},
        {"barrage 0.1", 1},
        {"barrage 0.2", 1},
        {"barrage 1.0", 1},
        {"barrage 1.1", 1},
        {"barrage 1.2", 1},
        {"barrage 2.0", 1},
        {"barrage 2.1", 1},
        {"barrage 2.2", 1},
        // The HUD: its sprite and gauge, then its images without mip chains.
        {"sprite", 1},
        {"gauge", 1},
        {"sprite", 1},
        {"image " KESTA "if_name.tga mips 1", 1},
        {"image " KESTA "if_spell_0.tga mips 1", 1},
        {"image " KESTA "if_spell_1.tga mips 1", 1},
        {"image " KESTA "if_spell_2.tga mips 1", 1},
        {"image " KESTA "if_spell_3.tga mips 1", 1},
    };
    TestCharacter c(kestaShaped(Pools::Few));
    constructionLog = &host.log();
    watchedBulletList = &bulletManagers[0];
    c.setup(argsFor(0));
    constructionLog = nullptr;
    watchedBulletList = nullptr;
    EXPECT_EQ(stepsOf(host.log().calls()), expected);
}
