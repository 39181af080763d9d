// A fresh folder for each test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "store/file_access.h"

namespace ratoba::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ratoba-store-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Runs write in a child process that stops dead, as if killed, when its temporary file for a target
// whose path holds stopAt is complete but not yet renamed. True when the child stopped there.
inline bool StopWriterBeforeRename(const std::function<void()>& write, const std::string& stopAt = "") {
  static std::string stopAtPath;
  stopAtPath = stopAt;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    SetReplaceHookForTesting([](const std::string& temporary) {
      if (temporary.find(stopAtPath) != std::string::npos) ::_exit(0);
    });
    write();
    ::_exit(1);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// How many regular files of the folder (links excepted) are named by the pattern.
inline int CountFiles(const std::string& folder, const std::string& pattern) {
  const std::regex name(pattern);
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_symlink() && entry.is_regular_file() &&
        std::regex_match(entry.path().filename().string(), name)) {
      ++count;
    }
  }
  return count;
}

}  // namespace ratoba::testing
