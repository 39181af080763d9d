// Where the program keeps its files: the program's folder, the settings file, the deal record and the help.
#pragma once

#include <functional>
#include <string>

namespace ratoba {

struct ProgramPaths {
  std::string Folder;          // the program's folder, without a trailing separator
  std::string BaseName;        // the executable's name without its extension
  std::string IniPath;         // Folder/BaseName.INI
  std::string HelpPath;        // BaseName.HLP next to the executable, else in the installed data folder
  std::string CardFilePath;    // Folder/Zcard.CRD
  std::string CardFilePrefix;  // Folder/Zcard.  (the stem of the numbered copies)
};

// What the folder choice asks of the system, so that it can be answered without touching the real home.
struct PathEnvironment {
  std::string Home;         // $HOME (or the user database's home when unset)
  std::string XdgDataHome;  // $XDG_DATA_HOME, empty when unset
  std::function<bool(const std::string& folder)> IsWritableFolder;
  std::function<bool(const std::string& file)> FileExists;
};

PathEnvironment SystemPathEnvironment();

// The running program's own path (from /proc/self/exe), or the fallback when it cannot be read.
std::string CurrentExecutablePath(const std::string& fallback);

std::string ExecutableBaseName(const std::string& executablePath);

// A copy unpacked anywhere (its help document beside it) may keep its files in its own folder; an
// installed one (its help document in the installed data folder) never does, even where its folder
// is writable, as /usr/games is for root.
enum class CopyKind { Portable, Installed };

CopyKind KindOfCopy(const std::string& executablePath, const std::string& installedDataFolder,
                    const PathEnvironment& env);

// dataDirOverride (--data-dir) when not empty; else the executable's folder when the copy is portable
// and the folder writable; else $XDG_DATA_HOME (when absolute; ~/.local/share otherwise) + "/" + the
// base name.
std::string ChooseProgramFolder(const std::string& executablePath, const std::string& dataDirOverride,
                                const PathEnvironment& env, CopyKind kind = CopyKind::Portable);

// BaseName.HLP next to the executable when it is there, else in installedDataFolder when it is there,
// else the path next to the executable (so that opening it reports the missing file).
std::string FindHelpPath(const std::string& executablePath, const std::string& installedDataFolder,
                         const PathEnvironment& env);

// All paths at once; creates nothing.
ProgramPaths BuildProgramPaths(const std::string& executablePath, const std::string& dataDirOverride,
                               const std::string& installedDataFolder, const PathEnvironment& env);

// Creates the folder and any missing parents; true when it exists as a folder afterwards.
bool EnsureFolder(const std::string& folder);

// EnsureFolder for a folder the player named: empty when it is there afterwards, otherwise why not, in a
// few words ("not a folder", "cannot be created: " and the system's reason).
std::string PrepareNamedFolder(const std::string& folder);

}  // namespace ratoba
