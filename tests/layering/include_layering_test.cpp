/*
 * Checks the include rules in three steps: a table of single includes with the expected verdict,
 * the directive reader on a small source, and then both together on the real tree. The last test
 * walks src and tools, reads the C++ files it finds, takes out their includes and expects no
 * fault. When it alone fails, the likely cause is a source file that breaks the layering rather
 * than the rules or the reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "include_rules.h"

namespace fs = std::filesystem;

TEST(IncludeRules, KeepTheStackAndTheBackEndsApart)
{
    struct Case {
        const char* file;
        const char* target;
        bool angled;
        bool allowed;
    };
    // The rows try pairs in both directions: a characters file may include battle, while battle
    // may not include characters. A bare "bullet.h" is refused even from a battle file, because
    // game includes carry their folder.
    const Case cases[] = {
        {"src/media/graphics/camera.cpp", "platform/gfx/device.h", false, true},
        {"src/media/graphics/camera.cpp", "app/root.h", false, false},
        {"src/app/root.cpp", "battle/bullet.h", false, false},
        {"src/battle/bullet_manager.cpp", "app/game_context.h", false, true},
        {"src/battle/bullet_manager.cpp", "characters/common/character.h", false, false},
        {"src/battle/bullet_manager.cpp", "scenes/battle/battle_scene.h", false, false},
        {"src/characters/kesta/kesta.cpp", "battle/bullet_manager.h", false, true},
        {"src/characters/kesta/kesta.cpp", "characters/common/character.h", false, true},
        {"src/characters/kesta/kesta.cpp", "scenes/battle/battle_scene.h", false, false},
        {"src/scenes/battle/battle_scene.cpp", "characters/kesta/kesta.h", false, true},
        {"src/scenes/title/title_scene.cpp", "platform/fake/fake_host.h", false, false},
        {"src/media/graphics/camera.cpp", "platform/sdl/sdl_device.h", false, false},
        {"src/platform/gfx/device.cpp", "platform/sdl/gl.h", false, false},
        {"src/platform/sdl/gl_renderer.cpp", "platform/sdl/gl.h", false, true},
        {"src/platform/sdl/sdl_host.cpp", "platform/fake/fake_host.h", false, false},
        {"src/platform/fake/fake_host.cpp", "platform/gfx/device.h", false, true},
        {"src/main.cpp", "platform/sdl/sdl_host.h", false, true},
        {"src/main.cpp", "scenes/scene_factory.h", false, true},
        {"src/platform/sdl/sdl_audio.h", "SDL2/SDL.h", true, true},
        {"src/app/root.cpp", "SDL2/SDL.h", true, false},
        {"src/media/sound/music_stream.cpp", "vorbis/vorbisfile.h", true, true},
        {"src/battle/bullet.cpp", "GL/gl.h", true, false},
        {"src/battle/bullet.cpp", "bullet.h", false, false},
        {"tools/material/src/tree/tree_writer.cpp", "tree/catalogue.h", false, true},
        {"tools/material/src/tree/tree_writer.cpp", "media/graphics/texture.h", false, false},
        {"tools/material/poses/pose_renderer.cpp", "media/graphics/x_model.h", false, true},
        {"tools/material/poses/pose_renderer.cpp", "platform/sdl/sdl_host.h", false, true},
        {"tools/material/poses/pose_renderer.cpp", "app/main_window.h", false, false},
        {"tools/material/poses/pose_renderer.cpp", "platform/fake/fake_host.h", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " -> " + c.target);
        EXPECT_EQ(layeringFault(Include{c.file, c.target, c.angled}).empty(), c.allowed);
    }
}

TEST(IncludeRules, ReadEveryDirectiveOfASource)
{
    // The line that starts with slashes does not begin with a hash, so only two are found; the
    // spaces around the second hash must not hide it.
    const auto found = includesOf("src/app/root.cpp", "#include \"app/root.h\"\n\n  # include <vector>\n"
                                                      "// #include not a directive\nint x;\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].target, "app/root.h");
    EXPECT_FALSE(found[0].angled);
    EXPECT_EQ(found[1].target, "vector");
    EXPECT_TRUE(found[1].angled);
}

TEST(IncludeLayering, EverySourceOfTheGameAndTheGeneratorKeepsIt)
{
    const fs::path root = QUELL_SOURCE_DIR;
    std::size_t read = 0;
    for (const char* top : {"src", "tools"}) {
        // A missing folder makes the iterator throw, so it cannot pass as a tree without faults.
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The rules match prefixes such as "src/", so the path must be relative to the root
            // and use forward slashes; otherwise the file would count as unknown and nothing in it
            // would be faulted.
            const std::string name = fs::relative(entry.path(), root).generic_string();
            for (const Include& include : includesOf(name, text)) {
                const std::string fault = layeringFault(include);
                EXPECT_TRUE(fault.empty()) << fault;
            }
            ++read;
        }
    }
    // Without this the test would pass when no file was read at all.
    EXPECT_GT(read, 0u) << "no sources under " << root;
}
