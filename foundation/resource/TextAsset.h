#pragma once
// Assets the resource folder can hand out. Every asset is a file under assets/; the type
// asked for decides how it is read and whether the file is of that type.
#include <string>

namespace hw {

// Any readable file, as text.
struct TextAsset {
  std::string name;  // the path it was loaded from
  std::string text;
};

// A template document under prefabs/ ("prefabs/rooms/NightSceneRoom1.json"), ready for
// engine.Instantiate(prefabName).
struct PrefabAsset {
  std::string prefabName;  // "rooms/NightSceneRoom1"
};

}  // namespace hw
