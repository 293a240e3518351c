/*
 * Builds a small text model by joining raw string pieces with matrices from translation. In this
 * format each count comes before its items, so a change to a list must also change its count.
 */
#include "model_fixtures.h"

#include <cstdio>

namespace xtest {

// The offset goes in the fourth row, as row vectors need. The closing ";;" is included:
// translation(0, -1, 0) ends in "0.0000,-1.0000,0.0000,1.0;;".
std::string translation(float x, float y, float z)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, %.4f,%.4f,%.4f,1.0;;", x, y, z);
    return text;
}

// The numbers depend on each other. Spine rests at 1.0 + 0.5 = 1.5, so its skin offset is -1.5,
// and Hips has -1.0 likewise. Vertices 1 and 2 are split 0.5 and 0.5 between the bones, so each
// vertex's weights add up to 1.
std::string standardModel()
{
    return std::string(TEXT_HEADER) + R"(
// written like the data generator's files
template Header {
 <3D82AB43-62DA-11cf-AB39-0020AF71E433>
 WORD major;
 WORD minor;
 DWORD flags;
}

Header {
 1;
 0;
 1;
}

AnimTicksPerSecond {
 125;
}

Frame Root {
 FrameTransformMatrix {
  )" + translation(0.0f, 0.0f, 0.0f) + R"(
 }
 Frame Hips {
  FrameTransformMatrix {
   )" + translation(0.0f, 1.0f, 0.0f) + R"(
  }
  Frame Spine {
   FrameTransformMatrix {
    )" + translation(0.0f, 0.5f, 0.0f) + R"(
   }
  }
 }
 Mesh Body {
  6;
  0.0;0.0;0.0;,
  0.0;1.0;0.0;,
  1.0;1.0;0.0;,
  1.0;0.0;0.0;,
  1.0;0.0;1.0;,
  0.0;0.0;1.0;;
  3;
  4;0,1,2,3;,
  3;0,3,4;,
  3;0,4,5;;
  MeshNormals {
   2;
   0.0;0.0;-1.0;,
   0.0;1.0;0.0;;
   3;
   4;0,0,0,0;,
   3;1,1,1;,
   3;1,1,1;;
  }
  MeshTextureCoords {
   6;
   0.0;1.0;,
   0.0;0.0;,
   1.0;0.0;,
   1.0;1.0;,
   0.5;0.5;,
   0.25;0.75;;
  }
  VertexDuplicationIndices {
   6;
   6;
   0,1,2,3,4,5;
  }
  MeshMaterialList {
   2;
   3;
   0,
   1,
   1;
   Material Red {
    1.0;0.0;0.0;1.0;;
    8.0;
    0.5;0.5;0.5;;
    0.0;0.0;0.0;;
    TextureFilename {
     "red.tga";
    }
   }
   Material Plain {
    0.5;0.5;0.5;0.25;;
    0.0;
    0.0;0.0;0.0;;
    0.1;0.2;0.3;;
   }
  }
  XSkinMeshHeader {
   2;
   4;
   2;
  }
  SkinWeights {
   "Hips";
   6;
   0,1,2,3,4,5;
   1.0,0.5,0.5,1.0,1.0,1.0;
   )" + translation(0.0f, -1.0f, 0.0f) + R"(
  }
  SkinWeights {
   "Spine";
   2;
   1,2;
   0.5,0.5;
   )" + translation(0.0f, -1.5f, 0.0f) + R"(
  }
 }
}

AnimationSet Idle {
 Animation {
  {Hips}
  AnimationKey {
   2;
   3;
   0;3;0.0,1.0,0.0;;,
   10;3;0.0,2.0,0.0;;,
   20;3;0.0,1.0,0.0;;;
  }
  AnimationOptions {
   1;
   0;
  }
 }
 Animation {
  {Spine}
  AnimationKey {
   0;
   2;
   0;4;1.0,0.0,0.0,0.0;;,
   20;4;0.707107,0.0,0.707107,0.0;;;
  }
 }
}
)";
}

}  // namespace xtest
