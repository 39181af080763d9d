// The parts of a path name, read as text: nothing on disk is looked at.
#pragma once

#include <string>

namespace ratoba {

// The folder without the separators at its end ("/" stays "/").
std::string WithoutTrailingSeparators(std::string folder);

// The folder of a path, without trailing separators: "." when the path names none, "/" for a name at
// the root.
std::string FolderOf(const std::string& path);

// What follows the last separator (the whole path when it has none).
std::string FileNameOf(const std::string& path);

}  // namespace ratoba
