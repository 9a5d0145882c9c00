#pragma once
// The player's save: one SQLite database, prefs.db, in the data folder, holding
// prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) with kind 'int',
// 'float' or 'string', so a save can be read with the sqlite3 shell. Every write is
// its own transaction (WAL), so a crash never loses an earlier write; a Transaction
// scope makes several writes land together or not at all. Opening never fails: an
// unreadable file is moved aside and a fresh save started.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

enum class PrefKind { Int, Float, String };

// How a read went: the key was there (its value may still be of another kind or unreadable),
// was not there, or the save could not be read at all.
enum class PrefRead { Found, Absent, Failed };

struct PrefIntRead {
  PrefRead status = PrefRead::Absent;
  // Set only when the key holds an int.
  std::optional<std::int64_t> value;
};

class PreferenceStore {
 public:
  static constexpr const char* FileName = "prefs.db";

  // Writes made while a scope is alive land together when the outermost scope ends,
  // unless Rollback was called on any of them. Inner scopes join the outer one.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Rollback();

   private:
    PreferenceStore& store;
  };

  static std::shared_ptr<PreferenceStore> Open(const std::filesystem::path& folder);
  static std::shared_ptr<PreferenceStore> OpenInMemory();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // True when the file could not be read at start and was moved aside.
  bool WasReset() const { return wasReset; }
  // False when the save lives only in memory (a test store, or no usable file).
  bool IsPersistent() const { return persistent; }
  const std::filesystem::path& FilePath() const { return filePath; }

  bool HasKey(std::string_view key);
  // Absent for a missing key (or one whose kind is not one of the three).
  std::optional<PrefKind> KindOf(std::string_view key);
  std::vector<std::string> Keys();
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Absent when the key is missing or holds another kind.
  std::optional<std::int64_t> FindInt(std::string_view key);
  std::optional<float> FindFloat(std::string_view key);
  std::optional<std::string> FindString(std::string_view key);
  // Tells a missing key from a failed read, for callers that must not act on a failed one.
  PrefIntRead ReadInt(std::string_view key);

  std::int64_t GetInt(std::string_view key, std::int64_t defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  std::string GetString(std::string_view key, std::string_view defaultValue);

  // A key takes the kind of its latest write.
  void SetInt(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Keeps a copy of a stored text its owner could not read, outside the preference
  // keys, so the owner's next write loses nothing. The same text is kept once.
  void Quarantine(std::string_view key, std::string_view rawText);
  std::vector<std::string> QuarantinedTexts(std::string_view key);

  // Folds the write-ahead log into the database file.
  void Save();

 private:
  struct Impl;
  struct Row;
  PreferenceStore();

  bool OpenDatabase(const std::string& location, int& errorCode, std::string& reason);
  void CloseDatabase();
  bool MoveAside(std::filesystem::path& aside);
  void OpenFallbackInMemory();
  std::optional<Row> ReadRow(std::string_view key, PrefRead* status = nullptr);
  bool CanWrite(std::string_view key);
  void WriteRow(std::string_view key, const Row& row);
  bool Execute(const char* sql);
  void BeginScope();
  void EndScope();

  std::unique_ptr<Impl> impl;
  std::filesystem::path filePath;
  bool wasReset = false;
  bool persistent = false;
  int scopeDepth = 0;
  bool rollbackRequested = false;
};

}  // namespace hw
