/*
 * Splits path names at the last "/" purely as text, so links and ".." are left unresolved.
 */
#include "store/path_names.h"

namespace ratoba {

std::string WithoutTrailingSeparators(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // "a//b" is cut to "a/" and then trimmed to "a".
  return slash == 0 ? "/" : WithoutTrailingSeparators(path.substr(0, slash));
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace ratoba
