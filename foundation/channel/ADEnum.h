#pragma once
// The ad-server kind a build uses; any kind but None selects the channel's ad server.
namespace hw {

enum class ADEnum { None = 0, AdNetA = 1, AdNetB = 2 };

}  // namespace hw
