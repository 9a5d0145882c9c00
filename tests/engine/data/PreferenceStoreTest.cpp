/*
 * Drives PreferenceStore both on disk and in memory. The file tests close and reopen a store in a
 * temporary folder, kill a child process in the middle of its work, or damage the database before
 * opening it, then check what the next open finds. A separate SQLite connection looks at the
 * stored rows without going through the store. The in-memory tests cover the rules that need no
 * file: the kinds of values, deletion, nested transactions and quarantined texts. Scopes are ended
 * by destructors, so the braces and the order of declarations in these tests decide what is
 * written.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "tests/engine/data/TempFolder.h"

namespace hw {
namespace {

// Runs body in a child process that then dies by SIGKILL, never closing the store.
void RunInKilledChild(const std::function<void()>& body) {
  // The child gets a copy of this process, so what the body changes in memory is lost to the
  // parent and only the files carry over. The store must therefore be opened inside the body, as
  // SQLite connections must not be carried across a fork.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    body();
    // SIGKILL cannot be caught, so no exit handler and no further destructor runs.
    kill(getpid(), SIGKILL);
    // Reached only if the signal failed to end the child; a normal exit then makes the WIFSIGNALED
    // check below fail.
    _exit(3);
  }
  int status = 0;
  // Waits until the child is gone, so its locks on the database are released before the caller
  // opens the store.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

// The raw (kind, value-as-text, value type) of a key, read straight from the file.
struct RawRow {
  std::string kind;
  std::string value;
  int type = 0;
};

// Gives nothing when the file cannot be opened or the key has no row. Opening read-only means that
// a missing file is not created by the check itself.
std::optional<RawRow> ReadRaw(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<RawRow> row;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT kind, value, typeof(value) FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      // The text pointers belong to the statement and end with it, so they are copied into strings
      // before the finalize.
      row = RawRow{reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                   reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), sqlite3_column_type(stmt, 1)};
    }
    sqlite3_finalize(stmt);
  }
  // SQLite may hand back a connection even when opening failed, so it is closed on both paths. The
  // statement has to be finalized before this, or the close is refused.
  sqlite3_close(db);
  return row;
}

// Finds the databases that were moved aside. Names with -wal are skipped, so a write-ahead log
// moved along with its database is not counted as a second one.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

// Binary mode keeps the bytes as they are, which the before-and-after comparison needs. A file
// that cannot be opened reads as empty text.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PreferenceStoreFile : public ::testing::Test {
 protected:
  // Has to match the name that Open uses inside the folder it is given, since the damage cases
  // write here before the store exists.
  std::filesystem::path File() const { return folder.path / "prefs.db"; }
  TempFolder folder;
};

TEST_F(PreferenceStoreFile, ValuesSurviveAReopenWithTheDocumentedLayout) {
  {
    // The inner block destroys the store, so the raw reads and the second open work on a closed
    // file.
    auto store = PreferenceStore::Open(folder.path);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->WasReset());
    store->SetInt("coins", 120);
    // The largest 64-bit value cannot be held exactly by a double, so it shows that integers are
    // not stored as reals.
    store->SetInt("big", std::numeric_limits<std::int64_t>::max());
    store->SetFloat("ratio", 0.1f);
    // The length is given because a plain literal would stop at the zero byte and store just "a".
    // Reading all three bytes back shows that the store goes by length too.
    store->SetString("name", std::string("a\0b", 3));
  }
  auto raw = ReadRaw(File(), "ratio");
  ASSERT_TRUE(raw.has_value());
  EXPECT_EQ(raw->kind, "float");
  EXPECT_EQ(raw->value, "0.1");  // readable in the shell, not 0.100000001490116
  EXPECT_EQ(ReadRaw(File(), "coins")->kind, "int");
  EXPECT_EQ(ReadRaw(File(), "coins")->type, SQLITE_INTEGER);
  EXPECT_EQ(ReadRaw(File(), "name")->kind, "string");

  auto store = PreferenceStore::Open(folder.path);
  EXPECT_FALSE(store->WasReset());
  EXPECT_EQ(store->GetInt("coins", 0), 120);
  EXPECT_EQ(store->GetInt("big", 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(store->GetFloat("ratio", 0), 0.1f);
  EXPECT_EQ(store->GetString("name", ""), std::string("a\0b", 3));
  // The keys were written as coins, big, ratio, name and come back sorted.
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"big", "coins", "name", "ratio"}));
}

TEST_F(PreferenceStoreFile, AWriteSurvivesAKilledProcess) {
  RunInKilledChild([&] {
    auto store = PreferenceStore::Open(folder.path);
    store->SetInt("SUM_COIN", 77);
    store->SetString("UserID", "abc");
  });
  auto store = PreferenceStore::Open(folder.path);
  EXPECT_FALSE(store->WasReset());
  EXPECT_EQ(store->GetInt("SUM_COIN", 0), 77);
  EXPECT_EQ(store->GetString("UserID", ""), "abc");
}

TEST_F(PreferenceStoreFile, AScopeAbandonedByAKilledProcessLeavesNoneOfItsWrites) {
  RunInKilledChild([&] {
    auto store = PreferenceStore::Open(folder.path);
    // Written before the scope opens, so it stands by itself and must survive, even though the
    // scope deletes it again.
    store->SetInt("before", 1);
    PreferenceStore::Transaction scope(*store);
    store->SetInt("SUM_COIN", 10);
    store->SetString("Repository2", "{\"data\":[1]}");
    store->DeleteKey("before");
    // Killing inside the body, while scope is still alive, means its destructor never runs and
    // nothing is committed. Left to the helper, the kill would come after the body returned and
    // the scope had ended.
    kill(getpid(), SIGKILL);
  });
  auto store = PreferenceStore::Open(folder.path);
  EXPECT_EQ(store->GetInt("before", 0), 1);
  EXPECT_FALSE(store->HasKey("SUM_COIN"));
  EXPECT_FALSE(store->HasKey("Repository2"));
}

TEST_F(PreferenceStoreFile, AFinishedScopeSurvivesAKilledProcess) {
  // Here the body returns normally, so the scope ends and commits before the helper sends the
  // signal.
  RunInKilledChild([&] {
    auto store = PreferenceStore::Open(folder.path);
    PreferenceStore::Transaction scope(*store);
    store->SetInt("a", 1);
    {
      // The inner scope closes first but is part of the outer one; c, written after it, is
      // committed together with a and b.
      PreferenceStore::Transaction inner(*store);
      store->SetInt("b", 2);
    }
    store->SetInt("c", 3);
  });
  auto store = PreferenceStore::Open(folder.path);
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "b", "c"}));
}

struct CorruptCase {
  const char* name;
  // Gets the path of the database, which does not exist yet, and must leave a file there that Open
  // cannot use.
  std::function<void(const std::filesystem::path&)> damage;
};

// Takes the parameter through WithParamInterface because the fixture base already derives from
// Test.
class PreferenceStoreCorrupt : public PreferenceStoreFile, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferenceStoreCorrupt, IsMovedAsideAndAFreshStoreStarts) {
  GetParam().damage(File());
  // Taken after the damage and before Open, so it is the exact content that the moved file must
  // still have.
  std::string damaged = ReadBytes(File());
  int warnings = log::WarningCount();

  auto store = PreferenceStore::Open(folder.path);
  EXPECT_TRUE(store->WasReset());
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_GT(log::WarningCount(), warnings);
  std::vector<std::filesystem::path> aside = AsideFiles(folder.path);
  ASSERT_EQ(aside.size(), 1u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
  EXPECT_TRUE(ReadBytes(aside[0]) == damaged) << "the damaged file was changed before it was moved aside";
  // The last warning has to name both the old and the new path, so no later warning may replace it
  // during Open.
  EXPECT_NE(log::LastWarning().find(File().string()), std::string::npos) << log::LastWarning();
  EXPECT_NE(log::LastWarning().find(aside[0].string()), std::string::npos) << log::LastWarning();

  EXPECT_TRUE(store->Keys().empty());
  store->SetInt("GameVersion", 1);
  // Closes the fresh store first, so the second open reads from disk and shows that the reset
  // happens once and not at every start.
  store.reset();
  auto again = PreferenceStore::Open(folder.path);
  EXPECT_FALSE(again->WasReset());
  EXPECT_EQ(again->GetInt("GameVersion", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceStoreCorrupt,
    ::testing::Values(CorruptCase{"Garbage",
                                  [](const std::filesystem::path& file) {
                                    // The temporary stream is destroyed at the end of the
                                    // statement, which flushes and closes the file before Open
                                    // reads it.
                                    std::ofstream(file, std::ios::binary)
                                        << "this is not a database at all, just some bytes";
                                  }},
                      CorruptCase{"DamagedPages",
                                  [](const std::filesystem::path& file) {
                                    {
                                      // 200 values of 300 characters make about 60000 bytes, so
                                      // the file reaches well past the range overwritten below.
                                      // The block closes the store before the file is edited.
                                      auto store = PreferenceStore::Open(file.parent_path());
                                      for (int i = 0; i < 200; ++i)
                                        store->SetString("k" + std::to_string(i), std::string(300, 'x'));
                                      store->Save();
                                    }
                                    // Opening for both reading and writing keeps the content;
                                    // writing alone would empty the file.
                                    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
                                    // Overwriting starts at byte 4196 and covers 8000 bytes, up to
                                    // 12196. The SQLite header at the start stays whole, so the
                                    // file still looks like a database and the damage shows only
                                    // when its content is checked.
                                    out.seekp(4096 + 100);
                                    for (int i = 0; i < 8000; ++i) out.put(static_cast<char>(i * 37));
                                  }},
                      CorruptCase{"PrefsTableOfAnotherShape",
                                  [](const std::filesystem::path& file) {
                                    // A healthy SQLite file whose prefs table lacks the key, kind
                                    // and value columns, so an integrity check alone would accept
                                    // it.
                                    sqlite3* db = nullptr;
                                    sqlite3_open(file.c_str(), &db);
                                    sqlite3_exec(db, "CREATE TABLE prefs(a, b)", nullptr, nullptr, nullptr);
                                    sqlite3_close(db);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreFile, AnUnusableFolderFallsBackToMemory) {
  // A plain file stands where the folder should be, so no database can be created beneath it.
  std::ofstream(folder.path / "notafolder") << "x";
  auto store = PreferenceStore::Open(folder.path / "notafolder");
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a", 0), 4);
}

// The three setters share one key space. Each write replaces both value and kind, so the key count
// stays at 1 and the old int is gone once a string is stored.
TEST(PreferenceStore, AKeyTakesTheKindOfItsLatestWrite) {
  auto store = PreferenceStore::OpenInMemory();
  store->SetInt("CacheTutorialStoreRecurIndex", 1);
  EXPECT_EQ(store->KindOf("CacheTutorialStoreRecurIndex"), PrefKind::Int);
  store->SetString("CacheTutorialStoreRecurIndex", "{\"step\":2}");
  EXPECT_EQ(store->KindOf("CacheTutorialStoreRecurIndex"), PrefKind::String);
  EXPECT_EQ(store->GetInt("CacheTutorialStoreRecurIndex", -1), -1);
  EXPECT_EQ(store->GetString("CacheTutorialStoreRecurIndex", ""), "{\"step\":2}");
  store->SetFloat("CacheTutorialStoreRecurIndex", 2.5f);
  EXPECT_EQ(store->GetFloat("CacheTutorialStoreRecurIndex", 0), 2.5f);
  EXPECT_EQ(store->Keys().size(), 1u);
}

// Nothing is converted: the string "7" does not read as the int 7, nor the int 3 as a float. A
// wrong kind looks the same as an absent key, and KindOf tells them apart.
TEST(PreferenceStore, ReadingAnotherKindGivesTheDefault) {
  auto store = PreferenceStore::OpenInMemory();
  store->SetInt("i", 3);
  store->SetFloat("f", 1.25f);
  store->SetString("s", "7");
  EXPECT_EQ(store->GetFloat("i", -1), -1);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetInt("f", -1), -1);
  EXPECT_EQ(store->GetString("f", "d"), "d");
  EXPECT_EQ(store->GetInt("s", -1), -1);
  EXPECT_EQ(store->GetFloat("s", -1), -1);
  EXPECT_EQ(store->GetInt("absent", -1), -1);
  EXPECT_FALSE(store->KindOf("absent").has_value());
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
  auto store = PreferenceStore::OpenInMemory();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->DeleteKey("a");
  // Deleting a key that was never set is allowed and changes nothing.
  store->DeleteKey("never");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));
  store->Quarantine("b", "kept");
  store->DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
  // The quarantine is outside the preference keys: a reset does not throw it away.
  EXPECT_EQ(store->QuarantinedTexts("b"), std::vector<std::string>{"kept"});
}

TEST(PreferenceStore, KeysAreBoundNotSpliced) {
  auto store = PreferenceStore::OpenInMemory();
  // Pasted into a statement, the quote would end the text early and the rest would run as SQL. Two
  // keys at the end show that the table is intact and the name was stored as plain text.
  const std::string nasty = "x'); DROP TABLE prefs; --";
  store->SetString(nasty, "v");
  store->SetInt("other", 1);
  EXPECT_EQ(store->GetString(nasty, ""), "v");
  EXPECT_EQ(store->Keys().size(), 2u);
}

TEST(PreferenceStoreTransaction, NestedScopesJoinTheOuterOneAndRollBackTogether) {
  auto store = PreferenceStore::OpenInMemory();
  store->SetInt("kept", 1);
  {
    PreferenceStore::Transaction outer(*store);
    store->SetInt("a", 1);
    {
      PreferenceStore::Transaction inner(*store);
      store->SetInt("b", 2);
      // Marks the whole nest for undoing but does not undo it yet: b still reads as 2 below. When
      // outer ends, a and b vanish and kept goes back from 5 to 1, including the write made after
      // this call.
      inner.Rollback();
    }
    store->SetInt("kept", 5);
    EXPECT_EQ(store->GetInt("b", 0), 2);  // visible inside the scope
  }
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("kept", 0), 1);

  {
    PreferenceStore::Transaction outer(*store);
    store->SetInt("a", 1);
    // Declared in the same block, so inner is destroyed before outer. With no Rollback call, the
    // end of the outer scope keeps both writes.
    PreferenceStore::Transaction inner(*store);
    store->SetInt("b", 2);
  }
  EXPECT_EQ(store->GetInt("a", 0), 1);
  EXPECT_EQ(store->GetInt("b", 0), 2);
}

// A text is counted once per key: the repeated "{broken" is dropped for LEVEL_STORE but kept
// separately for Repository2. Texts come back in the order they were first added, and quarantining
// does not create a preference key.
TEST(PreferenceStoreQuarantine, KeepsEachDistinctTextOnce) {
  auto store = PreferenceStore::OpenInMemory();
  store->Quarantine("LEVEL_STORE", "{broken");
  store->Quarantine("LEVEL_STORE", "{broken");
  store->Quarantine("LEVEL_STORE", "{other");
  store->Quarantine("Repository2", "{broken");
  EXPECT_EQ(store->QuarantinedTexts("LEVEL_STORE"), (std::vector<std::string>{"{broken", "{other"}));
  EXPECT_EQ(store->QuarantinedTexts("Repository2").size(), 1u);
  EXPECT_FALSE(store->HasKey("LEVEL_STORE"));
}

}  // namespace
}  // namespace hw
