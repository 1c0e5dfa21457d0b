/*
 * Numbers the twelve lockable functions from 1 to 12 without a gap, so 0 names none of them.
 */
#pragma once

namespace Vantle {

// The functions that a function lock can hold back.
struct FunctionIdConstant {
  static constexpr int FUNCTION_ID_MEMBER_MIX = 1;
  static constexpr int FUNCTION_ID_MEMBER_AWAKE = 2;
  static constexpr int FUNCTION_ID_EQUIPMENT_LEVEL_UP = 3;
  // These three are not occupation ids: the sniper is 4 here and 2 in
  // GameConstant::OCCUPATION_ID_SNIPER, and the soldier has no entry.
  static constexpr int FUNCTION_ID_RELEASE_OCCUPATION_SNIPER = 4;
  static constexpr int FUNCTION_ID_RELEASE_OCCUPATION_ENGINEER = 5;
  static constexpr int FUNCTION_ID_RELEASE_OCCUPATION_COMMANDO = 6;
  static constexpr int FUNCTION_ID_OCCUPATION_RANK_UP = 7;
  static constexpr int FUNCTION_ID_OCCUPATION_MAXIMUMBREAK = 8;
  static constexpr int FUNCTION_ID_ELITE_MISSION = 9;
  static constexpr int FUNCTION_ID_EVENT_MISSION = 10;
  static constexpr int FUNCTION_ID_SCOUT = 11;
  static constexpr int FUNCTION_ID_ORDER = 12;
};

}  // namespace Vantle
