/*
 * Drives sets of range frames: it fills them with ranges, toggles them, and maps attributes to
 * colours. The charge skill ranges form a cycle: the setters queue frames in showFrames,
 * StartShowAnimation shows the first, and a delay then hides the current frame and shows the next
 * until Clear ends it.
 */
#include "battle/view/field/range_frames.h"

#include "base/log.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float ChargeFrameSeconds = 1;

// Channels are given as 0 to 255 and scaled to 0 to 1, so Heart's 155 green becomes about 0.61.
// None has a grey of its own and logs nothing; a value outside the cases logs `warning` with its
// number and yields white.
Color RangeColorOf(Attribute attribute, const char* warning) {
  const auto opaque = [](float red, float green, float blue) { return Color{red / 255, green / 255, blue / 255, 1}; };
  switch (attribute) {
    case Attribute::None: return opaque(128, 128, 128);
    case Attribute::Spade: return opaque(72, 255, 255);
    case Attribute::Heart: return opaque(254, 155, 217);
    case Attribute::Clubs: return opaque(0, 244, 76);
    case Attribute::Diamond: return opaque(250, 248, 84);
    default: Log::Warning("{0}{1}", warning, static_cast<int>(attribute)); return opaque(255, 255, 255);
  }
}

}  // namespace

VANTLE_COMPONENT(SkillRangeFrames)
VANTLE_COMPONENT(ChargeSkillAttackRangeFrames)
VANTLE_COMPONENT(CharacterInfomationRangeFrames)

void SkillRangeFrames::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(rangeFrame);
}

void ChargeSkillAttackRangeFrames::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(playerSkillRange, memberSkillRange);
}

void ChargeSkillAttackRangeFrames::Initialize() {
  playerSkillRange->Initialize();
  for (const auto& frame : memberSkillRange) frame->Initialize();
  showFrames.clear();
}

void ChargeSkillAttackRangeFrames::SetPlayerSkill(PuzzleBoardPoint position, const AttackRange& attackRange,
                                                  Attribute attribute) {
  playerSkillRange->SetSquare(position, attackRange, attribute);
  // The queue order is the display order, so the player's range leads when this is called before
  // SetMemberSkills. Calls add to the queue without emptying it; Clear or Initialize does that.
  showFrames.push_back(playerSkillRange);
}

void ChargeSkillAttackRangeFrames::SetMemberSkills(
    PuzzleBoardPoint position,
    const std::vector<std::shared_ptr<CharacterChargeSkillInformation>>& memberChargeSkills) {
  // Skills and frames are paired by index. With four frames and two skills, frames 0 and 1 are
  // filled and queued, and 2 and 3 are hidden and stay out of the cycle. Skills beyond the last
  // frame are not shown.
  for (size_t index = 0; index < memberSkillRange.size(); ++index) {
    const Ref<RangeFrame>& frame = memberSkillRange[index];
    if (index < memberChargeSkills.size()) {
      frame->SetSquare(position, memberChargeSkills[index]->AttackRange, memberChargeSkills[index]->Attribute);
      showFrames.push_back(frame);
    } else {
      frame->Hide();
    }
  }
}

void ChargeSkillAttackRangeFrames::StartShowAnimation() {
  // A step still pending from an earlier start would otherwise advance the new cycle too early.
  tween.Kill();
  currentFrameIndex = 0;
  if (!showFrames.empty()) ShowCurrentFrame();
}

void ChargeSkillAttackRangeFrames::ShowCurrentFrame() {
  showFrames[currentFrameIndex]->Show();
  tween = Delay(ChargeFrameSeconds, {this, &ChargeSkillAttackRangeFrames::ShowNextFrame});
}

void ChargeSkillAttackRangeFrames::ShowNextFrame() {
  showFrames[currentFrameIndex]->Hide();
  // Three frames go 0, 1, 2, 0. A single frame wraps to itself and is shown again at once. The
  // queue must not be empty here, as the modulo would divide by zero.
  currentFrameIndex = (currentFrameIndex + 1) % showFrames.size();
  ShowCurrentFrame();
}

void ChargeSkillAttackRangeFrames::Clear() {
  playerSkillRange->Hide();
  for (const auto& frame : memberSkillRange) frame->Hide();
  showFrames.clear();
  // Stops the pending step, which would otherwise index the queue that was just emptied.
  tween.Kill();
}

void CharacterInfomationRangeFrames::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(characterAttackRange, characterMoveRange);
}

void CharacterInfomationRangeFrames::Initialize() {
  characterAttackRange->Initialize();
  characterMoveRange->Initialize();
}

void CharacterInfomationRangeFrames::ShowFrames(bool attack, bool move) {
  characterAttackRange->SetActive(attack);
  characterMoveRange->SetActive(move);
}

Color CharacterInfomationRangeFrames::GetAttackColor(Attribute attribute) {
  return RangeColorOf(attribute, "Not Found AttackColor:");
}

Color CharacterInfomationRangeFrames::GetMoveColor(Attribute attribute) {
  return RangeColorOf(attribute, "Not Found MoveColor:");
}

}  // namespace Vantle
