#include "foundation/resource/ResourceMgr.h"

#include "engine/core/Engine.h"

namespace hw {

Resources& ResourceMgr::resources() {
  if (resources_) return *resources_;
  resources_ = engine().GetService<Resources>();
  if (!resources_) {
    ownResources_ = std::make_unique<Resources>(engine().assetsDir());
    resources_ = ownResources_.get();
  }
  // Early in the frame, so a load asked for in one frame is done in the next.
  pollSystem_ = engine().AddSystem(
      Phase::Input, [this] { resources_->Poll(); }, -10);
  return *resources_;
}

std::shared_ptr<TextLoadRequest> ResourceMgr::StartLoad(std::string_view path) {
  return resources().LoadTextAsync(path);
}

int ResourceMgr::LoadAsyncCBRaw(std::string_view path, RawCallback loadCallback) {
  int handle = sn++;
  std::shared_ptr<TextLoadRequest> request = StartLoad(path);
  if (loadCallback) StartCoroutine(CallBackWhenDone(handle, std::move(request), std::move(loadCallback)));
  return handle;
}

Routine ResourceMgr::CallBackWhenDone(int handle, std::shared_ptr<TextLoadRequest> request, RawCallback loadCallback) {
  co_await NextFrame();
  // The frame keeps the request alive. GCC 12 destroys temporaries of a co_await
  // expression twice, so nothing owning goes into one.
  co_await ResourceRequest<TextAsset>::Until(request.get());
  if (cancelSet.erase(handle) > 0) co_return;
  loadCallback(*request);
}

}  // namespace hw
