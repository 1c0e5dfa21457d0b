#pragma once

// Whose voice to play: one of the story's five main characters, or one of the current team's members. The draws do not
// touch the shared generator, so a voice never changes the course of a battle.

#include <vector>

#include "core/enums/shared_enums.h"

namespace Vantle {

struct AllMaincharacter {
  static const std::vector<Maincharacter>& Get();
  static Maincharacter GetRandom();

  // Notes which members of the current team have a voice, also for the next title call. Call it when the team changes.
  static void UpdatePartyMember();
  // The character id of one of them; 0 when there is none.
  static int GetRandomMemberId();
};

}  // namespace Vantle
