#include "foundation/boot/GameUpgrade.h"

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"

namespace hw {

GameUpgrade::GameUpgrade(PreferenceStore& store) {
  // A save that could not be read was moved aside by the store and this one started fresh:
  // the old file stays untouched for recovery, and there is nothing here to empty.
  if (store.WasReset()) {
    store.SetInt(kVersionKey, kCurrentVersion);
    return;
  }
  PrefIntRead version = store.ReadInt(kVersionKey);
  if (version.status == PrefRead::Failed) {
    // Emptying a save we could not read would lose it for nothing; try again next start.
    log::Warn("[GameUpgrade]: could not read the save's version; the version check is skipped");
    return;
  }
  if (version.value == kCurrentVersion) return;
  log::Info("[GameUpgrade]: the save is not of version ", kCurrentVersion, "; starting a fresh one");
  // One scope, so a crash leaves the old save or the stamped empty one, never a wiped
  // save without its stamp.
  PreferenceStore::Transaction scope(store);
  store.DeleteAll();
  store.SetInt(kVersionKey, kCurrentVersion);
  wiped_ = true;
}

}  // namespace hw
