// Runs a check in a child process for which a folder and the files in it cannot be written: they are
// made read-only for the check and, when the tests run as root (who writes anywhere), the child
// becomes the unprivileged user "nobody". The parent gets them back as they were.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// The check's outcome: Held, Failed, or Unavailable when the child could not give up writing
// (no way to become another user); the caller then skips.
enum class ReaderOutcome { Held, Failed, Unavailable };

inline ReaderOutcome AsReader(const std::string& dir, const std::function<bool()>& check) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(dir)) ::chmod(entry.path().c_str(), 0444);
  ::chmod(dir.c_str(), 0555);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
    if (::access(dir.c_str(), W_OK) == 0) ::_exit(77);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(dir.c_str(), 0700);
  for (const auto& entry : fs::directory_iterator(dir)) ::chmod(entry.path().c_str(), 0644);
  if (!WIFEXITED(status)) return ReaderOutcome::Failed;
  if (WEXITSTATUS(status) == 77) return ReaderOutcome::Unavailable;
  return WEXITSTATUS(status) == 0 ? ReaderOutcome::Held : ReaderOutcome::Failed;
}

}  // namespace testing_support
