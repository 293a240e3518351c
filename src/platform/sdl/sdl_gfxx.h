/*
 * Supplies the shared gfxx library with one text rasterizer, owned here so its fonts stay cached
 * between calls.
 */
#pragma once

#include "platform/gfxx/library.h"
#include "platform/sdl/sdl_text_rasterizer.h"

namespace plat::sdl {

class SdlGfxx final : public gfxx::Library {
protected:
    gfxx::TextRasterizer& textRasterizer() override { return rasterizer_; }

private:
    SdlTextRasterizer rasterizer_;
};

}  // namespace plat::sdl
