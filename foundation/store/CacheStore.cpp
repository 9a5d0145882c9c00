/*
 * Keeps typed values in one process-wide map, each wrapped in std::any. The typed getters and
 * setters go through the GetCacheObject and SetCacheObject templates, which reach the map by Find
 * and Put.
 */
#include "foundation/store/CacheStore.h"

#include "engine/core/Log.h"

namespace hw {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::any, std::less<>>& CacheStore::Entries() {
  static std::map<std::string, std::any, std::less<>> entries;
  return entries;
}

// Null means the key is absent. The pointer is good only until that entry is erased or replaced.
const std::any* CacheStore::Find(std::string_view key) {
  auto& entries = Entries();
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

void CacheStore::Put(std::string_view key, std::any value) {
  auto& entries = Entries();
  auto it = entries.find(key);
  // emplace leaves an existing entry alone: with 3 stored, putting 5 would keep 3 unless the old
  // entry went first.
  if (it != entries.end()) entries.erase(it);
  entries.emplace(std::string(key), std::move(value));
}

void CacheStore::WarnOtherType(std::string_view key) {
  log::Warn("[CacheStore].Get: '", key, "' holds a value of another type; using the default");
}

bool CacheStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

void CacheStore::DeleteKey(std::string_view key) {
  auto& entries = Entries();
  auto it = entries.find(key);
  if (it != entries.end()) entries.erase(it);
}

void CacheStore::DeleteAll() { Entries().clear(); }

// No number conversion takes place: a key set by SetFloat gives GetInt its default and a warning.
int CacheStore::GetInt(std::string_view key, int defaultValue) { return GetCacheObject<int>(key, defaultValue); }

void CacheStore::SetInt(std::string_view key, int value) { SetCacheObject<int>(key, value); }

float CacheStore::GetFloat(std::string_view key, float defaultValue) {
  return GetCacheObject<float>(key, defaultValue);
}

void CacheStore::SetFloat(std::string_view key, float value) { SetCacheObject<float>(key, value); }

std::string CacheStore::GetString(std::string_view key, std::string_view defaultValue) {
  return GetCacheObject<std::string>(key, std::string(defaultValue));
}

void CacheStore::SetString(std::string_view key, std::string_view value) {
  SetCacheObject<std::string>(key, std::string(value));
}

}  // namespace hw
