// Forward declarations of the battle's objects, and short names for the handles that are passed everywhere.
#pragma once

#include <memory>
#include <vector>

namespace Vantle {

class GimmickData;
class InGameStatus;
class PuzzleBoard;
class PuzzleField;
class RandomGenerator;
struct BarricadeData;
struct Battle;
struct DamageInformation;
struct InGameCharacterData;
struct InGameEntryTeam;
struct InGameTeamMemberData;
struct PuzzleBlock;
struct PuzzleFieldItemData;
struct WaveInformation;

// All of these are compared by identity, and outlive their removal from the field or the board.
using BarricadePtr = std::shared_ptr<BarricadeData>;
using BlockPtr = std::shared_ptr<PuzzleBlock>;
using BoardPtr = std::shared_ptr<PuzzleBoard>;
using CharacterPtr = std::shared_ptr<InGameCharacterData>;
using DamagePtr = std::shared_ptr<DamageInformation>;
using FieldItemPtr = std::shared_ptr<PuzzleFieldItemData>;
using FieldPtr = std::shared_ptr<PuzzleField>;
using GimmickPtr = std::shared_ptr<GimmickData>;
using MemberPtr = std::shared_ptr<InGameTeamMemberData>;

using BarricadeList = std::vector<BarricadePtr>;
using BlockList = std::vector<BlockPtr>;
using CharacterList = std::vector<CharacterPtr>;
using FieldItemList = std::vector<FieldItemPtr>;
using GimmickList = std::vector<GimmickPtr>;
using MemberList = std::vector<MemberPtr>;

}  // namespace Vantle
