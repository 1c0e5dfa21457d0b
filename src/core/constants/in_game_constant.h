/*
 * Gives the battle its fixed numbers at compile time, in three structs that hold no state and no
 * methods, so a value is read by name without an object. Most values are ids in small families
 * whose numbering restarts from one family to the next: 1 is a range, an item, a character state
 * and a message at once. As they are plain ints, the compiler does not stop an id of one family
 * from being passed where another is expected. Related families, such as the ids, turns and values
 * of the states, are tied together by their name endings alone. The values are compiled into their
 * users, so a change takes effect only where the including code is rebuilt.
 */
#pragma once

namespace Vantle {

// The ids and numbers that the battle shares with the master data.
struct InGameConstant {
  // Attack ranges, by the size of the attacker.
  static constexpr int ATTACK_RANGE_TYPE_ID_SELF = 1;
  static constexpr int ATTACK_RANGE_TYPE_ID_WHOLE = 2;
  // Shapes step by ten and the last digit follows the range number: FRONT is 11 to 13, SQUARE 21
  // to 23, CROSS 41 to 43. FRONT and CROSS end their ALLRANGE in 9, giving 19 and 49. The grid has
  // gaps, so an id should not be computed without checking that it exists: DIAMOND begins at 32
  // and has no 31.
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_RANGE01_1x1 = 11;
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_RANGE02_1x1 = 12;
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_RANGE03_1x1 = 13;
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_ALLRANGE_1x1 = 19;
  static constexpr int ATTACK_RANGE_TYPE_ID_SQUARE_RANGE01_1x1 = 21;
  static constexpr int ATTACK_RANGE_TYPE_ID_SQUARE_RANGE02_1x1 = 22;
  static constexpr int ATTACK_RANGE_TYPE_ID_SQUARE_RANGE03_1x1 = 23;
  static constexpr int ATTACK_RANGE_TYPE_ID_DIAMOND_RANGE02_1x1 = 32;
  static constexpr int ATTACK_RANGE_TYPE_ID_DIAMOND_RANGE03_1x1 = 33;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_RANGE01_1x1 = 41;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_RANGE02_1x1 = 42;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_RANGE03_1x1 = 43;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_ALLRANGE_1x1 = 49;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE01_1x1 = 51;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE02_1x1 = 52;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE03_1x1 = 53;
  static constexpr int ATTACK_RANGE_TYPE_ID_ASTERISK_RANGE02_1x1 = 62;
  // This ALLRANGE ends in 3, not 9, so the last digit alone cannot tell an unlimited range from a
  // numbered one.
  static constexpr int ATTACK_RANGE_TYPE_ID_ASTERISK_ALLRANGE_1x1 = 63;
  static constexpr int ATTACK_RANGE_TYPE_ID_VERTICAL_RANGE01_1x1 = 71;
  static constexpr int ATTACK_RANGE_TYPE_ID_VERTICAL_RANGE02_1x1 = 72;
  static constexpr int ATTACK_RANGE_TYPE_ID_HORIZONAL_RANGE01_1x1 = 81;
  static constexpr int ATTACK_RANGE_TYPE_ID_HORIZONAL_RANGE02_1x1 = 82;
  // The four directions form a block of their own, ten apart: UP 50x, DOWN 51x, LEFT 52x, RIGHT
  // 53x. RANGE03 of LEFT is thus 503 + 20 = 523. The block starts at RANGE02, so no direction has
  // an id ending in 1.
  static constexpr int ATTACK_RANGE_TYPE_ID_UP_RANGE02_1x1 = 502;
  static constexpr int ATTACK_RANGE_TYPE_ID_UP_RANGE03_1x1 = 503;
  static constexpr int ATTACK_RANGE_TYPE_ID_UP_RANGE04_1x1 = 504;
  static constexpr int ATTACK_RANGE_TYPE_ID_UP_ALLRANGE_1x1 = 509;
  static constexpr int ATTACK_RANGE_TYPE_ID_DOWN_RANGE02_1x1 = 512;
  static constexpr int ATTACK_RANGE_TYPE_ID_DOWN_RANGE03_1x1 = 513;
  static constexpr int ATTACK_RANGE_TYPE_ID_DOWN_RANGE04_1x1 = 514;
  static constexpr int ATTACK_RANGE_TYPE_ID_DOWN_ALLRANGE_1x1 = 519;
  static constexpr int ATTACK_RANGE_TYPE_ID_LEFT_RANGE02_1x1 = 522;
  static constexpr int ATTACK_RANGE_TYPE_ID_LEFT_RANGE03_1x1 = 523;
  static constexpr int ATTACK_RANGE_TYPE_ID_LEFT_RANGE04_1x1 = 524;
  static constexpr int ATTACK_RANGE_TYPE_ID_LEFT_ALLRANGE_1x1 = 529;
  static constexpr int ATTACK_RANGE_TYPE_ID_RIGHT_RANGE02_1x1 = 532;
  static constexpr int ATTACK_RANGE_TYPE_ID_RIGHT_RANGE03_1x1 = 533;
  static constexpr int ATTACK_RANGE_TYPE_ID_RIGHT_RANGE04_1x1 = 534;
  static constexpr int ATTACK_RANGE_TYPE_ID_RIGHT_ALLRANGE_1x1 = 539;
  // The LONG ids stand outside the numbering of the other shapes. The 1x1 set runs 11201 to 11203
  // and the 2x2 set is 11101, 11102 and 11109, so neither can be derived from the other by a fixed
  // offset.
  static constexpr int ATTACK_RANGE_TYPE_ID_LONG_RANGE01_1x1 = 11201;
  static constexpr int ATTACK_RANGE_TYPE_ID_LONG_RANGE02_1x1 = 11202;
  static constexpr int ATTACK_RANGE_TYPE_ID_LONG_ALLRANGE_1x1 = 11203;
  // From here to RIGHT_ALLRANGE_2x2 an id is its 1x1 counterpart plus 1000: 23 becomes 1023 and
  // 539 becomes 1539. The reverse does not always work, because RANGE03 and RANGE04 of the four
  // directions have no 2x2 id; 503 + 1000 = 1503 has no constant here.
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_RANGE01_2x2 = 1011;
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_RANGE02_2x2 = 1012;
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_RANGE03_2x2 = 1013;
  static constexpr int ATTACK_RANGE_TYPE_ID_FRONT_ALLRANGE_2x2 = 1019;
  static constexpr int ATTACK_RANGE_TYPE_ID_SQUARE_RANGE01_2x2 = 1021;
  static constexpr int ATTACK_RANGE_TYPE_ID_SQUARE_RANGE02_2x2 = 1022;
  static constexpr int ATTACK_RANGE_TYPE_ID_SQUARE_RANGE03_2x2 = 1023;
  static constexpr int ATTACK_RANGE_TYPE_ID_DIAMOND_RANGE02_2x2 = 1032;
  static constexpr int ATTACK_RANGE_TYPE_ID_DIAMOND_RANGE03_2x2 = 1033;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_RANGE01_2x2 = 1041;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_RANGE02_2x2 = 1042;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_RANGE03_2x2 = 1043;
  static constexpr int ATTACK_RANGE_TYPE_ID_CROSS_ALLRANGE_2x2 = 1049;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE01_2x2 = 1051;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE02_2x2 = 1052;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE03_2x2 = 1053;
  static constexpr int ATTACK_RANGE_TYPE_ID_ASTERISK_RANGE02_2x2 = 1062;
  static constexpr int ATTACK_RANGE_TYPE_ID_ASTERISK_ALLRANGE_2x2 = 1063;
  static constexpr int ATTACK_RANGE_TYPE_ID_VERTICAL_RANGE01_2x2 = 1071;
  static constexpr int ATTACK_RANGE_TYPE_ID_VERTICAL_RANGE02_2x2 = 1072;
  static constexpr int ATTACK_RANGE_TYPE_ID_HORIZONAL_RANGE01_2x2 = 1081;
  static constexpr int ATTACK_RANGE_TYPE_ID_HORIZONAL_RANGE02_2x2 = 1082;
  static constexpr int ATTACK_RANGE_TYPE_ID_UP_RANGE02_2x2 = 1502;
  static constexpr int ATTACK_RANGE_TYPE_ID_UP_ALLRANGE_2x2 = 1509;
  static constexpr int ATTACK_RANGE_TYPE_ID_DOWN_RANGE02_2x2 = 1512;
  static constexpr int ATTACK_RANGE_TYPE_ID_DOWN_ALLRANGE_2x2 = 1519;
  static constexpr int ATTACK_RANGE_TYPE_ID_LEFT_RANGE02_2x2 = 1522;
  static constexpr int ATTACK_RANGE_TYPE_ID_LEFT_ALLRANGE_2x2 = 1529;
  static constexpr int ATTACK_RANGE_TYPE_ID_RIGHT_RANGE02_2x2 = 1532;
  static constexpr int ATTACK_RANGE_TYPE_ID_RIGHT_ALLRANGE_2x2 = 1539;
  static constexpr int ATTACK_RANGE_TYPE_ID_LONG_RANGE01_2x2 = 11101;
  static constexpr int ATTACK_RANGE_TYPE_ID_LONG_RANGE02_2x2 = 11102;
  static constexpr int ATTACK_RANGE_TYPE_ID_LONG_ALLRANGE_2x2 = 11109;

  // X-shaped ranges of any attacker.
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE01 = 201;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE02 = 202;
  static constexpr int ATTACK_RANGE_TYPE_ID_XMARK_RANGE03 = 203;

  // Enemy patterns. Behaviour (from CLOSERANGE) and movement (from COME) are numbered apart.
  static constexpr int ENEMY_ACTION_PATTERN_ID_CLOSERANGE = 1;
  static constexpr int ENEMY_ACTION_PATTERN_ID_LONGRANG = 2;
  static constexpr int ENEMY_ACTION_PATTERN_ID_HEALER = 3;
  static constexpr int ENEMY_ACTION_PATTERN_ID_GIMMICKSETTER = 4;
  static constexpr int ENEMY_ACTION_PATTERN_ID_TELEPORT = 5;
  static constexpr int ENEMY_ACTION_PATTERN_ID_BUFFER = 6;
  static constexpr int ENEMY_ACTION_PATTERN_ID_DEBUFFER = 7;
  // The count starts again at 1, so COME equals CLOSERANGE and WAIT equals BUFFER. The number
  // alone does not say which of the two lists it belongs to; code must know that from the field it
  // came from. One switch cannot hold cases from both lists where the values meet, as duplicate
  // case labels do not compile.
  static constexpr int ENEMY_ACTION_PATTERN_ID_COME = 1;
  static constexpr int ENEMY_ACTION_PATTERN_ID_COME_AIM = 2;
  static constexpr int ENEMY_ACTION_PATTERN_ID_AIM = 3;
  static constexpr int ENEMY_ACTION_PATTERN_ID_AWAY = 4;
  static constexpr int ENEMY_ACTION_PATTERN_ID_AWAY_AIM = 5;
  static constexpr int ENEMY_ACTION_PATTERN_ID_WAIT = 6;

  // Field items and how much they recover.
  static constexpr int ITEM_TYPE_CBALL = 1;
  static constexpr int ITEM_TYPE_RECOVERY_BY_PERCENTAGE = 10;
  static constexpr int ITEM_TYPE_RECOVERY_BY_POWER = 11;
  // The percentage bounds are floats and the power bounds below are ints, so the two item types
  // need separate arithmetic. Storing these two in an int would cut them to 10 and 12 and narrow
  // the spread.
  static constexpr float ITEM_TYPE_RECOVERY_BY_PERCENTAGE_MIN_VALUE = 10.5f;
  static constexpr float ITEM_TYPE_RECOVERY_BY_PERCENTAGE_MAX_VALUE = 12.5f;
  static constexpr int ITEM_TYPE_RECOVERY_BY_POWER_MIN_VALUE = 20;
  static constexpr int ITEM_TYPE_RECOVERY_BY_POWER_MAX_VALUE = 40;

  // Kinds of battle character.
  static constexpr int ENEMY_TYPE_ID_ENEMY = 1;
  // Both kinds have the same number as their attack target constant, 1 for ENEMY and 2 for NPC,
  // but these are plain ids while the targets are bits. The match ends there: the player has a
  // target bit and no kind in this list.
  static constexpr int ENEMY_TYPE_ID_NPC = 2;

  // Attack targets, as bits. PLAYER_NPC is not the sum of the two bits that it names.
  static constexpr int ATTACK_TARGET_TYPE_ID_NONE = 0;
  // Single targets combine with bitwise or: ENEMY and PLAYER together are 1 | 4 = 5, and 5 & 2 is
  // 0, so NPC is not included. NONE has no bit set, so it must be tested by equality; a mask test
  // against it gives 0 for any value.
  static constexpr int ATTACK_TARGET_TYPE_ID_ENEMY = 1;
  static constexpr int ATTACK_TARGET_TYPE_ID_NPC = 2;
  static constexpr int ATTACK_TARGET_TYPE_ID_PLAYER = 4;
  static constexpr int ATTACK_TARGET_TYPE_ID_GIMMICK = 8;
  // A bit of its own, not the union of the lower four, which would be 15. 16 & 4 is 0, so a mask
  // test for PLAYER does not match ALL, and code that accepts ALL has to check for it separately.
  static constexpr int ATTACK_TARGET_TYPE_ID_ALL = 16;
  static constexpr int ATTACK_TARGET_TYPE_PLAYER_NPC = 12;

  // Gimmicks.
  static constexpr int GIMMICK_DIRECTION_NONE = 0;
  // The odd numbers run clockwise, so a quarter turn adds 2 and the opposite side is 4 away: UP 1
  // faces DOWN 5, RIGHT 3 faces LEFT 7. Past LEFT the sum has to wrap, (7 + 2) % 8 = 1. NONE must
  // be kept out of this arithmetic, since 0 + 2 is no direction.
  static constexpr int GIMMICK_DIRECTION_UP = 1;
  static constexpr int GIMMICK_DIRECTION_RIGHT = 3;
  static constexpr int GIMMICK_DIRECTION_DOWN = 5;
  static constexpr int GIMMICK_DIRECTION_LEFT = 7;
  static constexpr int GIMMICK_SETTING_ID_LAND = 1;
  static constexpr int GIMMICK_SETTING_ID_CONSTRUCT = 2;
  static constexpr int GIMMICK_SETTING_ID_WALL = 3;
  // Plain ids, not flags: 1 | 2 would give 3, which is IMPACT.
  static constexpr int GIMMICK_BOOT_TYPE_TURN_STOMP = 1;
  static constexpr int GIMMICK_BOOT_TYPE_TURN = 2;
  static constexpr int GIMMICK_BOOT_TYPE_IMPACT = 3;
  // An engineer counts double, 2 against 1.
  static constexpr int GIMMICK_DEALT_DAMAGE_FROM_ENGINEER = 2;
  static constexpr int GIMMICK_DEALT_DAMAGE_FROM_NONENGINEER = 1;

  // Ailments and lasting effects: ids, durations in turns, strengths.
  static constexpr int CHARACTER_STATE_ID_POISON = 1;
  static constexpr int CHARACTER_STATE_ID_BURN = 2;
  static constexpr int CHARACTER_STATE_ID_PARALYZE = 3;
  static constexpr int CHARACTER_STATE_ID_SLEEP = 4;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_SMALL = 5;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_MIDDLE = 6;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_BIG = 7;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_ANGER = 8;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_SEAL = 8;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_DEATH = 9;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_REFLECTION = 10;
  static constexpr int CHARACTER_STATE_ID_REGENERATE_INVINCIBLE = 11;
  static constexpr int CHARACTER_STATE_ID_GUTS = 12;
  // Turns and values are matched to an id only by the end of the name, and not every state has
  // both. SLEEP has turns but no value, GUTS has a value but no turns, and DEATH has neither. Code
  // that looks up both must handle the missing one.
  static constexpr int CHARACTER_STATE_TURN_POISON = 5;
  static constexpr int CHARACTER_STATE_TURN_BURN = 3;
  static constexpr int CHARACTER_STATE_TURN_PARALYZE = 1;
  static constexpr int CHARACTER_STATE_TURN_SLEEP = 1;
  static constexpr int CHARACTER_STATE_TURN_REGENERATE_SMALL = 5;
  static constexpr int CHARACTER_STATE_TURN_REGENERATE_MIDDLE = 5;
  static constexpr int CHARACTER_STATE_TURN_REGENERATE_BIG = 5;
  static constexpr int CHARACTER_STATE_TURN_REGENERATE_SEAL = 1;
  static constexpr int CHARACTER_STATE_TURN_REGENERATE_REFLECTION = 1;
  static constexpr int CHARACTER_STATE_TURN_REGENERATE_INVINCIBLE = 1;
  static constexpr int CHARACTER_STATE_VALUE_POISON = 3;
  static constexpr int CHARACTER_STATE_VALUE_BURN = 10;
  static constexpr int CHARACTER_STATE_VALUE_PARALYZE = 2;
  // The three regenerations last equally long, 5 turns, and differ only in strength: 12, 16, 20.
  static constexpr int CHARACTER_STATE_VALUE_REGENERATE_SMALL = 12;
  static constexpr int CHARACTER_STATE_VALUE_REGENERATE_MIDDLE = 16;
  static constexpr int CHARACTER_STATE_VALUE_REGENERATE_BIG = 20;
  static constexpr int CHARACTER_STATE_VALUE_GUTS = 10;

  // Turn bonus.
  static constexpr int TURN_BONUS_POINT_REST_00 = 0;
  // A step table by the number in the name: 0 to 3 give nothing, 4 and 5 give 15, 6 and 7 give 20,
  // 8 and 9 give 30, and from 10 on it stays at 40.
  static constexpr int TURN_BONUS_POINT_REST_01 = 0;
  static constexpr int TURN_BONUS_POINT_REST_02 = 0;
  static constexpr int TURN_BONUS_POINT_REST_03 = 0;
  static constexpr int TURN_BONUS_POINT_REST_04 = 15;
  static constexpr int TURN_BONUS_POINT_REST_05 = 15;
  static constexpr int TURN_BONUS_POINT_REST_06 = 20;
  static constexpr int TURN_BONUS_POINT_REST_07 = 20;
  static constexpr int TURN_BONUS_POINT_REST_08 = 30;
  static constexpr int TURN_BONUS_POINT_REST_09 = 30;
  static constexpr int TURN_BONUS_POINT_REST_10 = 40;
  // Closes the table: a count such as 14 has no constant of its own and must be brought down to
  // this entry.
  static constexpr int TURN_BONUS_POINT_REST_11_or_more = 40;
  // As multipliers these fall from double to neutral: 100 becomes 200 with the first and stays 100
  // with the fifth. 1.7f and 1.2f are only the nearest floats to those decimals, so a product that
  // is cut to an int depends on rounding.
  static constexpr float TURN_BONUS_TOP_RATE_1 = 2.0f;
  static constexpr float TURN_BONUS_TOP_RATE_2 = 1.7f;
  static constexpr float TURN_BONUS_TOP_RATE_3 = 1.5f;
  static constexpr float TURN_BONUS_TOP_RATE_4 = 1.2f;
  static constexpr float TURN_BONUS_TOP_RATE_5 = 1.0f;

  // The navigator's messages.
  static constexpr int NAVIGARION_ID_WAVE_START = 1;
  // The ids 1 to 11 agree number for number with NavigationTimingType in battle_enums.h, for
  // example WAVE_CLEAR and WaveClear at 4. Renumbering one side alone breaks that match. The
  // enum's None, 0, has no message id.
  static constexpr int NAVIGARION_ID_WAVE_BOSS = 2;
  static constexpr int NAVIGARION_ID_WAVE_EMERGENCY = 3;
  static constexpr int NAVIGARION_ID_WAVE_CLEAR = 4;
  static constexpr int NAVIGARION_ID_WARNING_TURN = 5;
  static constexpr int NAVIGARION_ID_WARNING_HP = 6;
  static constexpr int NAVIGARION_ID_GET_CBALL = 7;
  static constexpr int NAVIGARION_ID_GET_DROPITEM = 8;
  static constexpr int NAVIGARION_ID_CRITICAL_PLAYER = 9;
  static constexpr int NAVIGARION_ID_CRITICAL_ENEMY = 10;
  static constexpr int NAVIGARION_ID_MISS_ENEMY = 11;

  // The damage formula.
  static constexpr int BOSS_EMERGENCY_ATTACK_PERCENTAGE = 20;
  // As divisors these must stay above zero, since integer division by zero is undefined. Between
  // ints the quotient loses its fraction: 7 / 2 is 3, while the divisor 1 of the defence leaves a
  // value whole.
  static constexpr int ATTACK_DENOMINATOR = 2;
  static constexpr int DEFENCE_DENOMINATOR = 1;
  static constexpr int RECOVER_DENOMINATOR = 2;
  static constexpr int COOPERATION_ATTACK_DAMAGE_RATE = 10;
};

// Categories of gimmick stage effects.
struct GimmickConstant {
  // Consecutive ids that cannot be combined as bits: ALL | MYSELF would be 3, which is TARGET.
  static constexpr int GIMMICK_EFFECT_CATEGORY_ID_ALL = 1;
  static constexpr int GIMMICK_EFFECT_CATEGORY_ID_MYSELF = 2;
  static constexpr int GIMMICK_EFFECT_CATEGORY_ID_TARGET = 3;
  static constexpr int GIMMICK_EFFECT_CATEGORY_ID_PATTERN = 4;
  static constexpr int GIMMICK_EFFECT_CATEGORY_ID_GIMMICK_START_MOTION = 5;
};

// The charge ball.
struct CBallConstant {
  // A whole number without a unit in its name, unlike the state durations above, which are named
  // as turns.
  static constexpr int EffecTime = 15;
};

}  // namespace Vantle
