#pragma once

#include "model/figure.h"

namespace material {

// The first fighter's orb: a faceted teal gem in a bronze band with a
// finial at each pole, floating at her left side, slowly turning and
// bobbing; one loop over frames 0..100.
Figure orbFigure();
Palette orbColours();
Model orbModel(const Figure& figure);

// The third fighter's doll, dressed as she is (a tiny plum robe, a cream
// sash, an auburn braid), floating at her right shoulder with waving arms;
// one loop over frames 0..60.
Figure dollFigure();
Palette dollColours();
Model dollModel(const Figure& figure);

}  // namespace material
