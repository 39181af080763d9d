/*
 * Works out where the settings, card files and help belong, from the executable's path, an
 * optional override and a PathEnvironment. BuildProgramPaths ties the steps together: FindHelpPath
 * locates the help, KindOfCopy derives the copy kind from that location, and ChooseProgramFolder
 * uses the kind to pick the folder. These steps query the disk only through the two functions in
 * PathEnvironment. Creating folders is left to EnsureFolder, so a chosen folder may not exist yet.
 */
#include "store/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "store/file_access.h"
#include "store/path_names.h"

namespace ratoba {
namespace {

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? folder + name : folder + "/" + name;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An empty HOME counts as unset; the result is empty when the user database has no home either.
std::string UserHome() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

}  // namespace

PathEnvironment SystemPathEnvironment() {
  PathEnvironment env;
  env.Home = UserHome();
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) env.XdgDataHome = xdg;
  env.IsWritableFolder = [](const std::string& folder) {
    // Creating a file in a folder takes search permission (X_OK) as well as write permission.
    return IsFolder(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
  };
  env.FileExists = IsRegularFile;
  return env;
}

std::string CurrentExecutablePath(const std::string& fallback) {
  std::vector<char> buffer(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path silently and adds no NUL, so a completely filled buffer may hold
  // only part of the path.
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return fallback;
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string ExecutableBaseName(const std::string& executablePath) {
  const std::string name = FileNameOf(executablePath);
  const auto dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.c" gives "a.b", while ".name" is kept whole because its
  // only dot comes first.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ChooseProgramFolder(const std::string& executablePath, const std::string& dataDirOverride,
                                const PathEnvironment& env, CopyKind kind) {
  if (!dataDirOverride.empty()) return WithoutTrailingSeparators(dataDirOverride);
  const std::string own = FolderOf(executablePath);
  if (kind == CopyKind::Portable && env.IsWritableFolder && env.IsWritableFolder(own)) return own;
  std::string dataHome = WithoutTrailingSeparators(env.XdgDataHome);
  // A relative XDG_DATA_HOME is ignored, as it would depend on the current directory. With Home
  // "/home/u", an installed "/usr/games/game" then gets "/home/u/.local/share/game".
  if (dataHome.empty() || dataHome.front() != '/') {
    if (env.Home.empty()) return own;  // nowhere better: writes there will fail and say so
    dataHome = Join(WithoutTrailingSeparators(env.Home), ".local/share");
  }
  return Join(dataHome, ExecutableBaseName(executablePath));
}

CopyKind KindOfCopy(const std::string& executablePath, const std::string& installedDataFolder,
                    const PathEnvironment& env) {
  const std::string help = FindHelpPath(executablePath, installedDataFolder, env);
  // FindHelpPath also returns the path beside the executable when no help exists at all, so such a
  // copy counts as portable.
  return FolderOf(help) == FolderOf(executablePath) ? CopyKind::Portable : CopyKind::Installed;
}

std::string FindHelpPath(const std::string& executablePath, const std::string& installedDataFolder,
                         const PathEnvironment& env) {
  const std::string name = ExecutableBaseName(executablePath) + ".HLP";
  const std::string beside = Join(FolderOf(executablePath), name);
  if (env.FileExists && env.FileExists(beside)) return beside;
  if (!installedDataFolder.empty()) {
    const std::string installed = Join(WithoutTrailingSeparators(installedDataFolder), name);
    if (env.FileExists && env.FileExists(installed)) return installed;
  }
  return beside;
}

ProgramPaths BuildProgramPaths(const std::string& executablePath, const std::string& dataDirOverride,
                               const std::string& installedDataFolder, const PathEnvironment& env) {
  ProgramPaths paths;
  paths.Folder = ChooseProgramFolder(executablePath, dataDirOverride, env,
                                     KindOfCopy(executablePath, installedDataFolder, env));
  paths.BaseName = ExecutableBaseName(executablePath);
  paths.IniPath = Join(paths.Folder, paths.BaseName + ".INI");
  paths.HelpPath = FindHelpPath(executablePath, installedDataFolder, env);
  paths.CardFilePath = Join(paths.Folder, "Zcard.CRD");
  paths.CardFilePrefix = Join(paths.Folder, "Zcard.");
  return paths;
}

bool EnsureFolder(const std::string& folder) {
  if (folder.empty()) return false;
  // The search starts at 1 so that a leading "/" does not yield an empty parent: "/a/b/c" makes
  // "/a", then "/a/b".
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string parent = folder.substr(0, slash);
    if (::mkdir(parent.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  // mkdir reports EEXIST for a plain file too, so only this check proves that a folder is there.
  return IsFolder(folder);
}

std::string PrepareNamedFolder(const std::string& folder) {
  if (EnsureFolder(folder)) return {};
  // Saved at once, because the stat below may overwrite errno.
  const int error = errno;
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) return "not a folder";
  return std::string("cannot be created: ") + std::strerror(error);
}

}  // namespace ratoba
