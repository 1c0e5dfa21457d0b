// What one page hands to the next, through ScreenManager::SetArgments. Each record names the page that it is for. A
// record made without values is what its page uses when it is opened with none. The screens name these enumerations
// by aliases, such as MemberScreen::TabIndex.
#pragma once

#include <memory>

#include "core/enums/shared_enums.h"
#include "ui/framework/scene_names.h"

namespace Vantle {

struct BattleSession;
struct FailedStep;
struct InGameSuspendData;

struct ScreenArgumentsBase {
  virtual ~ScreenArgumentsBase() = default;
};

struct ActiveSkillListScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<ActiveSkillListScene>;
  explicit ActiveSkillListScreenArguments(CharacteristicType type = CharacteristicType::None) : Type(type) {}

  CharacteristicType Type;
};

enum class CharacterDetailMode : int { Nomal = 1, InGame = 2, Other = 3, CharacterBook = 4, Home = 5, Result = 6 };

struct CharacterDetailScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<CharacterDetailScene>;
  explicit CharacterDetailScreenArguments(CharacterDetailMode mode = CharacterDetailMode::Nomal) : Mode(mode) {}

  CharacterDetailMode Mode;
};

struct CharacteristicDetailScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<CharacteristicDetailScene>;
  CharacteristicDetailScreenArguments() = default;
  CharacteristicDetailScreenArguments(CharacteristicType type, bool reinforcementUnLockCheck, bool limitUnLockCheck,
                                      bool openMaterialArea)
      : Type(type),
        ReinforcementUnLockCheck(reinforcementUnLockCheck),
        LimitUnLockCheck(limitUnLockCheck),
        OpenMaterialArea(openMaterialArea) {}

  CharacteristicType Type = CharacteristicType::None;
  bool ReinforcementUnLockCheck = false;  // Opens the reinforcement popup on arrival.
  bool LimitUnLockCheck = false;          // Otherwise opens the limit-break popup.
  bool OpenMaterialArea = false;
};

struct DiamondShopArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<DiamondShopScene>;
  explicit DiamondShopArguments(SceneType prevSceneType = {}) : PrevSceneType(prevSceneType) {}

  SceneType PrevSceneType;  // Empty for none.
};

enum class EquipmentDetailMode : int { Nomal = 1, Unowned = 2 };

struct EquipmentDetailScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<EquipmentDetailScene>;
  explicit EquipmentDetailScreenArguments(EquipmentDetailMode mode = EquipmentDetailMode::Nomal) : Mode(mode) {}

  EquipmentDetailMode Mode;
};

enum class EquipmentListTabIndex : int { Equipment = 0, Create = 1 };

struct EquipmentListScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<EquipmentListScene>;
  EquipmentListScreenArguments() = default;
  EquipmentListScreenArguments(EquipmentListTabIndex tab, bool unLockCheck)
      : DisplayTabIndex(tab), UnLockCheck(unLockCheck) {}

  EquipmentListTabIndex DisplayTabIndex = EquipmentListTabIndex::Equipment;
  bool UnLockCheck = false;
};

enum class EquipmentSortTarget : int { Equipment = 0, Recipe = 1 };

// For the equipment sort page.
struct EquipmentScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<EquipmentSortScene>;
  explicit EquipmentScreenArguments(EquipmentSortTarget target = EquipmentSortTarget::Equipment) : SortTarget(target) {}

  EquipmentSortTarget SortTarget;
};

struct MaterialAreaListScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<MaterialAreaListScene>;
  static constexpr int DefaultItemId = 10019;

  explicit MaterialAreaListScreenArguments(int itemId = DefaultItemId) : ItemId(itemId) {}

  int ItemId;
};

enum class MemberTabIndex : int { MemberList = 0, Training = 1, Awaking = 2, Retirement = 3 };

struct MemberScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<MemberScene>;
  MemberScreenArguments() = default;
  MemberScreenArguments(MemberTabIndex tab, int baseCharacterId)
      : DisplayTabIndex(tab), BaseCharacterId(baseCharacterId) {}

  MemberTabIndex DisplayTabIndex = MemberTabIndex::MemberList;
  int BaseCharacterId = 0;  // The user character to train; 0 for none.
};

// The way back from a failure inside a battle: the battle scene loaded again resumes from this checkpoint, in place of
// the file's, and knows where its battle failed last. Without them it starts a battle, or resumes the file's.
struct InGameScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<InGameScene>;

  std::shared_ptr<InGameSuspendData> ResumeFrom;
  std::shared_ptr<const FailedStep> LastFailure;
};

enum class MissionListTabIndex : int { normalMission = 0, eventMission = 1, eliteMission = 2 };

struct MissionListScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<MissionListScene>;
  explicit MissionListScreenArguments(MissionListTabIndex tab = MissionListTabIndex::normalMission)
      : DisplayTabIndex(tab) {}

  MissionListTabIndex DisplayTabIndex;
};

// The battle whose result the page shows: the page holds it until it has completed the battle.
struct ResultScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<ResultScene>;

  std::shared_ptr<BattleSession> Session;
};

struct StoryScreenArguments : ScreenArgumentsBase {
  static constexpr SceneType Page = SceneNameOf<StoryScene>;
  StoryScreenArguments() = default;
  StoryScreenArguments(int storyId, bool isResultStory) : StoryId(storyId), IsResultStory(isResultStory) {}

  int StoryId = 0;
  bool IsResultStory = false;  // Played after a battle's result.
};

}  // namespace Vantle
