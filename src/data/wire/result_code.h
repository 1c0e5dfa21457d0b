// Outcomes of a request. The client itself produces 1, 21, 22 and 200; the rest come from the server.
#pragma once

namespace Vantle {

struct ResultCode {
  static constexpr int SUCCESS = 0;
  static constexpr int FAILED = 1;
  static constexpr int USER_EXIST = 4;
  static constexpr int INVALID_KEY = 5;
  static constexpr int VERSION_DIFFERENCE_FORCE_UPDATE = 6;
  static constexpr int MAINTENANCE = 8;
  static constexpr int CHARGE_MONEY_LACK = 9;
  static constexpr int GAME_MONEY_LACK = 10;
  static constexpr int GACHA_POINT_LACK = 11;
  static constexpr int SESSION_EXPIRATION = 12;
  static constexpr int SESSION_INVALID = 13;
  static constexpr int ILLEGAL_REQUEST_PARAMETER = 14;
  static constexpr int STAMINA_RECOVER_NOT_REQUIRED = 16;
  static constexpr int TUTORIAL_ALREADY_COMPLETE = 17;
  static constexpr int TUTORIAL_SAVE_EXIST = 18;
  static constexpr int INCORRECT_SIGNATURE = 19;
  static constexpr int STAMINA_LACK = 20;
  static constexpr int CONNECTION_ERROR = 21;
  static constexpr int JSON_PARSE_ERROR = 22;
  static constexpr int FRIEND_REQUEST_ALEADY_FRIEND = 23;
  static constexpr int FRIEND_SEARCH_MISSING = 24;
  static constexpr int FRIEND_REQUEST_MISSING = 25;
  static constexpr int FRIEND_REQUEST_LIMITED = 26;
  static constexpr int FRIEND_TARGET_REQUEST_LIMITED = 27;
  static constexpr int NAME_IS_NG_WORD = 28;
  static constexpr int COMMENT_IS_NG_WORD = 29;
  static constexpr int REQUIRED_MISSION_KEY_IS_MISSING = 30;
  static constexpr int BACKUPKEY_AUTH_FAILED = 33;
  static constexpr int EVENT_AREA_EXPIRED = 34;
  static constexpr int EVENT_MISSION_CHALLENGE_LIMIT_OVER = 35;
  static constexpr int GACHA_EXPIRED = 36;
  static constexpr int PRESENT_EXPIRED = 37;
  static constexpr int ORDER_EXPIRED = 38;
  static constexpr int MAX_AMOUNT = 39;
  static constexpr int GAME_MONEY_MAX_AMOUNT = 40;
  static constexpr int CHARGE_MONEY_MAX_AMOUNT = 41;
  static constexpr int GACHA_POINT_MAX_AMOUNT = 42;
  static constexpr int CHARACTER_BOX_MAX_AMOUNT = 43;
  static constexpr int EQUIPMENT_BOX_MAX_AMOUNT = 44;
  // A copy of a request that the server applied, whose reply it no longer keeps: it is not applied again.
  static constexpr int REQUEST_ALREADY_APPLIED = 45;
  // A request older than the server's memory of what it applied: it may be a copy, so it is not applied.
  static constexpr int REQUEST_TOO_OLD = 46;
  static constexpr int REQUEST_CLIENT_TIME_OUT = 200;
  static constexpr int REQUEST_SERVER_TIME_OUT = 201;
};

}  // namespace Vantle
