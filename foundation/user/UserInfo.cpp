/*
 * Reads the player's id and creation day from the local store and, when either is absent or
 * unreadable, makes a value, stores it and returns it. The getters are const yet may write to the
 * store, so the first call settles what later calls read back.
 */
#include "foundation/user/UserInfo.h"

#include <cstdio>
#include <limits>
#include <random>

#include "engine/core/Log.h"
#include "foundation/store/LocalStore.h"
#include "foundation/util/DateUtil.h"

namespace hw {

std::string UserInfo::userId() const {
  std::shared_ptr<PreferenceStore> store = LocalStore::Store();
  if (std::optional<std::string> id = store->FindString(USER_ID_STORE_KEY); id && !id->empty()) return *id;
  if (store->HasKey(USER_ID_STORE_KEY)) {
    // Another kind or an empty text: keep what was there aside and start a new identity.
    store->Quarantine(USER_ID_STORE_KEY, store->FindString(USER_ID_STORE_KEY).value_or(""));
    log::Warn("[UserInfo].[userId]: the stored ", USER_ID_STORE_KEY, " cannot be read; a new id is stored");
  }
  std::string made = NewGuid();
  LocalStore::SetString(USER_ID_STORE_KEY, made);
  return made;
}

std::int64_t UserInfo::createdTimestamp() const {
  std::int64_t today = DateUtil::GetCurDayZoneTimestamp();
  // The lowest 64-bit value stands for absent, so a stored 0 or a negative stamp still counts as
  // stored.
  constexpr std::int64_t kUnread = std::numeric_limits<std::int64_t>::min();
  // An unreadable text is kept aside by GetLong and reads as absent.
  std::int64_t stored = LocalStore::GetLong(CREATED_TIMESTAMP_KEY, kUnread);
  if (stored != kUnread) return stored;
  LocalStore::SetLong(CREATED_TIMESTAMP_KEY, today);
  return today;
}

std::string UserInfo::NewGuid() {
  std::random_device source;
  unsigned char bytes[16];
  for (int i = 0; i < 16; i += 4) {
    std::uint32_t word = source();
    for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
  }
  // The masks keep the random low bits and set the fixed ones: 0xAB in byte 6 becomes 0x4B, and
  // 0xFF in byte 8 becomes 0xBF.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  // 32 digits, 4 hyphens and the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

}  // namespace hw
