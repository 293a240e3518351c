#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/fs/path_lookup.h"

// Runs the test in another folder, as the game runs in its data folder:
// the effect images are found by relative paths.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path) : previous_(plat::fs::currentDirectory())
    {
        if (chdir(path.c_str()) != 0) std::abort();
    }
    ~WorkingFolder()
    {
        if (chdir(previous_.c_str()) != 0) std::abort();
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::string previous_;
};
