#pragma once
// The release stage of a build; the settings screen names every stage but GA.
namespace hw {

enum class BuildTypeEnum { Alpha = 0, Beta = 1, GA = 2 };

}  // namespace hw
