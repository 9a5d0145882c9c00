#pragma once
// Where a coin bonus came from; the numbers reach the analytics service.
namespace hw {

enum class BonusChannelEnum { CompleteLevel = 2, LookTV = 3, Achievement = 4, Directory = 5 };

}  // namespace hw
