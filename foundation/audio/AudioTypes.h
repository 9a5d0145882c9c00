#pragma once
// Registers the sound components for scene documents.
namespace hw {

class AudioTypes {
 public:
  static void Register();
};

}  // namespace hw
