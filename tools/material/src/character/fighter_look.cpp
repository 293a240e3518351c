/*
 * Returns the fixed HUD text, colours, file names and magic circle of one fighter as a fresh
 * FighterLook, chosen by a switch on its id.
 */
#include "character/fighter_look.h"

namespace material {

FighterLook fighterLook(int id)
{
    FighterLook look;
    switch (id) {
    case 0:
        // The braces fill FighterLook by position, so the values follow its field order: name,
        // title, main, accent, namePlate, cards, bullets, circleFile, circle. A field added in the
        // middle of the struct would shift the lists of every case.
        look = {"Kesta", "光柱の杖使い", rgb(0x1C9A96), rgb(0xD09448), "if_name.tga",
                {"昇り火花", "追い火の群れ", "光柱の原"},
                {{"01_eff_02.tga", BulletLook::LOZENGE_BOLT},
                 {"blt_zab_00.tga", BulletLook::SPARK_HEAD},
                 {"blt_zab_01.tga", BulletLook::SPARK_AFTERGLOW},
                 {"01_eff_03.tga", BulletLook::LIGHT_COLUMN}},
                "01_eff_houjin.tga",
                {512, rgb(0x28D0C8), rgb(0xE8A050), CircleFigure::HEX_LATTICE}};
        break;
    case 1:
        look = {"Dorvia", "輪を描く箒乗り", rgb(0xD0602A), rgb(0xF0D8A0), "if_name.tga",
                {"風車撃ち", "三重の火の輪", "箒の突撃"},
                {{"02_eff_01.tga", BulletLook::PINWHEEL}, {"02_eff_02.tga", BulletLook::EMBER_ORB}},
                "02_eff_houjin.tga",
                {1024, rgb(0xF06A28), rgb(0xF8D090), CircleFigure::GEAR}};
        break;
    case 2:
        look = {"Wenyo", "光輪を従える学者", rgb(0x8A3A8A), rgb(0xE8C050), "namespace03.tga",
                {"羽ペンの矢", "三重の光輪", "頁の守り"},
                {{"03_eff_01.tga", BulletLook::QUILL_DART}, {"03_eff_02.tga", BulletLook::RINGED_SPHERE}},
                "03_eff_houjin.tga",
                {1024, rgb(0xC050C8), rgb(0xF0C850), CircleFigure::NESTED_SQUARES}};
        break;
    // Id 3 lands here, and so does any id outside 0..2: fighterLook(7) returns this same look and
    // reports no error.
    default:
        look = {"Fiuna", "罠を撒く狩人", rgb(0x7A4AC0), rgb(0xE0C890), "namespace04.tga",
                {"棘の矢じり", "種罠撒き", "六十の種罠"},
                {{"04_eff_01.tga", BulletLook::THORN_DART}, {"04_eff_02.tga", BulletLook::SEED_POD}},
                "04_houjin.tga",
                {1024, rgb(0x9A60F0), rgb(0xF0C878), CircleFigure::SEED_SPIRAL}};
        break;
    }
    return look;
}

}  // namespace material
