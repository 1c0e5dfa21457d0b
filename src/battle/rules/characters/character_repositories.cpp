#include "battle/rules/characters/character_repositories.h"

#include <utility>

#include "base/static_store.h"
#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {
namespace {

StaticStore<CharacterPtr> storedPlayerCharacter;
StaticStore<CharacterList> storedNonPlayerCharacters;
StaticStore<CharacterList> storedEnemies;

CharacterPtr FindCharacterById(const CharacterList& characters, int id) {
  for (const auto& character : characters) {
    if (character->Id == id) return character;
  }
  return nullptr;
}

}  // namespace

void InGamePlayerCharacterRepository::Set(CharacterPtr character) { *storedPlayerCharacter = std::move(character); }

CharacterPtr InGamePlayerCharacterRepository::PlayerCharacter() const { return *storedPlayerCharacter; }

void InGamePlayerCharacterRepository::Clear() { *storedPlayerCharacter = nullptr; }

void InGameNonPlayerCharacterRepository::Set(CharacterPtr character) {
  storedNonPlayerCharacters->push_back(std::move(character));
}

CharacterPtr InGameNonPlayerCharacterRepository::Find(int id) const { return FindCharacterById(All(), id); }

const CharacterList& InGameNonPlayerCharacterRepository::All() const { return *storedNonPlayerCharacters; }

void InGameNonPlayerCharacterRepository::Clear() { storedNonPlayerCharacters->clear(); }

void InGameEnemyCharacterRepository::Set(CharacterPtr character) { storedEnemies->push_back(std::move(character)); }

CharacterPtr InGameEnemyCharacterRepository::Find(int id) const { return FindCharacterById(All(), id); }

CharacterList InGameEnemyCharacterRepository::FindByWaveId(int waveId) const {
  CharacterList enemies = All();
  std::erase_if(enemies, [waveId](const CharacterPtr& enemy) { return enemy->WaveId != waveId; });
  return enemies;
}

const CharacterList& InGameEnemyCharacterRepository::All() const { return *storedEnemies; }

void InGameEnemyCharacterRepository::Clear() { storedEnemies->clear(); }

}  // namespace Vantle
