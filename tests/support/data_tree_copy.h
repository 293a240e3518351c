#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "test_paths.h"

// Links every file of the data tree's folder `below` (as "material/bg") to
// the same place under `into`, but the files and folders named in `missing`
// (paths below `below`), for loads that must find some files absent.
inline void linkDataTreeWithout(const std::string& below, const std::string& into,
                                const std::vector<std::string>& missing)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(dataDir()) / below;
    const fs::path to = fs::path(into) / below;
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), from).string();
        bool left = false;
        for (const std::string& m : missing) left = left || relative == m || relative.rfind(m + "/", 0) == 0;
        if (left) continue;
        fs::create_directories((to / relative).parent_path());
        fs::create_symlink(entry.path(), to / relative);
    }
}
