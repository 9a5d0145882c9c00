/*
 * Holds the numbers that tune one difficulty set, as plain data with defaults. The record is read
 * from a set's file through Fields, cloned into the live set, repaired there by Sanitize and then
 * shared with its users through GameDiffcultySetting::ConfigOf. Users of one live set therefore
 * see the same record, and a change to it reaches them all.
 */
#pragma once
// The tuning record of a difficulty set: event switches, intervals, drop and spit lists,
// entity behaviour and the plane and big-car tables. Defaults are those of a new record.
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/types/GameTypes.h"
#include "run/difficulty/BigCarConfigItem.h"
#include "run/difficulty/SpitInfo.h"

namespace hw {

// A new member needs a default here and an entry in Fields; if a bad value could break its user,
// it needs a check in Sanitize as well.
struct GameEventConfig {
  bool carEventSwitch = true;
  bool dadEventSwitch = true;
  bool planeEventSwitch = true;
  // The only one of these four switches that starts off: filling bigCarConfig does not turn it on,
  // so a set has to do that itself.
  bool bigCarEventSwitch = false;
  // GetSettingByName also hands this out beside the record, as it does with initSpeedLevel.
  float speedAdditionFactor = 0.25f;
  // Dad, car and plane events each have a base, a least and a randomMax interval. Of these nine
  // values, Sanitize checks only leastCarEventInterval.
  float baseDadEventInterval = 9;
  float baseCarEventInterval = 2;
  float basePlaneEventInterval = 10;
  float leastDadEventInterval = 4;
  // Must stay finite and above 0; Sanitize puts back 1 otherwise.
  float leastCarEventInterval = 1;
  float leastPlaneEventInterval = 15;
  float randomMaxDadEventInterval = 3;
  float randomMaxCarEventInterval = 2;
  float randomMaxPlaneEventInterval = 3;
  float fakeDropRate = 0.4f;
  float frontDropRate = 0.5f;
  // A level setting replaces this whole list when its own is not empty; the two are not merged.
  std::vector<SpitInfo> spitlist;
  std::vector<SpitInfo> dropList;
  bool dropEventSwitch = true;
  float dropProtectTime = -1;
  float predropProtectTime = -1;
  float spitProtectTime = 4.5f;
  float prespitProtectTime = 1;
  // A level setting overwrites this and initMoveDistance even when it leaves them at 0, so the
  // parent's values do not carry over to it.
  float initSpeedLevel = 0;
  float initMoveDistance = 0;
  float leftCarRate = 0.5f;
  bool enableCarTick = true;
  int forbidCarDistance = -1;
  float takeawayIdleRate = 0.2f;
  float takeawayFatherRightSafeDistance = 20;
  float takeawayFatherLeftSafeDistance = 5;
  int ghostCountMax = 4;
  int bigCarAppearTimeByRoom = 20;
  float bigCarWarnTime = 5;
  float bigCarProtectTime = 3;
  int sprintCartSpeed = 15;
  float carProtectTime = 3;
  // Two numbers each: lower and upper bound of the plane item's range.
  std::vector<float> mimiRate{0, 0};
  // With the defaults the four ranges meet end to end: 0 to 0, 0 to 0.5, 0.5 to 0.99 and 0.99 to
  // 1. Their widths of 0, 0.5, 0.49 and 0.01 add up to 1. Moving one bound alone opens a gap or an
  // overlap with its neighbour, which Sanitize does not report.
  std::vector<float> libaoRate{0, 0.5f};
  std::vector<float> sbRate{0.5f, 0.99f};
  std::vector<float> zhiTongCheRate{0.99f, 1};
  float planeYMin = -0.75f;
  float planeYMax = 0.75f;
  float planeOccurDistance = 35;
  // Empty by default, which gives each scene the fallback kind; with two rows for one scene the
  // earlier one counts.
  std::vector<BigCarConfigItem> bigCarConfig;

  // The big-car kind of a scene; ElectictTruck when the table has none.
  CarType BigCarTypeOf(SceneType scene) const;

  // Puts back the defaults of values the generator cannot work with (a car interval floor
  // of 0 or less divides by zero; a rate range needs two bounds), with one warning each
  // naming source. The number of values replaced.
  int Sanitize(std::string_view source);

  // Compares member by member, with floats exact and lists in order, so a NaN makes a record
  // unequal even to itself.
  bool operator==(const GameEventConfig&) const = default;

  // Static, so the field list can be had without a record.
  static constexpr auto Fields() {
    using C = GameEventConfig;
    // Pairs each name in the data with its member. Renaming a string changes the key that set
    // files must use, while renaming a member alone leaves the files valid.
    return std::tuple{RecordField{"carEventSwitch", &C::carEventSwitch},
                      RecordField{"dadEventSwitch", &C::dadEventSwitch},
                      RecordField{"planeEventSwitch", &C::planeEventSwitch},
                      RecordField{"bigCarEventSwitch", &C::bigCarEventSwitch},
                      RecordField{"speedAdditionFactor", &C::speedAdditionFactor},
                      RecordField{"baseDadEventInterval", &C::baseDadEventInterval},
                      RecordField{"baseCarEventInterval", &C::baseCarEventInterval},
                      RecordField{"basePlaneEventInterval", &C::basePlaneEventInterval},
                      RecordField{"leastDadEventInterval", &C::leastDadEventInterval},
                      RecordField{"leastCarEventInterval", &C::leastCarEventInterval},
                      RecordField{"leastPlaneEventInterval", &C::leastPlaneEventInterval},
                      RecordField{"randomMaxDadEventInterval", &C::randomMaxDadEventInterval},
                      RecordField{"randomMaxCarEventInterval", &C::randomMaxCarEventInterval},
                      RecordField{"randomMaxPlaneEventInterval", &C::randomMaxPlaneEventInterval},
                      RecordField{"fakeDropRate", &C::fakeDropRate},
                      RecordField{"frontDropRate", &C::frontDropRate},
                      RecordField{"spitlist", &C::spitlist},
                      RecordField{"dropList", &C::dropList},
                      RecordField{"dropEventSwitch", &C::dropEventSwitch},
                      RecordField{"dropProtectTime", &C::dropProtectTime},
                      RecordField{"predropProtectTime", &C::predropProtectTime},
                      RecordField{"spitProtectTime", &C::spitProtectTime},
                      RecordField{"prespitProtectTime", &C::prespitProtectTime},
                      RecordField{"initSpeedLevel", &C::initSpeedLevel},
                      RecordField{"initMoveDistance", &C::initMoveDistance},
                      RecordField{"leftCarRate", &C::leftCarRate},
                      RecordField{"enableCarTick", &C::enableCarTick},
                      RecordField{"forbidCarDistance", &C::forbidCarDistance},
                      RecordField{"takeawayIdleRate", &C::takeawayIdleRate},
                      RecordField{"takeawayFatherRightSafeDistance", &C::takeawayFatherRightSafeDistance},
                      RecordField{"takeawayFatherLeftSafeDistance", &C::takeawayFatherLeftSafeDistance},
                      RecordField{"ghostCountMax", &C::ghostCountMax},
                      RecordField{"bigCarAppearTimeByRoom", &C::bigCarAppearTimeByRoom},
                      RecordField{"bigCarWarnTime", &C::bigCarWarnTime},
                      RecordField{"bigCarProtectTime", &C::bigCarProtectTime},
                      RecordField{"sprintCartSpeed", &C::sprintCartSpeed},
                      RecordField{"carProtectTime", &C::carProtectTime},
                      RecordField{"mimiRate", &C::mimiRate},
                      RecordField{"libaoRate", &C::libaoRate},
                      RecordField{"sbRate", &C::sbRate},
                      RecordField{"zhiTongCheRate", &C::zhiTongCheRate},
                      RecordField{"planeYMin", &C::planeYMin},
                      RecordField{"planeYMax", &C::planeYMax},
                      RecordField{"planeOccurDistance", &C::planeOccurDistance},
                      RecordField{"bigCarConfig", &C::bigCarConfig}};
  }
};

}  // namespace hw
