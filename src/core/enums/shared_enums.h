#pragma once

// The enumerations used all over the game. Their numbers are those of the server's records, which may also carry
// values that are not listed.

namespace Vantle {

enum class Attribute : int { None = 0, Spade = 1, Heart = 2, Clubs = 3, Diamond = 4, Undefine = 9999 };

// The occupation of the protagonist or of a member.
enum class CharacteristicType : int { None = 0, Soldier = 1, Sniper = 2, Engineer = 3, Command = 4 };

enum class Rarity : int { Rarity1 = 1, Rarity2, Rarity3, Rarity4, Rarity5, Rarity6, Rarity7 };

enum class SortingOrderType : int { Ascending = 1, Descending = 2 };

// The five main story characters, by character id.
enum class Maincharacter : int { Ilvera = 1, Tamsel = 15, Quorin = 29, Fennet = 41, Ysolde = 53 };

}  // namespace Vantle
