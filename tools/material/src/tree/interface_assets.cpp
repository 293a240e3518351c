/*
 * Lists the interface pictures: a fixed set first, then the stage thumbnails, then the cards,
 * portraits and HUD images of each fighter. Ids count from 0 in the code but from 1 in most
 * numbered file names. Painting waits until an entry's function is called, and those functions
 * hold shared pointers to the fighters they draw.
 */
#include "tree/interface_assets.h"

#include "character/fighter_look.h"
#include "format/tga.h"
#include "interface/battle_images.h"
#include "interface/hud_images.h"
#include "interface/select_images.h"
#include "interface/title_image.h"
#include "stage/stage_set.h"

namespace material {

void addInterfaceAssets(AssetList& assets, const std::vector<std::shared_ptr<FighterCache>>& fighters)
{
    // Captures the whole list by value, because the title picture is made from all the fighters.
    assets.push_back({"material/interface/title/title.tga", [fighters] { return encodeTga(titlePicture(fighters)); }});
    assets.push_back({"material/interface/battle/bt_win.tga", [] { return encodeTga(winPicture()); }});
    assets.push_back({"material/interface/battle/bt_los.tga", [] { return encodeTga(losePicture()); }});
    assets.push_back({"material/interface/battle/vs_bar.tga", [] { return encodeTga(dividerBar()); }});
    assets.push_back({"material/charaselect/sel_bg.tga", [] { return encodeTga(selectBackground()); }});
    // Stage 0 becomes bg01_sam.tga.
    for (int stage = 0; stage < STAGE_COUNT; ++stage)
        assets.push_back({"material/charaselect/bg0" + std::to_string(stage + 1) + "_sam.tga",
                          [stage] { return encodeTga(stageThumbnail(stage)); }});
    // The position in the list is used as the fighter's id for fighterLook, so the list must be in
    // id order.
    for (std::size_t id = 0; id < fighters.size(); ++id) {
        const auto fighter = fighters[id];
        const int number = static_cast<int>(id) + 1;
        // The fixed leading zero gives two digits for up to nine fighters: id 0 becomes "01".
        const std::string n = "0" + std::to_string(number);
        assets.push_back({"material/charaselect/ch" + n + "_sam.tga", [fighter, id] {
                              return encodeTga(characterCard(*fighter, fighterLook(static_cast<int>(id))));
                          }});
        assets.push_back({"material/charaselect/" + n + "_chara.tga", [fighter, id] {
                              return encodeTga(characterPortrait(*fighter, fighterLook(static_cast<int>(id))));
                          }});
        const std::string folder = "material/character/" + fighter->design().folder + "/";
        // Needed here just for the name plate's file name; the functions fetch the look again by
        // id instead of carrying a copy.
        const FighterLook look = fighterLook(static_cast<int>(id));
        assets.push_back({folder + look.namePlate, [fighter, id] {
                              return encodeTga(namePlate(fighterLook(static_cast<int>(id)), fighterFace(*fighter)));
                          }});
        assets.push_back({folder + "if_spell_0.tga", [id] { return encodeTga(spellOverlay(fighterLook(static_cast<int>(id)))); }});
        // The overlay above has number 0, so the cards are shifted by one: card 0 is written as
        // if_spell_1.tga.
        for (int card = 0; card < 3; ++card)
            assets.push_back({folder + "if_spell_" + std::to_string(card + 1) + ".tga", [id, card] {
                                  return encodeTga(spellCard(fighterLook(static_cast<int>(id)), card));
                              }});
    }
}

}  // namespace material
