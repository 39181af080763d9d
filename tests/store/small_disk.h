// A full disk and a read-only folder for real: a tiny tmpfs mounted in a mount namespace of a child
// process of its own (this needs root, who no permission bit stops). The mount goes away with the child.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/temp_folder.h"

namespace ratoba::testing {

enum class SmallDisk { Full, ReadOnly };

namespace small_disk {

constexpr const char* Size = "size=64k";  // a few pages: filled at once

inline bool MountOwnDisk(const std::string& folder) {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, Size) == 0;
}

// Writes a filler file until the disk has no room left.
inline void Fill(const std::string& folder) {
  std::FILE* filler = std::fopen((folder + "/filler").c_str(), "wb");
  if (filler == nullptr) return;
  std::setvbuf(filler, nullptr, _IONBF, 0);
  const std::vector<char> block(1024, 'x');
  for (int i = 0; i < 1024 && std::fwrite(block.data(), 1, block.size(), filler) == block.size(); ++i) {
  }
  std::fclose(filler);
}

inline bool Spoil(SmallDisk disk, const std::string& folder) {
  if (disk == SmallDisk::ReadOnly)
    return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  Fill(folder);
  return true;
}

}  // namespace small_disk

// Runs setup(folder) on a fresh tiny disk, makes the disk full or read-only, then answers what
// check(folder) returned, all in a child process; nullopt when such a disk cannot be made here.
constexpr int CannotMount = 77;
inline std::optional<std::string> OnSmallDisk(SmallDisk disk, const std::function<void(const std::string&)>& setup,
                                              const std::function<std::string(const std::string&)>& check) {
  const TempFolder mountPoint;
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const std::string& folder = mountPoint.Path();
    if (!small_disk::MountOwnDisk(folder)) ::_exit(CannotMount);
    setup(folder);
    if (!small_disk::Spoil(disk, folder)) ::_exit(CannotMount);
    const std::string answer = check(folder);
    const bool sent = ::write(pipe[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return std::nullopt;
  if (WIFEXITED(status) && WEXITSTATUS(status) == CannotMount) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the child process failed)";
  return answer;
}

}  // namespace ratoba::testing
