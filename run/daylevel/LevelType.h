#pragma once
// Kinds of day: Level days open in order of progress, the others by their unlock day.
namespace hw {

enum class LevelType { Level = 0, Endless = 1, Halloween = 2 };

}  // namespace hw
