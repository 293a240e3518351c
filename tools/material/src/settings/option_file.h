#pragma once

#include "core/bytes.h"

namespace material {

// The option file: version 1, windowed, software vertex processing.
Bytes encodeOptionFile();

}  // namespace material
