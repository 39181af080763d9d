#include "store/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "store/path_names.h"

namespace ratoba {
namespace {

ReplaceHook replaceHook = nullptr;

constexpr std::string_view TemporaryInfix = ".tmp-";
constexpr std::size_t TemporarySuffixLength = 6;  // the XXXXXX that mkstemp fills in

bool IsTemporaryCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// 0 when every byte was written, else the errno of the failure.
int WriteAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes the temporary's permission bits and contents and closes it: 0, or the errno of the first failure.
int FillTemporary(int fd, mode_t mode, const std::string& contents) {
  int error = 0;
  if (::fchmod(fd, mode) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, contents);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The file a write should replace: the target of a link, otherwise the path itself.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// Permission bits for the new file: those of the file it replaces, or 0666 less the umask.
mode_t ModeFor(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

WriteError WriteErrorOf(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EROFS:
      return WriteError::FolderNotWritable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WriteError::DiskFull;
    case ENOENT:
    case ENOTDIR:
      return WriteError::NoFolder;
    default:
      return WriteError::Failed;
  }
}

std::string_view DescribeWriteError(WriteError error) {
  switch (error) {
    case WriteError::None:
      return "written";
    case WriteError::FolderNotWritable:
      return "the folder cannot be written";
    case WriteError::DiskFull:
      return "the disk is full";
    case WriteError::NoFolder:
      return "the folder does not exist";
    case WriteError::TooLarge:
      return "the file would be too large to read back";
    case WriteError::Unreadable:
      return "the file there cannot be read";
    case WriteError::BadEntry:
      return "a name or a value cannot be written";
    case WriteError::Failed:
      break;
  }
  return "the system could not write it";
}

std::optional<std::string_view> TemporaryTargetOf(std::string_view name) {
  const std::size_t tail = TemporaryInfix.size() + TemporarySuffixLength;
  if (name.size() <= tail || name.substr(name.size() - tail, TemporaryInfix.size()) != TemporaryInfix) {
    return std::nullopt;
  }
  const std::string_view suffix = name.substr(name.size() - TemporarySuffixLength);
  if (!std::all_of(suffix.begin(), suffix.end(), IsTemporaryCharacter)) return std::nullopt;
  return name.substr(0, name.size() - tail);
}

int RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& isTarget) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return 0;
  int removed = 0;
  const uid_t self = ::geteuid();
  while (const dirent* entry = ::readdir(listing)) {
    const auto target = TemporaryTargetOf(entry->d_name);
    if (!target || !isTarget(*target)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    // Only a plain file of this user can be one of ours: never a link, a folder or someone else's file.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != self) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileBytes result;
  // O_NONBLOCK: a named pipe in the file's place must not hang the program; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.Status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.Status = ReadStatus::NotRegular;
    return result;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    ::close(fd);
    result.Status = ReadStatus::TooLarge;
    return result;
  }
  result.Status = ReadStatus::Ok;
  result.Bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result.Status = ReadStatus::Failed;
    if (n <= 0) break;
    result.Bytes.append(buffer, static_cast<std::size_t>(n));
    if (result.Bytes.size() > maxBytes) {  // the file grew while being read
      result.Status = ReadStatus::TooLarge;
      break;
    }
  }
  ::close(fd);
  if (result.Status != ReadStatus::Ok) result.Bytes.clear();
  return result;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsTooLargeToRead(const std::string& path, std::size_t maxBytes) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         static_cast<unsigned long long>(info.st_size) > maxBytes;
}

WriteResult ReplaceFileAtomically(const std::string& path, const std::string& contents) {
  const std::string target = ResolveTarget(path);
  const std::string folder = FolderOf(target);
  // A writer stopped before its rename leaves its temporary behind; the next write of the target
  // removes it, so that at most one is ever left over.
  const std::string targetName = FileNameOf(target);
  RemoveStaleTemporaries(folder, [&](std::string_view name) { return name == targetName; });
  std::string pattern = target + std::string(TemporaryInfix) + std::string(TemporarySuffixLength, 'X');
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {WriteErrorOf(errno)};
  const std::string temporary(name.data());
  int error = FillTemporary(fd, ModeFor(target), contents);
  if (error == 0 && replaceHook != nullptr) replaceHook(temporary);
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return {WriteErrorOf(error)};
  }
  SyncFolder(folder);
  return {};
}

void SetReplaceHookForTesting(ReplaceHook hook) { replaceHook = hook; }

}  // namespace ratoba
