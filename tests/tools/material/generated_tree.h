#pragma once

#include <functional>
#include <string>

#include "scratch_folder.h"

// The generator run into a scratch folder, for the files whose path passes
// `keep` (all of them by default).
class GeneratedTree {
public:
    explicit GeneratedTree(const std::function<bool(const std::string&)>& keep = nullptr, unsigned threads = 8);

    bool written() const { return written_; }
    std::string path(const std::string& relative) const { return folder_.path() + "/" + relative; }
    const std::string& root() const { return folder_.path(); }

private:
    ScratchFolder folder_;
    bool written_ = false;
};

bool endsWith(const std::string& text, const std::string& end);
