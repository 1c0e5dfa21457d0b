/*
 * Gathers ids, limits and rates as compile-time values, and declares three credential strings that
 * are fetched by a call. The ids are plain ints, so the compiler accepts an id of one group where
 * another is meant: 1 is a spade, Android and a soldier alike. Each group is numbered on its own,
 * some from 0, some from 1 and some with gaps, so pick a value by its name and don't compute it.
 * The constexpr values are compiled into the code that uses them, so a change takes effect once
 * those files are rebuilt.
 */
#pragma once

#include <string>

namespace Vantle {

// The ids that the server's records carry, and the limits that the client checks or shows.
struct GameConstant {
  // Attributes.
  static constexpr int ATTRIBUTE_ID_UNDECIDED = 9999;
  // The ids run spade, heart, clubs, diamond, while the list from AllAttribute::Get() starts with
  // the diamond and ends with the spade. An index into that list is therefore no id: the diamond
  // is index 0 there and 4 here, and the spade is index 3 there and 1 here.
  static constexpr int ATTRIBUTE_ID_SPADE = 1;
  static constexpr int ATTRIBUTE_ID_HEART = 2;
  static constexpr int ATTRIBUTE_ID_CLUBS = 3;
  static constexpr int ATTRIBUTE_ID_DIAMOND = 4;
  // Lies outside 1 to 4, as ATTRIBUTE_ID_UNDECIDED does, so code that indexes an array by
  // attribute id has to sort out both values first.
  static constexpr int ATTRIBUTE_ID_NON_ATTRIBUTE = 100;

  // The client as the server sees it. The three secrets are settings, so they are read at run time.
  static std::string APP_ID();
  // Returned by value. A pointer taken with c_str() from the returned temporary is dead at the end
  // of that statement, so keep the string itself for as long as its text is in use.
  static std::string AUTH_SECRET_KEY();
  static std::string AUTH_TOKEN();
  static constexpr const char* AUTH_SIGNATURE_METHOD = "HMAC-SHA1";
  static constexpr const char* AUTH_VERSION = "1.0";
  // Compared as text, versions sort character by character, which puts 1.10.0 before 1.3.0, so an
  // ordering needs the three numbers taken apart. Using == on this pointer compares addresses, not
  // characters.
  static constexpr const char* CLIENT_BUILD_VERSION = "1.3.0";
  static constexpr int OS_TYPE_ANDROID = 1;
  static constexpr int OS_TYPE_IOS = 2;
  static constexpr int LOG_USER_MAIL_STATUS_UNKNOWN = 999;
  static constexpr int PAYMENT_STATUS_UNKNOWN = 999;
  static constexpr bool IS_ENCRYPT = false;

  // Items, their categories and how many of each can be held.
  static constexpr int ITEM_ID_CHARGE_MONEY = 1;
  // Item ids and category ids are two series that meet in places: 2 is game money in both and 999
  // is virtual money in both. The categories go on from 8 to 18, where no item id is named, so an
  // item id can't simply be passed on as its category.
  static constexpr int ITEM_ID_GAME_MONEY = 2;
  static constexpr int ITEM_ID_GACHA_POINT = 3;
  static constexpr int ITEM_ID_CHARACTER_BOX_EXTENSION = 4;
  static constexpr int ITEM_ID_EQUIPMENT_BOX_EXTENSION = 5;
  static constexpr int ITEM_ID_STAMINA_FULL_RECOVER = 6;
  static constexpr int ITEM_ID_CONTINUE = 7;
  static constexpr int ITEM_ID_VIRTUAL_MONEY = 999;
  static constexpr int ITEM_CATEGORY_ID_CHARGE_MONEY = 1;
  // A _MAX_AMOUNT belongs to the category id just above it. The continue, character and blueprint
  // categories have none, so a lookup of the limit by category must cope with finding nothing.
  static constexpr int ITEM_CATEGORY_ID_CHARGE_MONEY_MAX_AMOUNT = 9999999;
  static constexpr int ITEM_CATEGORY_ID_GAME_MONEY = 2;
  static constexpr int ITEM_CATEGORY_ID_GAME_MONEY_MAX_AMOUNT = 9999999;
  static constexpr int ITEM_CATEGORY_ID_GACHA_POINT = 3;
  static constexpr int ITEM_CATEGORY_ID_GACHA_POINT_MAX_AMOUNT = 999999;
  static constexpr int ITEM_CATEGORY_ID_MEMBER_EXTENSION = 4;
  static constexpr int ITEM_CATEGORY_ID_MEMBER_EXTENSION_MAX_AMOUNT = 500;
  static constexpr int ITEM_CATEGORY_ID_AUTOMATA_ITEM_EXTENSION = 5;
  static constexpr int ITEM_CATEGORY_ID_AUTOMATA_ITEM_EXTENSION_MAX_AMOUNT = 500;
  static constexpr int ITEM_CATEGORY_ID_MAX_STAMINA = 6;
  static constexpr int ITEM_CATEGORY_ID_MAX_STAMINA_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_CONTINUE = 7;
  static constexpr int ITEM_CATEGORY_ID_CHARACTER = 8;
  static constexpr int ITEM_CATEGORY_ID_PLAYER_EQUIPMENT = 9;
  static constexpr int ITEM_CATEGORY_ID_PLAYER_EQUIPMENT_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_PLAYER_EQUIPMENT_PARTS = 10;
  static constexpr int ITEM_CATEGORY_ID_PLAYER_EQUIPMENT_PARTS_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_PLAYER_EQUIPMENT_BLUEPRINT = 11;
  static constexpr int ITEM_CATEGORY_ID_OCCUPATION_ITEM = 12;
  static constexpr int ITEM_CATEGORY_ID_OCCUPATION_ITEM_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_CHARACTER_LIMIT_RELEASE_ITEM = 13;
  static constexpr int ITEM_CATEGORY_ID_CHARACTER_LIMIT_RELEASE_ITEM_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_STAMINA_RECOVER_ITEM = 14;
  static constexpr int ITEM_CATEGORY_ID_STAMINA_RECOVER_ITEM_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_SALE_ITEM = 15;
  static constexpr int ITEM_CATEGORY_ID_SALE_ITEM_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_PLAYER_EQUIPMENT_MIXED_ITEM = 16;
  static constexpr int ITEM_CATEGORY_ID_PLAYER_EQUIPMENT_MIXED_ITEM_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_OCCUPATION_LIMIT_RELEASE_ITEM = 17;
  static constexpr int ITEM_CATEGORY_ID_OCCUPATION_LIMIT_RELEASE_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_MISSION_KEY = 18;
  static constexpr int ITEM_CATEGORY_ID_MISSION_KEY_MAX_AMOUNT = 999;
  static constexpr int ITEM_CATEGORY_ID_VIRTUAL_MONEY = 999;
  static constexpr int ITEM_CATEGORY_ID_VIRTUAL_MONEY_MAX_AMOUNT = 9999999;

  static constexpr int CHARACTER_CATEGORY_ID_NORMAL = 1;
  static constexpr int CHARACTER_CATEGORY_ID_MIX_MATERIAL = 2;
  static constexpr int CHARACTER_CATEGORY_ID_EVOLUTION_MATERIAL = 3;
  // 180 seconds are three minutes, which makes 20 intervals in an hour.
  static constexpr int STAMINA_RECOVERY_INTERVAL_SECOND = 180;

  // Missions and areas.
  static constexpr int MISSION_GROUP_TYPE_ID_NORMAL = 1;
  static constexpr int MISSION_GROUP_TYPE_ID_EVENT = 2;
  static constexpr int MISSION_GROUP_TYPE_ID_ELITE = 3;
  // The jump from 3 to 9 means that the group types can't be walked as a range, and an array
  // indexed by them would need ten places for four types.
  static constexpr int MISSION_GROUP_TYPE_ID_TUTORIAL = 9;
  // The states rise from 0 to 3, and the mission statuses below use the same numbers. Zero is a
  // real state, NEW, so a status that was left at zero can't be told apart from a new area.
  static constexpr int USER_AREA_STATUS_NEW = 0;
  static constexpr int USER_AREA_STATUS_ACTIVE = 1;
  static constexpr int USER_AREA_STATUS_CLEAR = 2;
  static constexpr int USER_AREA_STATUS_COMPLETE = 3;
  static constexpr int USER_MISSION_STATUS_NEW = 0;
  static constexpr int USER_MISSION_STATUS_ACTIVE = 1;
  static constexpr int USER_MISSION_STATUS_CLEAR = 2;
  static constexpr int USER_MISSION_STATUS_COMPLETE = 3;

  // Friends and support players.
  static constexpr int USER_FRIEND_STATUS_FRIEND = 1;
  static constexpr int USER_FRIEND_STATUS_PROPOSE = 2;
  static constexpr int USER_FRIEND_STATUS_ACCEPT = 3;
  static constexpr int USER_FRIEND_STATUS_GUEST = 4;
  static constexpr int USER_FRIEND_STATUS_DUMMY = 5;
  static constexpr int USER_FRIEND_STATUS_STORY_SUPPORT = 6;
  static constexpr int FRIEND_SEARCH_LAST_PLAYED = 24;
  // 86400 is 24 × 3600, a full day of elapsed time. That differs from the login day, which turns
  // over at LOGIN_BONUS_RESET_TIME: 14400 is 4 × 3600, so 04:00.
  static constexpr int SUPPORT_LIST_TARGET_SECOND = 86400;
  static constexpr int SUPPORT_LIST_OTHER_MAX_LIMIT = 12;

  static constexpr int GIMMICK_SETTING_ID_FLOOR = 1;
  static constexpr int GIMMICK_SETTING_ID_WALL = 2;

  static constexpr int USER_MAX_LEVEL = 60;
  static constexpr int MAX_SKILL_LEVEL = 10;
  // Eight nines, where ITEM_CATEGORY_ID_GAME_MONEY_MAX_AMOUNT has seven, so the two can't stand in
  // for each other. Two such sums add up to 199999998 and fit a 32-bit int, but 22 times this
  // value is 2199999978 and does not, so widen the type before multiplying.
  static constexpr int USER_MAX_MONEY = 99999999;

  // Mandates.
  static constexpr int ORDER_STATUS_INPROGRESS = 1;
  static constexpr int ORDER_STATUS_ACHIEVEMENT = 2;
  static constexpr int ORDER_STATUS_RECEIVED = 3;
  // Negative, unlike the other ids in this struct, so it can't collide with a positive id and must
  // not be used as an index.
  static constexpr int ORDER_ID_DAILY_TIME = -1;

  static constexpr int PRIORITY_TARGET_TYPE_ID_PLAYER = 1;
  static constexpr int PRIORITY_TARGET_TYPE_ID_NPC = 2;
  static constexpr int PRIORITY_TARGET_TYPE_ID_ENEMY = 3;
  static constexpr int PRIORITY_TARGET_TYPE_ID_GIMMICK = 4;

  static constexpr int OCCUPATION_ID_SOLDIER = 1;
  static constexpr int OCCUPATION_ID_SNIPER = 2;
  static constexpr int OCCUPATION_ID_ENGINEER = 3;
  static constexpr int OCCUPATION_ID_COMMAND = 4;

  // Scouting.
  static constexpr int GACHA_CATEGORY_ID_NORMAL = 1;
  static constexpr int GACHA_CATEGORY_ID_DAILY = 2;
  static constexpr int GACHA_CATEGORY_ID_ONLY_ONE_TIME = 3;
  // Category, group category and group id are three series that each count from 1 to 3. Charge
  // money is 2 as a group category and as a group id, while a plain category of 2 means daily, so
  // a variable should say which series it holds.
  static constexpr int GACHA_GROUP_CATEGORY_ID_GACHA_POINT = 1;
  static constexpr int GACHA_GROUP_CATEGORY_ID_CHARGE_MONEY = 2;
  static constexpr int GACHA_GROUP_CATEGORY_ID_11_CONTINUE_CHARGE_MONEY = 3;
  static constexpr int GACHA_GROUP_ID_NORMAL = 1;
  static constexpr int GACHA_GROUP_ID_CHARGE_MONEY = 2;
  static constexpr int GACHA_GROUP_ID_11_CONTINUE_CHARGE_MONEY = 3;

  // Seconds after midnight at which a new login day begins.
  static constexpr int LOGIN_BONUS_RESET_TIME = 14400;

  // Free comes first in the list but has the higher number; the order of the lines says nothing
  // about the values.
  static constexpr int SETTLEMENT_TYPE_FREE = 2;
  static constexpr int SETTLEMENT_TYPE_BUY = 1;

  static constexpr int FRIEND_SEARCH_TYPE_ID_RANDOM = 1;
  static constexpr int FRIEND_SEARCH_TYPE_ID_SEARCH_USER_ID = 2;
  static constexpr int FRIEND_MAX_RANDOM_SEARCH_COUNT = 12;

  static constexpr int MAX_SALE_SET_CHARACTER_COUNT = 20;
  static constexpr int MAX_MIX_MATERIAL_CHARACTER_COUNT = 10;

  // The present box.
  static constexpr int USER_MAIL_MAX_COUNT = 20;
  static constexpr int SEND_USER_TYPE_ID_ADMIN = 1;
  static constexpr int SEND_USER_TYPE_ID_APPLICATION = 2;
  static constexpr int SEND_USER_TYPE_ID_FRIEND = 3;
  static constexpr int SEND_USER_TYPE_ID_OTHER = 4;
  static constexpr int USER_MAIL_READ_TYPE_ID_NORMAL = 1;
  static constexpr int USER_MAIL_READ_TYPE_ID_EXPIRED = 2;
  static constexpr int USER_MAIL_RECEIVED_TYPE_ID_ROW = 1;
  static constexpr int USER_MAIL_RECEIVED_TYPE_ID_LIST = 2;

  static constexpr int MIXED_RESLUT_TYPE_ID_NORMAL = 1;
  static constexpr int MIXED_RESLUT_TYPE_ID_SUPER = 2;
  static constexpr int MIXED_RESLUT_TYPE_ID_ULTRA = 3;

  static constexpr int MAX_CHARACTER_BOX = 250;
  static constexpr int MAX_PLAYER_EQUIPMENT_BOX = 250;

  // Missions and areas start at the same numbers, 1 for normal and 20001 for elite, so a bare id
  // doesn't tell whether it means a mission or an area. The normal series has room for 20000 ids,
  // 1 to 20000, before it would run into the elite one.
  static constexpr int FIRST_NORMAL_MISSION_ID = 1;
  static constexpr int FIRST_ELITE_MISSION_ID = 20001;
  static constexpr int FIRST_NORMAL_AREA_ID = 1;
  static constexpr int FIRST_ELITE_AREA_ID = 20001;

  static constexpr int EVENT_MISSION_TYPE_MATERIAL = 1;
  static constexpr int EVENT_MISSION_TYPE_TRAINING = 2;
  static constexpr int EVENT_MISSION_TYPE_AWAKE = 3;
  static constexpr int EVENT_MISSION_TYPE_GAMEMONEY = 4;
  static constexpr int EVENT_MISSION_TYPE_SOUL = 5;
  static constexpr int EVENT_MISSION_TYPE_EVENT = 6;

  // Training.
  static constexpr int TRAINING_COST_CORRECTION_VALUE_RARITY1 = 0;
  // All six corrections are 0. Added to a cost they change nothing, but used as a factor they
  // would wipe it out, so check how the value is applied before changing one.
  static constexpr int TRAINING_COST_CORRECTION_VALUE_RARITY2 = 0;
  static constexpr int TRAINING_COST_CORRECTION_VALUE_RARITY3 = 0;
  static constexpr int TRAINING_COST_CORRECTION_VALUE_RARITY4 = 0;
  static constexpr int TRAINING_COST_CORRECTION_VALUE_RARITY5 = 0;
  static constexpr int TRAINING_COST_CORRECTION_VALUE_RARITY6 = 0;
  // The three rates pair up by name with the MIXED_RESLUT_TYPE ids 1, 2 and 3. No table here joins
  // them, so a new result type needs an entry in both places. Multiplied together, the ultra rate
  // and the matching attribute rate make 2.0 × 1.5 = 3.0.
  static constexpr float CHARACTER_MIXED_RATE_NORMAL = 1.0f;
  static constexpr float CHARACTER_MIXED_RATE_SUPER = 1.5f;
  static constexpr float CHARACTER_MIXED_RATE_ULTRA = 2.0f;
  static constexpr float CHARACTER_MIXED_ATTRIBUTE_RATE_MATCH = 1.5f;
  static constexpr float CHARACTER_MIXED_ATTRIBUTE_RATE_NOMATCH = 1.0f;

  static constexpr int GACHA_PAGE_BUTTON_ID_LEFT = 1;
  static constexpr int GACHA_PAGE_BUTTON_ID_CENTER = 2;
  static constexpr int GACHA_PAGE_BUTTON_ID_RIGHT = 3;

  static constexpr int SHOP_ID_ACTION_POINT_RECOVERY = 1;
  static constexpr int SHOP_ID_MEMBER_LIMIT_EXPAND = 2;
  static constexpr int SHOP_ID_ITEM_LIMIT_EXPAND = 3;
  static constexpr int SHOP_ID_MISSION_CONTINUE = 4;
  static constexpr int USER_STAMINA_MAX_COUNT = 999;

  // The tabs of the item box.
  static constexpr int ITEM_TYPE_ID_USE_ITEM = 1;
  static constexpr int ITEM_TYPE_ID_PLAYER_EQUIPMENT_PARTS = 2;
  static constexpr int ITEM_TYPE_ID_OCCUPATION_ITEM = 3;
  static constexpr int ITEM_TYPE_ID_CHARACTER_LIMIT_RELEASE_ITEM = 4;
  static constexpr int ITEM_TYPE_ID_NOT_ITEM_BOX = 999;

  // Area evaluations.
  static constexpr int AREA_EVALUATION_STATUS_PROCESSING = 1;
  static constexpr int AREA_EVALUATION_STATUS_ACHIEVE = 2;
  static constexpr int MISSION_EVALUATION_TYPE_ID_GUARD = 1;
  static constexpr int MISSION_EVALUATION_TYPE_ID_HITPOINT_PERCENTAGE = 2;
  static constexpr int MISSION_EVALUATION_TYPE_ID_WAVE_TURN_COUNT = 3;
  static constexpr int MISSION_EVALUATION_TYPE_ID_BLOCK_CONNECTED_COUNT = 4;

  static constexpr int WAVE_TYPE_ID_NOMAL = 1;
  static constexpr int WAVE_TYPE_ID_EMERGENCY = 2;

  // Login bonuses.
  static constexpr int BONUS_STATUS_ACHIEVE = 1;
  static constexpr int BONUS_STATUS_RECEIVED = 2;
  static constexpr int LOGIN_BONUS_TYPE_ID_NORMAL = 1;
  static constexpr int LOGIN_BONUS_TYPE_ID_EVENT = 2;

  static constexpr int RARITY_ID_ONE = 1;
  static constexpr int RARITY_ID_TWO = 2;
  static constexpr int RARITY_ID_THREE = 3;
  static constexpr int RARITY_ID_FOUR = 4;
  static constexpr int RARITY_ID_FIVE = 5;
  static constexpr int RARITY_ID_SIX = 6;

  static constexpr int GACHA_PAGE_GROUP_ID_NOMAL = 1;
  static constexpr int GACHA_PAGE_GROUP_ID_CHARGE_MONEY = 2;

  // What a character message is said for.
  static constexpr int MESSAGE_CATEGORY_ID_DAILY = 1;
  static constexpr int MESSAGE_CATEGORY_ID_RANDOM = 2;
  static constexpr int MESSAGE_CATEGORY_ID_NAVIGATION = 3;
  static constexpr int MESSAGE_CATEGORY_ID_SCOUT_FIRST_MESSAGE = 4;
  static constexpr int MESSAGE_CATEGORY_ID_LOGIN = 5;
  static constexpr int MESSAGE_CATEGORY_ID_CONTINUE_CONFIRMATION = 6;
  static constexpr int MESSAGE_CATEGORY_ID_CONTINUE_DECISION = 7;

  // The tutorial.
  static constexpr int USER_TUTORIAL_STATUS_ACTIVE = 1;
  static constexpr int USER_TUTORIAL_STATUS_STARTED = 2;
  static constexpr int MASTER_TUTORIAL_ID_EDIT_NAME_AND_FIRST = 1;
  static constexpr int MASTER_TUTORIAL_ID_PLAY_INGAME = 2;
  static constexpr int MASTER_TUTORIAL_ID_CREATE_EQUIPMENT = 3;
  static constexpr int MASTER_TUTORIAL_ID_EDIT_PARTY = 4;
  static constexpr int MASTER_TUTORIAL_ID_CHARACTER_SELECT = 5;

  // Points are given for four of the six friend statuses. PROPOSE and ACCEPT have none, so a
  // lookup by status must handle them. A friend is worth 10, twice as much as a guest, a dummy or
  // a story support.
  static constexpr int SUPPORT_GIVING_FRIEND_POINT_GUEST = 5;
  static constexpr int SUPPORT_GIVING_FRIEND_POINT_FRIEND = 10;
  static constexpr int SUPPORT_GIVING_FRIEND_POINT_DUMMY = 5;
  static constexpr int SUPPORT_GIVING_FRIEND_POINT_STORY_SUPPORT = 5;

  // The two drop scales don't line up, because characters have black below bronze and items don't.
  // Silver is 3 for a character and 2 for an item, so a colour can't be picked without knowing
  // which kind dropped.
  static constexpr int DROP_CHARACTER_RARITY_ID_BLACK = 1;
  static constexpr int DROP_CHARACTER_RARITY_ID_BRONZE = 2;
  static constexpr int DROP_CHARACTER_RARITY_ID_SILVER = 3;
  static constexpr int DROP_CHARACTER_RARITY_ID_GOLD = 4;
  static constexpr int DROP_ITEM_RARITY_ID_BRONZE = 1;
  static constexpr int DROP_ITEM_RARITY_ID_SILVER = 2;
  static constexpr int DROP_ITEM_RARITY_ID_GOLD = 3;

  static constexpr int SEX_TYPE_UNKNOWN = 0;
  static constexpr int SEX_TYPE_MAN = 1;
  static constexpr int SEX_TYPE_WOMAN = 2;

  // Teams.
  static constexpr int SAVE_PARTY_SET_NUMBER_START = 1;
  // Set numbers and order numbers count from 1, so a position in a vector is the number minus 1:
  // order number 4 sits at index 3. PARTY_CHARACTER_LIMIT_CONT states the same 4 separately, and a
  // change to one doesn't reach the other.
  static constexpr int SAVE_PARTY_SET_NUMBER_LIMIT = 6;
  static constexpr int SAVE_PARTY_ORDER_NUMBER_FIRST = 1;
  static constexpr int SAVE_PARTY_ORDER_NUMBER_LIMIT = 4;

  // Function locks.
  static constexpr int FUNCTION_LOCK_STATUS_ACTIVE = 1;
  // The status speaks of the lock, not of the function: ACTIVE stands opposite UNLOCKED. Zero is
  // neither of the two.
  static constexpr int FUNCTION_LOCK_STATUS_UNLOCKED = 2;
  static constexpr int FUNCTION_UNLOCK_TYPE_IMAGE_DIALOG = 1;
  static constexpr int FUNCTION_UNLOCK_TYPE_TEXT_DIALOG = 2;
  static constexpr int FUNCTION_UNLOCK_TYPE_NONE = 0;

  static constexpr int BANNER_TYPE_MOVE_SCREEN = 1;
  static constexpr int BANNER_TYPE_OPEN_WEBVIEW = 2;
  static constexpr int BANNER_TYPE_OPEN_BROWSER = 3;

  static constexpr int BACKUP_TYPE_CODE = 1;
  static constexpr int BACKUP_TYPE_OS = 2;

  static constexpr int LIMIT_BREAK_LIMIT = 10;

  // Sunday is 0 and Saturday 6, the same numbering as tm_wday in the C library, so that value can
  // be compared without a shift.
  static constexpr int DAY_OF_WEEK_SUNDAY = 0;
  static constexpr int DAY_OF_WEEK_MONDAY = 1;
  static constexpr int DAY_OF_WEEK_TUESDAY = 2;
  static constexpr int DAY_OF_WEEK_WEDNESDAY = 3;
  static constexpr int DAY_OF_WEEK_THURSDAY = 4;
  static constexpr int DAY_OF_WEEK_FRIDAY = 5;
  static constexpr int DAY_OF_WEEK_SATURDAY = 6;

  // Sounds.
  static constexpr int LOAD_TIMING_TYPE_ON_START = 1;
  static constexpr int LOAD_TIMING_TYPE_ON_LOGINE_SUCCESSED = 2;
  static constexpr int LOAD_TIMING_TYPE_ON_INGAME_STARTED = 3;
  static constexpr int SOUND_SAVE_TYPE_EMBEDDED = 1;
  static constexpr int SOUND_SAVE_TYPE_ASSETBUNDLE = 2;

  static constexpr int AREA_CLEAR_POLLING_INTERVAL_COUNT = 2;
  static constexpr int AREA_CLEAR_BONUS_TYPE_GIVING_EXP_UP = 1;
  static constexpr int AREA_CLEAR_BONUS_TYPE_STAMINA_DOWN = 2;

  // The ids are unevenly spaced, with steps of 14, 14, 12 and 12, so they can't be worked out from
  // the character's number.
  static constexpr int MAIN_CHARACTER_1_ID = 1;
  static constexpr int MAIN_CHARACTER_2_ID = 15;
  static constexpr int MAIN_CHARACTER_3_ID = 29;
  static constexpr int MAIN_CHARACTER_4_ID = 41;
  static constexpr int MAIN_CHARACTER_5_ID = 53;

  // The diamond shop.
  static constexpr int PAYMENT_DISPLAY_TYPE_ID_NORMAL = 1;
  static constexpr int PAYMENT_DISPLAY_TYPE_ID_MAX_LIMIT = 2;
  static constexpr int PAYMENT_DISPLAY_TYPE_ID_DATE = 3;
  static constexpr int PAYMENT_ID_CONSUMABLE = 1;
  static constexpr int PAYMENT_ID_NON_CONSUMABLE = 2;
  static constexpr int PAYMENT_ID_SUBSCRIPTION = 3;

  static constexpr int PARTY_CHARACTER_LIMIT_CONT = 4;

  // An upright screen in the ratio 9:16, since 720 / 1280 = 0.5625. Changing one side alone
  // changes the ratio.
  static constexpr int SCREEN_WIDTH = 720;
  static constexpr int SCREEN_HEIGHT = 1280;
};

// Limits of the profile inputs, in characters.
struct InputLengthConstant {
  // Characters are not bytes: in UTF-8 a kana or common kanji takes three, so eight of them fill
  // 24 bytes and size() on a std::string would refuse the name far too early. The minimum of 1
  // rules out an empty name, while the comment's minimum of 0 lets it stay empty.
  static constexpr int SAVEPROFILE_NAME_LENGTH_MAX = 8;
  static constexpr int SAVEPROFILE_NAME_LENGTH_MIN = 1;
  static constexpr int SAVEPROFILE_COMMENT_LENGTH_MAX = 12;
  static constexpr int SAVEPROFILE_COMMENT_LENGTH_MIN = 0;
};

// The cloud saved game that holds the take-over key.
struct BackupConstant {
  // The name is the key to the saved game, so a save made under one name is not found under
  // another.
  static constexpr const char* BackupKeyFileName = "BackupKey";
};

// Defaults of a newly laid out wave.
struct MapEditorConstant {
  static constexpr int DefaultWaveTurnCount = 10;
};

}  // namespace Vantle
