/*
 * Lists the mandate types as compile-time ints, with no state or methods. The hundreds digit
 * groups them by subject: 2 for areas, 3 for equipment, 4 for occupations, 5 for daily mandates, 7
 * for members. The numbers come from outside the program, so an existing one must not be changed
 * or reused without the server's records changing too.
 */
#pragma once

namespace Vantle {

// The types of mandates, as the server's records carry them.
struct OrderConstant {
  static constexpr int ORDER_TYPE_MISSION_TOTAL_CLEAR_COUNT = 100;
  static constexpr int ORDER_TYPE_AREA_CLEAR_COUNT = 200;
  static constexpr int ORDER_TYPE_AREA_TOTAL_CLEAR_COUNT = 201;
  // The order of the lines is not the order of the numbers: 302 stands before 300 and 301. Look
  // for a free number by value, not at the end of a group.
  static constexpr int ORDER_TYPE_PLAYER_EQUIPMENT_POWER_UP_TOTAL_COUNT = 302;
  static constexpr int ORDER_TYPE_PLAYER_EQUIPMENT_ACQUISITION_COUNT = 300;
  static constexpr int ORDER_TYPE_PLAYER_EQUIPMENT_ACQUISITION_TYPE_COUNT = 301;
  static constexpr int ORDER_TYPE_OCCUPATION_PLAY_COUNT = 400;
  static constexpr int ORDER_TYPE_OCCUPATION_RANK_NUMBER = 401;
  static constexpr int ORDER_TYPE_OCCUPATION_POWER_UP_TOTAL_COUNT = 402;
  static constexpr int ORDER_TYPE_OCCUPATION_LIMIT_BREAK_TOTAL_COUNT = 403;
  // Daily mandates fill 500 to 510 without a gap, so 508 / 100 = 5 marks one. Some have a lasting
  // counterpart elsewhere: occupation plays are 508 per day and 400 otherwise, and the two must
  // not be swapped.
  static constexpr int ORDER_TYPE_DAILY_ORDER_EQUIPMENT_POWER_UP = 500;
  static constexpr int ORDER_TYPE_DAILY_ORDER_OCCUPATION_POWER_UP = 501;
  static constexpr int ORDER_TYPE_DAILY_ORDER_MEMBER_POWER_UP = 502;
  static constexpr int ORDER_TYPE_DAILY_TOTAL_AREA_CLEAR = 503;
  static constexpr int ORDER_TYPE_DAILY_EVENT_AREA_CLEAR = 504;
  static constexpr int ORDER_TYPE_DAILY_ELITE_AREA_CLEAR = 505;
  static constexpr int ORDER_TYPE_DAILY_GACHA_COUNT = 506;
  static constexpr int ORDER_TYPE_DAILY_GET_MEMBER_COUNT = 507;
  static constexpr int ORDER_TYPE_DAILY_OCCUPATION_PLAY_COUNT = 508;
  static constexpr int ORDER_TYPE_DAILY_USED_GAME_MONEY = 509;
  static constexpr int ORDER_TYPE_DAILY_TIME = 510;
  static constexpr int ORDER_TYPE_PLAYER_LEVEL_NUMBER = 600;
  static constexpr int ORDER_TYPE_FRIEND_TOTAL_COUNT = 601;
  static constexpr int ORDER_TYPE_EDIT_MY_PROFILE = 602;
  static constexpr int ORDER_TYPE_MEMBER_TOTAL_COUNT = 700;
  static constexpr int ORDER_TYPE_MEMBER_POWER_UP_TOTAL_COUNT = 701;
  static constexpr int ORDER_TYPE_MEMBER_EVOLVE_TOTAL_COUNT = 702;
  static constexpr int ORDER_TYPE_MEMBER_LEVEL_NUMBER = 703;
  static constexpr int ORDER_TYPE_MEMBER_LIMIT_BREAK_TOTAL_COUNT = 704;
  static constexpr int ORDER_TYPE_TARGET_TUTORIAL_CLEAR = 900;
  static constexpr int ORDER_TYPE_TWITTER = 901;
  static constexpr int ORDER_TYPE_REVIEW = 902;
  static constexpr int ORDER_TYPE_QUESTIONNAIRE = 903;
  static constexpr int ORDER_TYPE_LOGIN_TOTAL_COUNT = 904;
};

}  // namespace Vantle
