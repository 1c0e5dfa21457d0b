#pragma once

namespace Vantle {

// Paths of built-in images, to be formatted with an id.
struct ImagePath {
  static constexpr const char* Character = "images/character/character{0:D6}";
  static constexpr const char* CharacterIcon = "images/charactericon/charactericon{0:D6}";
  static constexpr const char* CharacterLargeIcon = "images/charactericonlarge/charactericonlarge{0:D6}";
  static constexpr const char* ItemIcon = "images/itemicon/itemicon{0:D6}";
  static constexpr const char* EnemyIcon = "images/Enemyicon/Enemyicon{0:D6}";
  static constexpr const char* Equipment = "images/equip/equip{0:D6}";
  static constexpr const char* PickUpCharacterIcon = "images/PickUpCharacterIcon/PickUpCharacter{0:D6}";
};

// Paths of built-in data, to be formatted with an id.
struct ResourcePath {
  static constexpr const char* StoryScript = "story/StoryScriptData{0:D6}";
  static constexpr const char* MissionAreaConfiguration = "mission/MissionArea{0:D6}";
};

}  // namespace Vantle
