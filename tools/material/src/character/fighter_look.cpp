/*
 * A lookup table written as code: each fighter id fills one `FighterLook` with display texts,
 * colours, image names and circle settings, returned by value.
 */
#include "character/fighter_look.h"

namespace material {

FighterLook fighterLook(int id)
{
    FighterLook look;
    switch (id) {
    case 0:
        // Values are matched to the struct's members by position. Neighbours of one type, such as
        // the two colours, can be swapped without a compile error, and a new member in the middle
        // of the struct shifts every case.
        look = {"Kesta", "結界の巫女", rgb(0xE02030), rgb(0xFFD060), "if_name.tga",
                {"符「紅白の連札」", "結界「八重垣」", "神柱「千本鳥居」"},
                {{"01_eff_02.tga", BulletLook::AMULET},
                 {"blt_zab_00.tga", BulletLook::HOMING_HEAD},
                 {"blt_zab_01.tga", BulletLook::HOMING_TRAIL},
                 {"01_eff_03.tga", BulletLook::PILLAR}},
                "01_eff_houjin.tga",
                {512, rgb(0xFF3040), rgb(0xFFD060), 8, 3, "封魔結界陰陽八卦護法天地"}};
        break;
    case 1:
        look = {"Dorvia", "箒星の魔女", rgb(0xF0C020), rgb(0xFFFFFF), "if_name.tga",
                {"星符「メテオブルーム」", "魔符「スターリング」", "光符「ミルキースパーク」"},
                {{"02_eff_01.tga", BulletLook::STAR}, {"02_eff_02.tga", BulletLook::STAR_ORB}},
                "02_eff_houjin.tga",
                {1024, rgb(0xFFC830), rgb(0xFFFFE0), 5, 2, "STELLA METEOR MAGIA LUX STELLA NOVA "}};
        break;
    case 2:
        look = {"Wenyo", "書と人形の魔法使い", rgb(0x4060E0), rgb(0xFF4050), "namespace03.tga",
                {"人形「ドールパレード」", "操符「マリオネット」", "魔書「グリモワール」"},
                {{"03_eff_01.tga", BulletLook::NEEDLE}, {"03_eff_02.tga", BulletLook::DOLL_ORB}},
                "03_eff_houjin.tga",
                {1024, rgb(0x4070FF), rgb(0xFF6070), 6, 2, "人形操糸魔書封印七色円舞人形操糸"}};
        break;
    // Covers id 3 and also any id out of range, which gets this look instead of an error.
    default:
        look = {"Fiuna", "氷の妖精", rgb(0x40B0FF), rgb(0xE0FFFF), "namespace04.tga",
                {"氷符「アイシクルアロー」", "凍符「フロストマイン」", "雪符「ダイヤモンドダスト」"},
                {{"04_eff_01.tga", BulletLook::ICE_SHARD}, {"04_eff_02.tga", BulletLook::ICE_MINE}},
                "04_houjin.tga",
                {1024, rgb(0x40C8FF), rgb(0xFFFFFF), 12, 5, "◇氷結◇凍気◇雪華◇霜柱◇吹雪"}};
        break;
    }
    return look;
}

}  // namespace material
