/*
 * Reports the flag from the key's presence alone, whatever value it holds.
 */
#include "tutorial/effect/Guide.h"

#include "foundation/store/LocalStore.h"

namespace hw {

bool Guide::GetGuide() const { return LocalStore::HasKey(kKey); }

}  // namespace hw
