/*
 * Creates the folder with mkdtemp, which fills in the pattern's X's; on failure the path stays
 * empty and nothing is deleted.
 */
#include "scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quell-material-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}
