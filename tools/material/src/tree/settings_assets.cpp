/*
 * Lists the option file and the two key-binding files, the latter at the tree's root and filled
 * from default sets 0 and 1.
 */
#include "tree/settings_assets.h"

#include "settings/key_bindings.h"
#include "settings/option_file.h"

namespace material {

void addSettingsAssets(AssetList& assets)
{
    assets.push_back({"material/option", encodeOptionFile});
    assets.push_back({"keybind1", [] { return encodeKeyBindings(defaultBindings(0)); }});
    assets.push_back({"keybind2", [] { return encodeKeyBindings(defaultBindings(1)); }});
}

}  // namespace material
