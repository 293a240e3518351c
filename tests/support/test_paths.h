#pragma once

#include <string>

// Where the build keeps the game's data tree and the artefacts tests leave
// for people to look at.
inline std::string dataDir() { return QUELL_DATA_DIR; }
inline std::string artifactDir() { return QUELL_ARTIFACT_DIR; }
