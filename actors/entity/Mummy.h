#pragma once
// The mummy: waits hidden (only a bomb takes it) until the father comes within its jump-out
// distance, then jumps out and walks and stands as its clip says. Its frame step replaces the
// base step, so it stays until its level unloads unless it is hit.
#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class Mummy;
class SpriteRenderer;

enum class MummyMoveEnum { Walk = 0, Stop = 1 };

class MummyAnimatorState : public KindAnimator {
 public:
  Handle<Mummy> mummy;
  void Jump() { SetTrigger("Jump"); }
  void Hit() { SetTrigger("Hit"); }

 protected:
  void Awake() override;
};

class Mummy : public CommonCar {
 public:
  static constexpr const char* kJumpSound = "PLAY_MUMMY_JUMP";
  Handle<MummyAnimatorState> mummyAnimator;
  Handle<SpriteRenderer> meshRenderer;
  bool canDestory = false;
  DirectEnum targetMoveDirect = DirectEnum::Left;
  float jumpOutDisFromDadFront = 15;
  float jumpOutDisFromDadBack = 11;
  MummyMoveEnum mummyMoveEnum = MummyMoveEnum::Stop;

  // Public for scripted scenes.
  void walk() { mummyMoveEnum = MummyMoveEnum::Walk; }
  void setMummyMoveEnum(MummyMoveEnum value) { mummyMoveEnum = value; }
  // The clip's fall frame: drawn among the blocks from now on.
  void Fall();

  static void Register();

 protected:
  void Start() override;
  void Update() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;

 private:
  void JumpOut();
};

}  // namespace hw
