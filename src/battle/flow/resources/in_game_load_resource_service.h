// Loads the pictures and models of the battle in the stores into InGameResourceContainer, and its sounds into the
// sound manager. The bundles must be on the device already.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/handler.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/battle_types.h"

namespace Vantle {

class InGameResourceContainer;
struct BattleSession;

// One asset at a time, and none twice. What is missing or fails to load is skipped, so it always completes, unless
// the battle's scene is unloaded meanwhile.
class InGameLoadResourceService : public std::enable_shared_from_this<InGameLoadResourceService> {
 public:
  static constexpr int LOAD_TIMING_INGAME = 3;
  static constexpr std::array INGAME_VOICE_LIST{
      InGameSound::VOICE_PLAYER_TURN_START,  InGameSound::VOICE_ATTACK,
      InGameSound::VOICE_ACTIVE_SKILL,       InGameSound::VOICE_CHARGE_SKILL,
      InGameSound::VOICE_COOPERATION_ATTACK, InGameSound::VOICE_MISSION_START,
      InGameSound::VOICE_BOSS_WAVE_START,    InGameSound::VOICE_EMERGENCY_WAVE_START,
      InGameSound::VOICE_WAVE_CLEAR,         InGameSound::VOICE_WARNING_TURN_PENALTY,
      InGameSound::VOICE_WARNING_HP,         InGameSound::VOICE_USE_CBALL,
      InGameSound::VOICE_DROP_ITEM,          InGameSound::VOICE_DAMAGE_CRITICAL,
      InGameSound::VOICE_DAMAGED_CRITICAL,   InGameSound::VOICE_DAMAGED_MISS,
      InGameSound::VOICE_MISSION_COMPLETE,   InGameSound::VOICE_MISSION_FAILED};

  // Reads what to load from the session's battle, and keeps the player's attack sound there.
  explicit InGameLoadResourceService(BattleSession& session) : session(&session) {}

  void Start();

  Handler<> OnCompleteHandler;

 private:
  // Starts one load and calls its argument when that has ended, at once or in a later frame.
  using Step = std::function<void(const Handler<>& done)>;

  void QueueArea();
  void QueuePlayer(const InGameCharacterData& player);
  void QueueMember(const InGameTeamMemberData& member);
  void QueueFieldObjects();
  void QueueSound(int soundId, const std::string& key);
  void QueueSound(int soundId) { QueueSound(soundId, std::to_string(soundId)); }
  void QueueVoice(int bundleId, int voiceType);
  template <class Table, class Bundle, class Callback>
  void QueueAsset(const Table& table, int bundleId, void (Bundle::*load)(int, const Callback&));

  void RunSteps();
  bool HasContainer() const;

  BattleSession* session;  // Only while Start runs.
  Ref<InGameResourceContainer> container;
  std::deque<Step> steps;
  bool isLoading = false;
  bool isRunningSteps = false;
};

}  // namespace Vantle
