/*
 * Runs key and value storage over one SQLite connection with a fixed set of prepared statements.
 * Opening checks the file, creates the tables and prepares the statements; when the file can't be
 * used, Open either moves it aside and tries once more or falls back to a store in memory. Typed
 * getters go through ReadRow and typed setters through WriteRow, which turn a Row into columns and
 * back. Nested scopes share one depth counter and one rollback flag, and the outermost scope
 * issues the BEGIN and the COMMIT or ROLLBACK. The connection must be open before any statement is
 * used, and the statements are finalized before it closes.
 */
#include "engine/data/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/FloatText.h"

namespace hw {

namespace {

// These names are stored in the kind column, so changing one makes existing rows unreadable.
// KindFromName must accept the same three.
const char* KindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int:
      return "int";
    case PrefKind::Float:
      return "float";
    default:
      return "string";
  }
}

// The match is exact and case-sensitive; any other text gives nullopt, which ReadRow treats as an
// unreadable row.
std::optional<PrefKind> KindFromName(std::string_view name) {
  if (name == "int") return PrefKind::Int;
  if (name == "float") return PrefKind::Float;
  if (name == "string") return PrefKind::String;
  return std::nullopt;
}

std::int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Owns one prepared statement and finalizes it once. Copying is deleted because two owners would
// finalize the same handle twice.
class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { Finalize(); }

  bool Prepare(sqlite3* db, const char* sql) {
    // Finalizing first lets a store be opened again on another connection without leaking the
    // statement of the earlier one.
    Finalize();
    // The persistent flag tells SQLite that the statement will be kept and reused many times. On
    // failure SQLite sets stmt to null, so Finalize has nothing to free.
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
  }
  void Finalize() {
    if (stmt != nullptr) sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  // Ready for a fresh use: reset and unbound.
  sqlite3_stmt* Use() {
    // A reset alone keeps the old bindings, so they are cleared too; otherwise a parameter left
    // unbound would silently reuse the value of the previous call. The returned pointer still
    // belongs to this object.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return stmt;
  }

 private:
  sqlite3_stmt* stmt = nullptr;
};

// Parameter indexes start at 1, while the column indexes used for reading start at 0. The length
// is passed explicitly, so the view needs no terminator, and SQLITE_TRANSIENT makes SQLite copy
// the bytes before the call returns.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// One stored value in memory. Only the field that matches kind carries meaning; the others keep
// their defaults.
struct PreferenceStore::Row {
  PrefKind kind = PrefKind::Int;
  std::int64_t intValue = 0;
  double floatValue = 0;
  std::string text;
};

// Keeps the SQLite types out of the header. The db pointer is raw, so CloseDatabase has to close
// it; destroying Impl alone would not.
struct PreferenceStore::Impl {
  sqlite3* db = nullptr;
  Statement select;
  Statement upsert;
  Statement remove;
  Statement removeAll;
  Statement keys;
  Statement quarantine;
  Statement quarantined;
};

// Leaves db null. The two factories open a database before they hand the store out.
PreferenceStore::PreferenceStore() : impl(std::make_unique<Impl>()) {}

PreferenceStore::~PreferenceStore() { CloseDatabase(); }

std::shared_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<PreferenceStore> store(new PreferenceStore());
  store->OpenFallbackInMemory();
  return store;
}

// Tries the file, then a fresh file after moving the old one aside, then memory. The caller gets a
// store in each case and learns the outcome from IsPersistent and WasReset.
std::shared_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& folder) {
  std::shared_ptr<PreferenceStore> store(new PreferenceStore());
  store->filePath = folder / FileName;
  std::error_code ec;
  // The error code is not examined: if the folder is missing, opening the database below fails and
  // supplies the reason for the warning.
  std::filesystem::create_directories(folder, ec);

  int errorCode = SQLITE_OK;
  std::string reason;
  if (store->OpenDatabase(store->filePath.string(), errorCode, reason)) {
    store->persistent = true;
    return store;
  }
  // The failed attempt may still hold a handle and locks on the file, so it is closed before the
  // file is renamed or the fallback opens.
  store->CloseDatabase();
  // Extended codes keep the primary code in the low byte. For example, SQLITE_BUSY_RECOVERY is
  // 261, and 261 & 0xff gives 5, which is SQLITE_BUSY.
  int primary = errorCode & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    // Another running copy holds the save; it is not damaged, so it is left alone.
    log::Warn("[PreferenceStore].Open: the save ", store->filePath.string(), " is locked (", reason,
              "); this run keeps its preferences in memory only");
    store->OpenFallbackInMemory();
    return store;
  }
  std::filesystem::path aside;
  if (!store->MoveAside(aside)) {
    log::Warn("[PreferenceStore].Open: the save ", store->filePath.string(), " could not be read (", reason,
              ") nor moved aside; this run keeps its preferences in memory only");
    store->OpenFallbackInMemory();
    return store;
  }
  // An empty path means there was no file to move, so nothing was lost and wasReset stays false.
  if (!aside.empty()) {
    log::Warn("[PreferenceStore].Open: the save ", store->filePath.string(), " could not be read (", reason,
              "); moved it aside to ", aside.string(), " and started a fresh one");
    store->wasReset = true;
  }
  if (store->OpenDatabase(store->filePath.string(), errorCode, reason)) {
    store->persistent = true;
    return store;
  }
  store->CloseDatabase();
  log::Warn("[PreferenceStore].Open: could not create a save at ", store->filePath.string(), " (", reason,
            "); this run keeps its preferences in memory only");
  store->OpenFallbackInMemory();
  return store;
}

// Also drops whatever a failed attempt left open. After a fallback from Open, filePath still names
// the file that could not be used.
void PreferenceStore::OpenFallbackInMemory() {
  CloseDatabase();
  persistent = false;
  int errorCode = SQLITE_OK;
  std::string reason;
  if (!OpenDatabase(":memory:", errorCode, reason)) {
    log::Error("[PreferenceStore].Open: even an in-memory store failed (", reason, ")");
  }
}

bool PreferenceStore::OpenDatabase(const std::string& location, int& errorCode, std::string& reason) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(location.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Stored before the result is checked, because SQLite usually returns a handle even when opening
  // fails and CloseDatabase must release it.
  impl->db = db;
  auto fail = [&](int code) {
    errorCode = code;
    // The message is copied at once, since the next SQLite call on this connection can replace it.
    // A null handle has no message of its own, so the general text for the code is used.
    reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  // A lock held by another connection is waited on for up to 2000 ms before a call reports busy.
  sqlite3_busy_timeout(db, 2000);

  // Nothing is written before the file has been checked, so a damaged save is moved
  // aside exactly as it was found. The check is the first read of the file header:
  // this is where a file that is not a database shows itself.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  bool ok = rc == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!ok) {
    // A check that returns a row other than "ok" has no error code of its own, so it is reported
    // as SQLITE_CORRUPT and Open moves the file aside. A busy result keeps its code and leaves the
    // file in place.
    errorCode = rc == SQLITE_ROW ? SQLITE_CORRUPT : rc;
    reason = rc == SQLITE_ROW ? "the integrity check failed" : sqlite3_errmsg(db);
    return false;
  }
  // Tables that exist must have the columns this code reads.
  const char* shapes[][2] = {{"prefs", "SELECT key, kind, value FROM prefs LIMIT 0"},
                             {"quarantine", "SELECT key, value, at FROM quarantine LIMIT 0"}};
  // A missing table passes, because the setup below creates it. For an existing one, preparing the
  // probe is enough to resolve its column names, so the probe is never stepped.
  for (const auto& [table, probe] : shapes) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW) {
      rc = sqlite3_prepare_v2(db, probe, -1, &stmt, nullptr);
      // After a failed prepare stmt is null, and finalizing null does nothing.
      sqlite3_finalize(stmt);
      if (rc != SQLITE_OK) return fail(rc);
    } else if (rc != SQLITE_DONE) {
      return fail(rc);
    }
  }

  const char* setup[] = {
      "PRAGMA journal_mode=WAL",
      // In WAL mode NORMAL keeps every committed write through a crash of the game; only a
      // power cut can lose the last few. FULL made each write wait for the disk (~4 ms).
      "PRAGMA synchronous=NORMAL",
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)",
      "CREATE TABLE IF NOT EXISTS quarantine(key TEXT, value TEXT, at INTEGER)",
  };
  // Runs in order and stops at the first failure. On an in-memory database the WAL request leaves
  // the journal mode as it is and still returns SQLITE_OK.
  for (const char* sql : setup) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }

  // Preparing against the real tables also catches a prefs table of another shape.
  bool prepared = impl->select.Prepare(db, "SELECT kind, value FROM prefs WHERE key = ?1") &&
                  impl->upsert.Prepare(db,
                                       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value") &&
                  impl->remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1") &&
                  impl->removeAll.Prepare(db, "DELETE FROM prefs") &&
                  impl->keys.Prepare(db, "SELECT key FROM prefs ORDER BY key") &&
                  impl->quarantine.Prepare(db,
                                           "INSERT INTO quarantine(key, value, at) SELECT ?1, ?2, ?3 WHERE NOT EXISTS "
                                           "(SELECT 1 FROM quarantine WHERE key = ?1 AND value = ?2)") &&
                  impl->quarantined.Prepare(db, "SELECT value FROM quarantine WHERE key = ?1 ORDER BY rowid");
  // The chain stops at the first statement that fails to prepare, so the connection's error code
  // belongs to that statement.
  if (!prepared) return fail(sqlite3_errcode(db));
  return true;
}

// Can be called repeatedly, since each pointer is nulled once released. With a statement still
// alive, sqlite3_close_v2 would only postpone the close and keep the file open. Clearing the scope
// state keeps an old depth from affecting the next connection.
void PreferenceStore::CloseDatabase() {
  impl->select.Finalize();
  impl->upsert.Finalize();
  impl->remove.Finalize();
  impl->removeAll.Finalize();
  impl->keys.Finalize();
  impl->quarantine.Finalize();
  impl->quarantined.Finalize();
  if (impl->db != nullptr) sqlite3_close_v2(impl->db);
  impl->db = nullptr;
  scopeDepth = 0;
  rollbackRequested = false;
}

// Returns true with an empty aside when there is no file, and false only when the main file can't
// be renamed. The database must be closed first.
bool PreferenceStore::MoveAside(std::filesystem::path& aside) {
  std::error_code ec;
  aside.clear();
  if (!std::filesystem::exists(filePath, ec)) return true;
  std::string base = filePath.string() + ".corrupt-" + std::to_string(UnixNow());
  std::filesystem::path target = base;
  // Avoids overwriting an earlier copy from the same second: prefs.db.corrupt-1700000000 is tried
  // first, then the same name with -1, then -2.
  for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  std::filesystem::rename(filePath, target, ec);
  if (ec) return false;
  // The log and index belong to the old file; left in place they would be read with the new one.
  std::filesystem::path wal = filePath.string() + "-wal";
  // The log takes the new name plus "-wal", the name SQLite looks for, so the moved copy can still
  // be opened with its latest commits. The index is deleted because SQLite can rebuild it from the
  // log.
  if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, target.string() + "-wal", ec);
  std::filesystem::remove(filePath.string() + "-shm", ec);
  aside = target;
  return true;
}

bool PreferenceStore::Execute(const char* sql) {
  if (impl->db == nullptr) return false;
  int rc = sqlite3_exec(impl->db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    log::Warn("[PreferenceStore].Execute: '", sql, "' failed: ", sqlite3_errmsg(impl->db));
    return false;
  }
  return true;
}

// Each path after the step resets the statement, because a SELECT left on a row keeps its read
// transaction open. The optional status separates a missing key from a failed read, which both
// return nullopt.
std::optional<PreferenceStore::Row> PreferenceStore::ReadRow(std::string_view key, PrefRead* status) {
  auto report = [status](PrefRead value) {
    if (status != nullptr) *status = value;
  };
  // Failed is the starting answer, so the early exits for no database and for a step error need
  // not report again.
  report(PrefRead::Failed);
  if (impl->db == nullptr) return std::nullopt;
  sqlite3_stmt* stmt = impl->select.Use();
  BindText(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
    report(PrefRead::Absent);
    return std::nullopt;
  }
  if (rc != SQLITE_ROW) {
    log::Warn("[PreferenceStore].Read: reading '", key, "' failed: ", sqlite3_errmsg(impl->db));
    sqlite3_reset(stmt);
    return std::nullopt;
  }
  // Reported before the row is validated, so a row with an unknown kind or a mismatched value
  // gives Found together with nullopt.
  report(PrefRead::Found);
  const unsigned char* kindText = sqlite3_column_text(stmt, 0);
  std::optional<PrefKind> kind =
      KindFromName(kindText != nullptr ? reinterpret_cast<const char*>(kindText) : std::string_view());
  if (!kind) {
    log::Warn("[PreferenceStore].Read: the key '", key, "' has an unknown kind");
    sqlite3_reset(stmt);
    return std::nullopt;
  }
  int type = sqlite3_column_type(stmt, 1);
  // The value column has no declared type, so each row keeps its own storage type and must be
  // checked against kind. An integer is accepted for a float: a row of kind 'float' holding 3
  // reads as 3.0.
  bool fits = (*kind == PrefKind::Int && type == SQLITE_INTEGER) ||
              (*kind == PrefKind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) ||
              (*kind == PrefKind::String && (type == SQLITE_TEXT || type == SQLITE_BLOB));
  if (!fits) {
    log::Warn("[PreferenceStore].Read: the value under '", key, "' does not match its kind ", KindName(*kind));
    sqlite3_reset(stmt);
    return std::nullopt;
  }
  Row row;
  row.kind = *kind;
  if (*kind == PrefKind::Int) {
    row.intValue = sqlite3_column_int64(stmt, 1);
  } else if (*kind == PrefKind::Float) {
    row.floatValue = sqlite3_column_double(stmt, 1);
  } else {
    // Reading text as a blob with its byte count keeps embedded zero bytes. The pointer is fetched
    // before the size, the order SQLite advises, and is null for an empty value, which leaves text
    // empty.
    const void* bytes = sqlite3_column_blob(stmt, 1);
    int size = sqlite3_column_bytes(stmt, 1);
    if (bytes != nullptr) row.text.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
  }
  sqlite3_reset(stmt);
  return row;
}

// The shared gate for WriteRow, DeleteKey and DeleteAll. Autocommit is off exactly while a
// transaction is open, so a nonzero result inside a scope means that BEGIN failed or that SQLite
// already rolled back after an error.
bool PreferenceStore::CanWrite(std::string_view key) {
  if (impl->db == nullptr) return false;
  // A scope whose BEGIN failed must not let its writes land one by one.
  if (scopeDepth > 0 && sqlite3_get_autocommit(impl->db) != 0) {
    log::Warn("[PreferenceStore].Write: dropped the write of '", key, "' in a transaction that could not start");
    return false;
  }
  return true;
}

void PreferenceStore::WriteRow(std::string_view key, const Row& row) {
  if (!CanWrite(key)) return;
  sqlite3_stmt* stmt = impl->upsert.Use();
  BindText(stmt, 1, key);
  BindText(stmt, 2, KindName(row.kind));
  if (row.kind == PrefKind::Int) {
    sqlite3_bind_int64(stmt, 3, row.intValue);
  } else if (row.kind == PrefKind::Float) {
    sqlite3_bind_double(stmt, 3, row.floatValue);
  } else {
    // An empty std::string still has a non-null data pointer, so it is stored as empty text rather
    // than NULL, which ReadRow would reject.
    BindText(stmt, 3, row.text);
  }
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) {
    log::Warn("[PreferenceStore].Write: writing '", key, "' failed: ", sqlite3_errmsg(impl->db));
    // One failed write spoils the whole scope: all or none.
    if (scopeDepth > 0) rollbackRequested = true;
  }
}

// Looks only for the row, not its content, so a key with an unknown kind counts here while KindOf
// gives nullopt. A failed read also gives false.
bool PreferenceStore::HasKey(std::string_view key) {
  if (impl->db == nullptr) return false;
  sqlite3_stmt* stmt = impl->select.Use();
  BindText(stmt, 1, key);
  bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_reset(stmt);
  return found;
}

std::optional<PrefKind> PreferenceStore::KindOf(std::string_view key) {
  std::optional<Row> row = ReadRow(key);
  if (!row) return std::nullopt;
  return row->kind;
}

std::vector<std::string> PreferenceStore::Keys() {
  std::vector<std::string> result;
  if (impl->db == nullptr) return result;
  sqlite3_stmt* stmt = impl->keys.Use();
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    // Copied at once, because the next step invalidates the column pointer.
    result.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_reset(stmt);
  return result;
}

// Deleting a missing key still ends in SQLITE_DONE, so it passes without a warning.
void PreferenceStore::DeleteKey(std::string_view key) {
  if (!CanWrite(key)) return;
  sqlite3_stmt* stmt = impl->remove.Use();
  BindText(stmt, 1, key);
  if (sqlite3_step(stmt) != SQLITE_DONE) {
    log::Warn("[PreferenceStore].DeleteKey: deleting '", key, "' failed: ", sqlite3_errmsg(impl->db));
    if (scopeDepth > 0) rollbackRequested = true;
  }
  sqlite3_reset(stmt);
}

void PreferenceStore::DeleteAll() {
  // The "*" only stands in for a key in the warning text. Quarantined texts are in another table
  // and survive.
  if (!CanWrite("*")) return;
  sqlite3_stmt* stmt = impl->removeAll.Use();
  if (sqlite3_step(stmt) != SQLITE_DONE) {
    log::Warn("[PreferenceStore].DeleteAll: failed: ", sqlite3_errmsg(impl->db));
    if (scopeDepth > 0) rollbackRequested = true;
  }
  sqlite3_reset(stmt);
}

std::optional<std::int64_t> PreferenceStore::FindInt(std::string_view key) {
  std::optional<Row> row = ReadRow(key);
  if (!row || row->kind != PrefKind::Int) return std::nullopt;
  return row->intValue;
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) {
  std::optional<Row> row = ReadRow(key);
  if (!row || row->kind != PrefKind::Float) return std::nullopt;
  // The check runs on the double because converting a value beyond float's range is undefined. For
  // example, 1e39 exceeds the limit of about 3.4e38 and gives nullopt.
  if (!std::isfinite(row->floatValue) ||
      std::fabs(row->floatValue) > static_cast<double>(std::numeric_limits<float>::max())) {
    log::Warn("[PreferenceStore].GetFloat: the value under '", key, "' is out of range");
    return std::nullopt;
  }
  return static_cast<float>(row->floatValue);
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) {
  std::optional<Row> row = ReadRow(key);
  if (!row || row->kind != PrefKind::String) return std::nullopt;
  return std::move(row->text);
}

// A key of another kind gives Found with no value, a missing key gives Absent, and a store without
// a database gives Failed.
PrefIntRead PreferenceStore::ReadInt(std::string_view key) {
  PrefIntRead result;
  std::optional<Row> row = ReadRow(key, &result.status);
  if (row && row->kind == PrefKind::Int) result.value = row->intValue;
  return result;
}

// The default also covers a failed read and a key of another kind; ReadInt is the call that tells
// these apart.
std::int64_t PreferenceStore::GetInt(std::string_view key, std::int64_t defaultValue) {
  return FindInt(key).value_or(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  return FindFloat(key).value_or(defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> text = FindString(key);
  return text ? std::move(*text) : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int64_t value) {
  Row row;
  row.kind = PrefKind::Int;
  row.intValue = value;
  WriteRow(key, row);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Row row;
  row.kind = PrefKind::Float;
  row.floatValue = WidenFloatShortest(value);
  WriteRow(key, row);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Row row;
  row.kind = PrefKind::String;
  row.text = std::string(value);
  WriteRow(key, row);
}

// Does not pass through CanWrite, and a failure only warns without marking the scope for rollback.
// Inside an open transaction the copy commits or rolls back with the other writes.
void PreferenceStore::Quarantine(std::string_view key, std::string_view rawText) {
  if (impl->db == nullptr) return;
  sqlite3_stmt* stmt = impl->quarantine.Use();
  BindText(stmt, 1, key);
  BindText(stmt, 2, rawText);
  sqlite3_bind_int64(stmt, 3, UnixNow());
  if (sqlite3_step(stmt) != SQLITE_DONE) {
    log::Warn("[PreferenceStore].Quarantine: keeping the text of '", key, "' failed: ", sqlite3_errmsg(impl->db));
  }
  sqlite3_reset(stmt);
}

// Returns the texts in the order they were inserted.
std::vector<std::string> PreferenceStore::QuarantinedTexts(std::string_view key) {
  std::vector<std::string> result;
  if (impl->db == nullptr) return result;
  sqlite3_stmt* stmt = impl->quarantined.Use();
  BindText(stmt, 1, key);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const void* bytes = sqlite3_column_blob(stmt, 0);
    int size = sqlite3_column_bytes(stmt, 0);
    result.emplace_back(bytes != nullptr ? static_cast<const char*>(bytes) : "", static_cast<std::size_t>(size));
  }
  sqlite3_reset(stmt);
  return result;
}

void PreferenceStore::Save() {
  // SQLite refuses a checkpoint while this connection has a write transaction open, so nothing is
  // done inside a scope. A store in memory has no log to fold.
  if (impl->db == nullptr || !persistent || scopeDepth > 0) return;
  // Passive mode copies what it can without waiting for other readers or writers, so some of the
  // log may remain for a later call.
  int rc = sqlite3_wal_checkpoint_v2(impl->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) log::Warn("[PreferenceStore].Save: checkpoint failed: ", sqlite3_errmsg(impl->db));
}

void PreferenceStore::BeginScope() {
  // The depth rises even if BEGIN then fails, so each EndScope still has its match. With two
  // nested scopes it goes 0, 1, 2, and only the first step starts a transaction.
  if (scopeDepth++ > 0) return;
  rollbackRequested = false;
  // IMMEDIATE takes the write lock now, so the scope cannot fail half-way on a busy lock.
  if (!Execute("BEGIN IMMEDIATE")) rollbackRequested = true;
}

void PreferenceStore::EndScope() {
  // Only the step from 1 to 0 goes on to finish the transaction. The zero check covers a scope
  // that outlives CloseDatabase, which resets the depth.
  if (scopeDepth == 0 || --scopeDepth > 0) return;
  // With autocommit on there is no transaction to end, either because BEGIN failed or because
  // SQLite has already rolled it back.
  if (impl->db == nullptr || sqlite3_get_autocommit(impl->db) != 0) return;
  if (rollbackRequested) {
    Execute("ROLLBACK");
  } else if (!Execute("COMMIT")) {
    // A failed COMMIT can leave the transaction open, and later writes would then join it, so it
    // is rolled back explicitly.
    Execute("ROLLBACK");
  }
  rollbackRequested = false;
}

// Holds a reference, so the store must outlive the scope.
PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store(store) { store.BeginScope(); }

// Runs on early returns and exceptions too. A failed commit is only logged; the caller isn't told.
PreferenceStore::Transaction::~Transaction() { store.EndScope(); }

// Only sets the flag. Later writes in the scope still run and can be read back until the outermost
// scope ends and undoes them all.
void PreferenceStore::Transaction::Rollback() { store.rollbackRequested = true; }

}  // namespace hw
