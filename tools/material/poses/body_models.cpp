/*
 * Builds the list of model files to draw by joining fixed folder and part names into paths,
 * without looking at the disk.
 */
#include "poses/body_models.h"

namespace material {

std::vector<FighterBodyModels> fighterBodyModels(const std::string& dataFolder)
{
    const char* const folders[] = {"01_kesta", "02_dorvia", "03_wenyo", "04_fiuna"};
    struct Part {
        const char* name;
        int lastFrame;
    };
    std::vector<FighterBodyModels> fighters;
    for (int c = 0; c < 4; ++c) {
        // The first fighter's knockdown runs one frame longer.
        const Part parts[] = {{"taiki", 60}, {"move", 60},  {"atk_a", 40},
                              {"dmg", c == 0 ? 100 : 99}, {"atk_s", 60}, {"spell", 90}};
        // This reference holds until the next emplace_back, which may move the elements.
        FighterBodyModels& fighter = fighters.emplace_back();
        fighter.name = folders[c];
        // For c = 1 the first path ends in "02_dorvia/02_taiki.x".
        const std::string prefix =
            dataFolder + "/material/character/" + folders[c] + "/0" + std::to_string(c + 1) + "_";
        for (const Part& part : parts) fighter.models.push_back({prefix + part.name + ".x", part.lastFrame});
    }
    return fighters;
}

}  // namespace material
