#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "battle/effects/working_folder.h"
#include "battle/hud/hud_panel.h"
#include "battle/manager/battle_fixture.h"
#include "battle/manager/npc_battle_manager.h"
#include "media/graphics/board.h"
#include "media/graphics/font.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/object3d.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "battle/billboard_quad.h"
#include "battle/effects/effect_list.h"
#include "platform/gfx/render_states.h"
#include "test_paths.h"

// A drawable that notes each draw among the device's calls, by name.
class TracingObject : public Object3D {
public:
    TracingObject(plat::fake::CallLog& callLog, const char* objectName) : log(callLog), name(objectName) {}
    int draw() override
    {
        log.record("Object.Draw", {std::string(name)});
        return 0;
    }
    int drawStill() override
    {
        log.record("Object.DrawStill", {std::string(name)});
        return 0;
    }

    plat::fake::CallLog& log;
    std::string name;
};

inline std::string pixelText(double x, double y)
{
    char at[64];
    std::snprintf(at, sizeof at, "%g,%g", x, y);
    return at;
}

// The tokens of one outlined line: four black copies a pixel off each
// diagonal, then the white face.
inline std::vector<std::string> outlinedLine(const std::string& text, float x, float y)
{
    std::vector<std::string> line;
    const float offsets[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& d : offsets) line.push_back("text black " + pixelText(x + d[0], y + d[1]) + " " + text);
    line.push_back("text white " + pixelText(x, y) + " " + text);
    return line;
}

inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A manager of the mode set up over the fixture's parts with the game's
// result pictures and divider, both fighters with a HUD panel whose images
// are left empty (only the bar draws), and the stage noting its draws.
template <class Manager>
class ViewTest : public BattleTest {
protected:
    void SetUp() override
    {
        for (int p = 0; p < 2; ++p) {
            panels[p].createGraphics(graphics.get());
            fighter(p).hud = &panels[p];
        }
        stage.log = &host.log();
        {
            WorkingFolder folder(dataDir());
            ASSERT_EQ(initManager(manager), 0);
        }
        ASSERT_NE(manager.dividerTexture->getTexture(), nullptr) << "the data tree is not generated";
        forget();
    }

    PlayerActor& fighter(int p) { return p == 0 ? one.actor : two.actor; }

    // Puts the object on the ground at z and queues it by its distance from
    // player 1's view, as a step does.
    void queue(TracingObject& object, float z)
    {
        object.setCamera(&camera);
        object.setPosition(0, 0, z);
        camera.setLookAt(0, 4.6f, 32, 0, 2, 20, 0, 1, 0);
        object.updateCameraDistance();
        drawList.add(&object);
    }

    void forget()
    {
        host.log().clear();
        host.gfx().clearRecords();
    }

    // What the frames since forget() did, one token per step that matters:
    // scene brackets, viewports, clears, culling, the stage, each drawable,
    // each image of the battle's own pictures and each text line.
    std::vector<std::string> trace() const { return traceOf(manager); }
    std::vector<std::string> traceOf(const NpcBattleManager& drawn) const
    {
        std::map<const void*, std::string> names;
        auto name = [&](const Texture* texture, const std::string& as) {
            if (texture != nullptr && texture->getTexture() != nullptr) names[texture->getTexture()] = as;
        };
        name(drawn.flashTexture.get(), "flash");
        name(drawn.dividerTexture.get(), "divider");
        name(drawn.resultTextures[RESULT_WIN].get(), "win");
        name(drawn.resultTextures[RESULT_LOSE].get(), "lose");
        name(panels[0].gaugeTexture, "gauge1");
        name(panels[1].gaugeTexture, "gauge2");

        std::vector<std::string> tokens;
        std::map<const void*, std::string> placed;  // sprite -> its position
        for (const plat::fake::Call& call : host.log().calls()) {
            const std::string called(call.name);
            if (called == "BeginScene") {
                tokens.push_back("begin");
            } else if (called == "EndScene") {
                tokens.push_back("end");
            } else if (called == "Present") {
                tokens.push_back("present");
            } else if (called == "SetViewport") {
                tokens.push_back("viewport " + std::to_string(intArg(call, 0)) + " " + std::to_string(intArg(call, 1)) +
                                 " " + std::to_string(intArg(call, 2)) + " " + std::to_string(intArg(call, 3)));
            } else if (called == "Clear") {
                tokens.push_back("clear");
            } else if (called == "SetRenderState" && intArg(call, 0) == plat::gfx::D3DRS_CULLMODE) {
                tokens.push_back(intArg(call, 1) == plat::gfx::D3DCULL_NONE ? "cull none" : "cull ccw");
            } else if (called == "Stage.Draw") {
                tokens.push_back("stage");
            } else if (called == "Object.Draw") {
                tokens.push_back("draw " + std::get<std::string>(call.args.at(0)));
            } else if (called == "Object.DrawStill") {
                tokens.push_back("still " + std::get<std::string>(call.args.at(0)));
            } else if (called == "Sprite.SetTransform") {
                placed[std::get<const void*>(call.args.at(0))] = pixelText(floatArg(call, 13), floatArg(call, 14));
            } else if (called == "Sprite.Draw") {
                const auto found = names.find(std::get<const void*>(call.args.at(1)));
                if (found == names.end()) continue;
                std::string piece = found->second;
                if (piece == "divider") piece += intArg(call, 3) == 0 ? "Top" : "Bottom";
                tokens.push_back("image " + piece + " " + placed[std::get<const void*>(call.args.at(0))]);
            } else if (called == "Font.DrawText") {
                const auto colour = static_cast<std::uint32_t>(intArg(call, call.args.size() - 1));
                tokens.push_back(std::string("text ") + (colour == 0xFFFFFFFF ? "white " : "black ") +
                                 placed[std::get<const void*>(call.args.at(1))] + " " +
                                 std::get<std::string>(call.args.at(2)));
            }
        }
        return tokens;
    }

    // Only the result screen's own pictures and lines.
    std::vector<std::string> resultTokens() const { return resultTokensOf(manager); }
    std::vector<std::string> resultTokensOf(const NpcBattleManager& drawn) const
    {
        std::vector<std::string> kept;
        for (const std::string& token : traceOf(drawn))
            if (token.rfind("text ", 0) == 0 || token.rfind("image win", 0) == 0 || token.rfind("image lose", 0) == 0)
                kept.push_back(token);
        return kept;
    }

    HudPanel panels[2];
    Manager manager;
};
