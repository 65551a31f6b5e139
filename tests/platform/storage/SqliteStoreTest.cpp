#include "platform/storage/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/platform/storage/ReadOnlyFolder.h"
#include "tests/platform/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::SqliteStore;
using testing_support::ScopedLogCapture;
using testing_support::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SqliteStore, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  const std::string path = dir.File("nested/folder/save.db");
  {
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("level", 12);
    store->SetFloat("rate", 6.5f);
    store->SetString("name", "it's \"me\"");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = SqliteStore::Open(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("level"), 12);
  EXPECT_EQ(store->GetFloat("rate"), 6.5f);
  EXPECT_EQ(store->GetString("name"), "it's \"me\"");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"level", "name", "rate"}));
}

// A child process writes, tells the parent through a pipe that the write returned, and is killed with
// SIGKILL before it can close anything; the parent then finds the value in the file.
TEST(SqliteStore, WriteSurvivesSigkillRightAfterItReturns) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    auto store = SqliteStore::Open(path);  // create the file before the child starts
    ASSERT_NE(store, nullptr);
    store->SetInt("counter", 1);
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto store = SqliteStore::Open(path);
    char ok = store ? 'w' : 'e';
    if (store) {
      store->SetInt("counter", 41);
      store->SetString("last", "written before the kill");
      store->SetInt("counter", 42);
    }
    (void)!write(fds[1], &ok, 1);
    for (;;) pause();
  }
  close(fds[1]);
  char report = 0;
  ASSERT_EQ(read(fds[0], &report, 1), 1);
  close(fds[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(report, 'w');
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = SqliteStore::Open(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("counter"), 42);
  EXPECT_EQ(store->GetString("last"), "written before the kill");
}

TEST(SqliteStore, CorruptOrUnusableFileFailsWithOneLineAndIsKept) {
  struct Case {
    const char* name;
    std::string contents;
  };
  const Case cases[] = {
      {"text", "this is not a save file, just some words\n"},
      {"bad header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    { std::ofstream(path, std::ios::binary) << c.contents; }
    ScopedLogCapture log;
    EXPECT_EQ(SqliteStore::Open(path), nullptr) << c.name;
    ASSERT_EQ(log.errors().size(), 1u) << c.name;
    EXPECT_NE(log.errors()[0].find(path), std::string::npos) << log.errors()[0];
    EXPECT_EQ(ReadFile(path), c.contents) << c.name;
  }
  TempDir dir;
  ScopedLogCapture log;
  EXPECT_EQ(SqliteStore::Open(dir.path()), nullptr);  // a folder where the file should be
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST(SqliteStore, FileInUseByAnotherStoreIsReported) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  auto game = SqliteStore::Open(path);
  ASSERT_NE(game, nullptr);
  game->SetInt("level", 3);
  {
    ScopedLogCapture log;
    EXPECT_EQ(SqliteStore::Open(path), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("in use by another process"), std::string::npos) << log.errors()[0];
  }
  EXPECT_EQ(game->GetInt("level"), 3);  // the holder is not disturbed
  game.reset();
  auto next = SqliteStore::Open(path);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetInt("level"), 3);
  next.reset();

  // Opened shared, two stores see each other's writes at once (nothing is cached).
  auto a = SqliteStore::Open(path, {.shared = true});
  auto b = SqliteStore::Open(path, {.shared = true});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  a->SetInt("level", 4);
  EXPECT_EQ(b->GetInt("level"), 4);
  b->DeleteKey("level");
  EXPECT_FALSE(a->HasKey("level"));
}

// A save in a folder that cannot be written: the game's open names the folder as read-only (SQLite
// alone says "disk I/O error"), and a read-only open reads it, a closed save and one whose game was
// killed (its last writes still in the log beside it) alike.
TEST(SqliteStore, AReadOnlyFolderIsNamedAndCanStillBeRead) {
  for (bool killed : {false, true}) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    {
      auto store = SqliteStore::Open(path);
      ASSERT_NE(store, nullptr);
      store->SetInt("counter", 1);
    }
    if (killed) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        auto store = SqliteStore::Open(path);
        if (store) store->SetInt("counter", 42);
        ::kill(::getpid(), SIGKILL);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status));
      ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u) << "the kill leaves the write in the log";
    }
    const int expected = killed ? 42 : 1;
    const auto outcome = testing_support::AsReader(dir.path(), [&] {
      bool held = true;
      auto say = [&](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        held = false;
      };
      {
        ScopedLogCapture log;
        if (SqliteStore::Open(path) != nullptr) say("the game's open succeeded in a read-only folder");
        if (log.errors().size() != 1 || log.errors()[0].find("the folder " + dir.path() + " is read-only") == std::string::npos)
          say("the game's open did not name the read-only folder: " + (log.errors().empty() ? "" : log.errors()[0]));
      }
      auto reader = SqliteStore::Open(path, {.readOnly = true});
      if (!reader) return say("the read-only open failed"), false;
      if (reader->GetInt("counter") != expected) say("read " + std::to_string(reader->GetInt("counter")));
      if (reader->Keys() != std::vector<std::string>{"counter"}) say("other keys");
      ScopedLogCapture log;
      try {
        reader->SetInt("counter", 7);
        say("a write to a read-only store returned");
      } catch (const platform::StorageError&) {
      }
      if (reader->GetInt("counter") != expected) say("the refused write changed the value");
      return held;
    });
    if (outcome == testing_support::ReaderOutcome::Unavailable) GTEST_SKIP() << "cannot give up writing here";
    EXPECT_EQ(outcome, testing_support::ReaderOutcome::Held) << (killed ? "killed" : "closed");
    // Nothing was left beside the file but what the game leaves, and the game opens it as before.
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("counter"), expected);
  }
}

TEST(SqliteStore, DamagedPageIsReportedAtOpen) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  // Overwrite the middle of the file (past the header page) with garbage.
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 8192u);
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
  { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
  ScopedLogCapture log;
  EXPECT_EQ(SqliteStore::Open(path), nullptr);
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(ReadFile(path), bytes);
}

}  // namespace
