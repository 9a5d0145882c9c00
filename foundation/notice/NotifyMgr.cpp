/*
 * The flag is presence alone: hasNewMail never looks at the 1 that readMail stores.
 */
#include "foundation/notice/NotifyMgr.h"

#include "foundation/store/LocalStore.h"

namespace hw {

bool NotifyMgr::hasNewMail() { return !LocalStore::HasKey(NotifyHalloween); }

void NotifyMgr::readMail() { LocalStore::SetInt(NotifyHalloween, 1); }

}  // namespace hw
