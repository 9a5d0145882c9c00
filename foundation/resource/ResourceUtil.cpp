/*
 * Holds the one manager handle behind the facade and resolves it afresh on every call, so nothing
 * here keeps a manager pointer between calls.
 */
#include "foundation/resource/ResourceUtil.h"

namespace hw {
namespace {

Handle<IResourceMgr>& Slot() {
  static Handle<IResourceMgr> mgr;
  return mgr;
}

}  // namespace

void ResourceUtil::Init(Handle<IResourceMgr> mgr) { Slot() = std::move(mgr); }

IResourceMgr* ResourceUtil::Current() { return Slot().Get(); }

void ResourceUtil::WarnNotInit() { log::Warn("[ResourceUtil].LoadAsync: not init."); }

// Without a manager this does nothing and, unlike the load calls, logs no warning.
void ResourceUtil::CancelLoadAsyncCB(int handle) {
  if (IResourceMgr* mgr = Current()) mgr->CancelLoadAsyncCB(handle);
}

}  // namespace hw
