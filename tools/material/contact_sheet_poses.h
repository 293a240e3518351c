#pragma once

#include <string>

#include "sheet/contact_sheet.h"

namespace material {

// A row per fighter of the tree below `folder`: each body model drawn by the
// game in its poses, labelled with its file and frames. Returns the number
// of rows added; none, with the reason on stderr, when nothing can draw.
int addPoseRows(ContactSheet& sheet, const std::string& folder);

}  // namespace material
