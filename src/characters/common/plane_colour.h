#pragma once

class BillboardQuad;

// A white plane at the given opacity; a missing plane is passed over.
void setPlaneAlpha(BillboardQuad* plane, float alpha);
