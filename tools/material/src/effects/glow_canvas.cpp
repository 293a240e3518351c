/*
 * Fills a new image with opaque black, ready for added light.
 */
#include "effects/glow_canvas.h"

namespace material {

Image glowCanvas(int width, int height) { return Image(width, height, {0, 0, 0, 1}); }

}  // namespace material
