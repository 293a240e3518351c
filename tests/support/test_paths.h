#pragma once

#include <string>

// Where the build keeps the game's data tree and the artefacts tests leave
// for people to look at.
inline std::string dataDir() { return QUELL_DATA_DIR; }
// The generator's list of the tree's files with their sizes.
inline std::string dataManifest() { return QUELL_DATA_MANIFEST; }
inline std::string artifactDir() { return QUELL_ARTIFACT_DIR; }
