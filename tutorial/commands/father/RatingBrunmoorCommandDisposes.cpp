/*
 * Two handlers pass one number through a shared CacheStore key: the first stores it and is
 * complete at once, the second reads it back through Rating and holds complete_ false until the
 * speech box is clicked. The second can run without the first, since Rating then falls back to the
 * live count.
 */
#include "tutorial/commands/father/RatingBrunmoorCommandDisposes.h"

#include "engine/core/Log.h"
#include "foundation/store/CacheStore.h"
#include "run/stats/GameDataMgr.h"
#include "tutorial/dialog/NPCDialog.h"

namespace hw {

int StartRatingBrunmoorCommandDispose::Rating(const GameDataMgr* dataMgr) {
  if (CacheStore::HasKey(kPerfectSupportCountKey)) return CacheStore::GetInt(kPerfectSupportCountKey, 0);
  return dataMgr ? dataMgr->perfectSupportCount() : 0;
}

void StartRatingBrunmoorCommandDispose::Excute(const ICommand&) {
  complete_ = true;
  const GameDataMgr* data = lookup_.Get<GameDataMgr>();
  CacheStore::SetInt(kPerfectSupportCountKey, data ? data->perfectSupportCount() : 0);
}

void EndRatingBrunmoorCommandDispose::Excute(const ICommand& command) {
  clicked_.Disconnect();
  complete_ = false;
  const auto& rating = RecordOf<EndRatingBrunmoorCommand>(command).rating;
  NPCDialog* box = lookup_.Get<NPCDialog>();
  if (!rating || rating->empty() || !box) {
    // Nothing to say, or nobody to say it: the list goes on rather than wait for ever.
    log::Warn(!box ? "[CommandDispose] [EndRatingBrunmoor]: not find NPCDialog"
                   : "[CommandDispose] [EndRatingBrunmoor]: rating is empty");
    complete_ = true;
    return;
  }
  const int n = StartRatingBrunmoorCommandDispose::Rating(lookup_.Get<GameDataMgr>());
  // The count is used as an index: with three lines, counts 0, 1 and 2 pick their own line, while
  // 3 or more, or a negative count, gets the first.
  const NPCSayCommand& entry =
      n >= 0 && static_cast<std::size_t>(n) < rating->size() ? (*rating)[static_cast<std::size_t>(n)] : rating->front();
  clicked_ = box->onClickEvent.Subscribe([this] {
    clicked_.Disconnect();
    complete_ = true;
  });
  box->Say(Text(entry.dialog), entry.timeLimit, !entry.auto_, entry.autoClickDelay, -1, true);
}

}  // namespace hw
