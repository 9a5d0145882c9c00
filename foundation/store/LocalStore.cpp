/*
 * Routes the game's persisted values to one shared preference store, which every access reaches
 * through Get. Integers are range-checked, and 64-bit integers are parsed from text. RecordText
 * and KeepUnreadable serve the record and list templates in the header, the first fetching the
 * text and the second preserving what could not be read.
 */
#include "foundation/store/LocalStore.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"

namespace hw {

namespace {

std::shared_ptr<PreferenceStore>& Instance() {
  static std::shared_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

// Only the slot changes: values already written to an earlier store, the in-memory fallback
// included, are not carried over.
void LocalStore::SetStore(std::shared_ptr<PreferenceStore> store) { Instance() = std::move(store); }

std::shared_ptr<PreferenceStore> LocalStore::Store() {
  // Run for its side effect: it fills an empty slot before the pointer is copied out.
  Get();
  return Instance();
}

PreferenceStore& LocalStore::Get() {
  // A reference to the slot itself, so the fallback made below is kept and the warning is not
  // repeated on each call.
  std::shared_ptr<PreferenceStore>& store = Instance();
  if (!store) {
    log::Warn("[LocalStore].Get: no preference store was set; using one in memory");
    store = PreferenceStore::OpenInMemory();
  }
  return *store;
}

bool LocalStore::HasKey(std::string_view key) { return Get().HasKey(key); }

void LocalStore::DeleteKey(std::string_view key) { Get().DeleteKey(key); }

void LocalStore::DeleteAll() { Get().DeleteAll(); }

int LocalStore::GetInt(std::string_view key, int defaultValue) {
  std::optional<std::int64_t> value = Get().FindInt(key);
  if (!value) return defaultValue;
  // The store holds 64 bits: 3000000000 exceeds 2147483647 and gives the default, where a plain
  // cast would yield a different number. The stored value is left as it is.
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    log::Warn("[LocalStore].GetInt: the value under '", key, "' does not fit 32 bits; using the default");
    return defaultValue;
  }
  return static_cast<int>(*value);
}

void LocalStore::SetInt(std::string_view key, int value) { Get().SetInt(key, value); }

float LocalStore::GetFloat(std::string_view key, float defaultValue) { return Get().GetFloat(key, defaultValue); }

void LocalStore::SetFloat(std::string_view key, float value) { Get().SetFloat(key, value); }

std::string LocalStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Get().GetString(key, defaultValue);
}

void LocalStore::SetString(std::string_view key, std::string_view value) { Get().SetString(key, value); }

std::int64_t LocalStore::GetLong(std::string_view key, std::int64_t defaultValue) {
  std::optional<std::string> text = Get().FindString(key);
  if (!text) return defaultValue;
  std::int64_t value = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  auto [stop, ec] = std::from_chars(begin, end, value);
  // The whole text must be one number. "12x" parses as 12 but stops before the x, and a value
  // beyond 64 bits sets ec; both count as unreadable.
  if (text->empty() || ec != std::errc() || stop != end) {
    KeepUnreadable(key, *text, "GetLong");
    return defaultValue;
  }
  return value;
}

// Stored as text, so read it back with GetLong; GetInt looks for an integer entry.
void LocalStore::SetLong(std::string_view key, std::int64_t value) { Get().SetString(key, std::to_string(value)); }

PreferenceStore::Transaction LocalStore::BeginTransaction() { return PreferenceStore::Transaction(Get()); }

void LocalStore::Save() { Get().Save(); }

// The kind is checked before the text is fetched, so an absent key stays silent, another kind logs
// only at debug level and an empty text warns. The method argument merely names the caller in the
// log.
std::optional<std::string> LocalStore::RecordText(std::string_view key, const char* method) {
  PreferenceStore& store = Get();
  std::optional<PrefKind> kind = store.KindOf(key);
  if (!kind) return std::nullopt;
  if (*kind != PrefKind::String) {
    // Expected: some keys hold an integer marker at times and a record at others.
    log::Debug("[LocalStore].", method, ": '", key, "' holds no text; using the default");
    return std::nullopt;
  }
  std::optional<std::string> text = store.FindString(key);
  if (text && text->empty()) {
    log::Warn("[LocalStore].", method, ": the text under '", key, "' is empty; using the default");
    return std::nullopt;
  }
  return text;
}

// Also called for a partial read whose value is still used, hence the wording "in full". The entry
// under the key is not rewritten here.
void LocalStore::KeepUnreadable(std::string_view key, const std::string& text, const char* method) {
  // An empty text has nothing worth copying, so it is only reported. GetLong can arrive here with
  // one; RecordText has already filtered them out for records and lists.
  if (text.empty()) {
    log::Warn("[LocalStore].", method, ": the text under '", key, "' is empty; using the default");
    return;
  }
  Get().Quarantine(key, text);
  log::Warn("[LocalStore].", method, ": the text under '", key,
            "' could not be read in full; a copy is kept in the quarantine table");
}

}  // namespace hw
