/*
 * Checks where the program keeps its files and finds its help. Most tests pass a FakeEnvironment
 * to the path functions, so the answers about writable folders and existing files are fixed and no
 * such folder needs to exist. The order of choice is a folder named by the user, then the
 * executable's own folder if it is writable and the copy is not an installed one, then the user's
 * data folder. The last tests use a real temporary folder, because they are about creating folders
 * and asking the system.
 */
#include "store/paths.h"

#include <gtest/gtest.h>

#include <set>

#include "store/path_names.h"
#include "temp_folder.h"

namespace ratoba {
namespace {

// Gives the same writable answer for every folder, and knows a file only by the exact string in
// the set. XdgDataHome is left for the test to set.
PathEnvironment FakeEnvironment(bool exeFolderWritable, std::set<std::string> files = {}) {
  PathEnvironment env;
  env.Home = "/home/player";
  env.IsWritableFolder = [exeFolderWritable](const std::string&) { return exeFolderWritable; };
  env.FileExists = [files](const std::string& f) { return files.count(f) > 0; };
  return env;
}

TEST(Paths, FolderAndBaseNameOfTheExecutable) {
  EXPECT_EQ(FolderOf("/opt/games/ratoba"), "/opt/games");
  // Repeated slashes before the name are dropped, but a path directly under the root keeps one
  // slash rather than becoming empty.
  EXPECT_EQ(FolderOf("/opt/games//ratoba"), "/opt/games");
  EXPECT_EQ(FolderOf("/ratoba"), "/");
  EXPECT_EQ(FolderOf("//ratoba"), "/");
  EXPECT_EQ(FolderOf("ratoba"), ".");
  EXPECT_EQ(FileNameOf("/opt/games/Zcard."), "Zcard.");
  EXPECT_EQ(ExecutableBaseName("/opt/games/ratoba"), "ratoba");
  EXPECT_EQ(ExecutableBaseName("/opt/games/ratoba.bin"), "ratoba");
  // A dot in a folder name is not an extension, and neither is a dot that starts the file name, as
  // in .ratoba below.
  EXPECT_EQ(ExecutableBaseName("/opt/my.games/ratoba"), "ratoba");
  EXPECT_EQ(ExecutableBaseName("/opt/.ratoba"), ".ratoba");
}

TEST(Paths, WritableExecutableFolderIsTheProgramFolder) {
  const ProgramPaths p =
      BuildProgramPaths("/opt/ratoba/ratoba", "", "/usr/share/ratoba", FakeEnvironment(true));
  EXPECT_EQ(p.Folder, "/opt/ratoba");
  EXPECT_EQ(p.BaseName, "ratoba");
  EXPECT_EQ(p.IniPath, "/opt/ratoba/ratoba.INI");
  EXPECT_EQ(p.CardFilePath, "/opt/ratoba/Zcard.CRD");
  EXPECT_EQ(p.CardFilePrefix, "/opt/ratoba/Zcard.");
  EXPECT_EQ(p.HelpPath, "/opt/ratoba/ratoba.HLP");  // neither help file exists: the one beside the program
}

TEST(Paths, ReadOnlyExecutableFolderFallsBackToUserData) {
  PathEnvironment env = FakeEnvironment(false);
  EXPECT_EQ(ChooseProgramFolder("/usr/bin/ratoba", "", env), "/home/player/.local/share/ratoba");
  // The trailing slash must not show up as a double slash in the result.
  env.XdgDataHome = "/data/xdg/";
  EXPECT_EQ(ChooseProgramFolder("/usr/bin/ratoba", "", env), "/data/xdg/ratoba");
  env.XdgDataHome = "relative/xdg";  // not absolute: ignored
  EXPECT_EQ(ChooseProgramFolder("/usr/bin/ratoba", "", env), "/home/player/.local/share/ratoba");
  // With neither a home nor a usable data folder there is nowhere else to go, so the executable's
  // folder is returned although it is not writable.
  env.Home.clear();
  EXPECT_EQ(ChooseProgramFolder("/usr/bin/ratoba", "", env), "/usr/bin");
}

TEST(Paths, DataDirOverridesBoth) {
  const ProgramPaths p = BuildProgramPaths("/usr/bin/ratoba", "/tmp/mine/", "", FakeEnvironment(false));
  EXPECT_EQ(p.Folder, "/tmp/mine");
  EXPECT_EQ(p.IniPath, "/tmp/mine/ratoba.INI");
  // A named folder is taken as given, even a relative one, and wins over a writable executable
  // folder.
  EXPECT_EQ(ChooseProgramFolder("/opt/r/ratoba", "d", FakeEnvironment(true)), "d");
}

TEST(Paths, AnInstalledCopyKeepsItsFilesPerUserEvenInAWritableFolder) {
  // The fake file set compares strings exactly, so the help must be looked up under this path with
  // its ".." left in place.
  const std::string data = "/usr/games/../share/games/ratoba";
  // The executable's folder is writable here, which by itself would choose it. The help file found
  // only in the data folder is what marks the copy as installed.
  const PathEnvironment installed = FakeEnvironment(true, {data + "/ratoba.HLP"});
  EXPECT_EQ(KindOfCopy("/usr/games/ratoba", data, installed), CopyKind::Installed);
  EXPECT_EQ(BuildProgramPaths("/usr/games/ratoba", "", data, installed).Folder,
            "/home/player/.local/share/ratoba");
  EXPECT_EQ(BuildProgramPaths("/usr/games/ratoba", "/tmp/mine", data, installed).Folder, "/tmp/mine");
  // A copy with its help beside it (a build folder, an unpacked archive) stays portable.
  const PathEnvironment portable = FakeEnvironment(true, {data + "/ratoba.HLP", "/usr/games/ratoba.HLP"});
  EXPECT_EQ(KindOfCopy("/usr/games/ratoba", data, portable), CopyKind::Portable);
  EXPECT_EQ(BuildProgramPaths("/usr/games/ratoba", "", data, portable).Folder, "/usr/games");
}

TEST(Paths, HelpIsLookedUpBesideTheProgramThenInstalled) {
  const std::string installed = "/usr/share/ratoba/ratoba.HLP";
  // Only the installed help exists in this call; in the next one both do, and the one beside the
  // program wins.
  EXPECT_EQ(FindHelpPath("/usr/bin/ratoba", "/usr/share/ratoba", FakeEnvironment(false, {installed})),
            installed);
  EXPECT_EQ(FindHelpPath("/usr/bin/ratoba", "/usr/share/ratoba",
                         FakeEnvironment(false, {installed, "/usr/bin/ratoba.HLP"})),
            "/usr/bin/ratoba.HLP");
}

TEST(Paths, EnsureFolderCreatesParents) {
  testing::TempFolder folder;
  const std::string deep = folder.File("a/b/c");
  EXPECT_TRUE(EnsureFolder(deep));
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  // An existing folder counts as success, so the call can be repeated at each start.
  EXPECT_TRUE(EnsureFolder(deep));
  testing::WriteBytes(folder.File("file"), "x");
  EXPECT_FALSE(EnsureFolder(folder.File("file")));
  // The parent is a regular file, so the folder cannot be created below it.
  EXPECT_FALSE(EnsureFolder(folder.File("file/sub")));
}

TEST(Paths, ANamedFolderThatCannotBeUsedIsToldWhy) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("file"), "x");
  // An empty text means the folder is ready, whether it was just created or was already there.
  EXPECT_EQ(PrepareNamedFolder(folder.File("new/sub")), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("new/sub")));
  EXPECT_EQ(PrepareNamedFolder(folder.File("new/sub")), "");
  EXPECT_EQ(PrepareNamedFolder(folder.File("file")), "not a folder");
  // The part after the colon is the system's own text for the error.
  EXPECT_EQ(PrepareNamedFolder(folder.File("file/sub")), "cannot be created: Not a directory");
  EXPECT_EQ(testing::ReadBytes(folder.File("file")), "x");
}

TEST(Paths, SystemEnvironmentSeesARealFolder) {
  testing::TempFolder folder;
  const PathEnvironment env = SystemPathEnvironment();
  EXPECT_TRUE(env.IsWritableFolder(folder.Path()));
  EXPECT_FALSE(env.IsWritableFolder(folder.File("missing")));
  testing::WriteBytes(folder.File("ratoba.HLP"), "<html></html>");
  EXPECT_TRUE(env.FileExists(folder.File("ratoba.HLP")));
  // The folder exists, yet it does not count as a file.
  EXPECT_FALSE(env.FileExists(folder.Path()));
}

}  // namespace
}  // namespace ratoba
