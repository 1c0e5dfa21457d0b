#pragma once

#include <memory>
#include <string>

#include "assets/sound/sound_management_parameter.h"
#include "base/handler.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

struct MasterMessageDto;

// The named sounds of the out-game. Where there is no SoundManager they do nothing.
struct SoundPlayManager {
  // Tells the class name of the current screen, or an empty text when there is none. The UI framework sets it.
  static void SetCurrentScreenSource(const Handler<std::string()>& source);

  // The music and the greeting that go with the current screen, if it has any.
  static void PlayBGM();
  static void PlaySceneChangeVoice();
  static void PlayBGMGachaAnimationPlaying();
  static void PlayBGMResult();

  static void PlayRandomPartyMemberVoice(SoundData::Type type, int voiceId);
  static void PlayRandomMainCharacterVoice(SoundData::Type type, int voiceId);
  static void PlayMainCharacterVoice(Maincharacter character, SoundData::Type type, int voiceId);
  // One of the character's lines of a message category.
  static void PlayVoiceRandomCategory(int characterId, int categoryId);
  static std::shared_ptr<MasterMessageDto> GetRandomMasterMessage(int characterId, int categoryId);

  // Buttons.
  static void PlaySEClickEnter1Button();
  static void PlaySEClickEnter2Button();
  static void PlaySEClickCancelButton();

  // The curtain between scenes.
  static void PlaySEOpenTurbine();
  static void PlaySECloseTurbine();

  // The steps of a scouting.
  static void PlaySEGachaEffect1();
  static void PlaySEGachaEffect2();
  static void PlaySEGachaEffect3();
  static void PlaySEGachaEffect4();
  static void PlaySEGachaEffect5();
  static void PlaySEGachaEffect6();
  static void PlaySEGachaEffect7();
  static void PlaySEGachaEffect8();

  // The result of a battle.
  static void PlaySEValuationCheck();
  static void PlaySEValuationStamp();
  static void PlaySEOpenDropItem();
  static void PlaySEMissionResult();
  static void PlaySEVoiceValuation();

  // Growth.
  static void PlaySETrainingEffect1();
  static void PlaySETrainingEffect2();
  static void PlaySECreateAndStrengthenEquipment();
  static void PlaySELevelUp();
  static void PlaySELimitBreak();
  static void PlaySEUnlock();
};

}  // namespace Vantle
