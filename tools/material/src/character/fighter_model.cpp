/*
 * Turns the shared figure into one model file: it copies the figure's model, renumbers face
 * materials for that file's slot order, lists the textures and bakes the motion.
 */
#include "character/fighter_model.h"

#include "character/motions.h"

namespace material {

Model fighterModel(const FighterDesign& design, const Figure& figure, int mesh)
{
    Model model = figure.model;
    const auto& map = design.materialMap[static_cast<std::size_t>(mesh)];
    // Faces carry their texture index; the file wants the slot that shows it.
    std::array<int, 3> slotOfTexture{};
    // Inverts the slot map. For {2, 0, 1}, texture 0 is shown by slot 1, so its faces get material
    // 1. A repeated texture in the map would leave another one wrongly at slot 0.
    for (int slot = 0; slot < 3; ++slot) slotOfTexture[static_cast<std::size_t>(map[static_cast<std::size_t>(slot)])] = slot;
    for (Face& f : model.mesh.faces) f.material = slotOfTexture[static_cast<std::size_t>(f.material)];
    model.mesh.materials.clear();
    for (int slot = 0; slot < 3; ++slot) {
        MeshMaterial m;
        m.texture = design.textureFiles[0][static_cast<std::size_t>(map[static_cast<std::size_t>(slot)])];
        model.mesh.materials.push_back(m);
    }
    model.meshName = "body_mesh";
    model.animation = bakeMotion(model.skeleton, mesh, design.motion);
    return model;
}

}  // namespace material
