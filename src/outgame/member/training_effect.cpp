/*
 * Plays what follows a training: an intro in three animated stages, then a panel that fills the
 * experience gauge and fades in the member's values before and after. TrainingEffect steps through
 * its statuses from Stop round to Stop again, and the current status decides what a tap does. When
 * the intro ends or is skipped, the result goes to MemberTrainingInformation, which runs on gauge
 * completions and timed delays. The panel reports its end through OnHandler, and only then can a
 * tap close the effect. Delays and routines outlive the call that starts them, so the panel
 * cancels them on hiding and before each new result.
 */
#include "outgame/member/training_effect.h"

#include "assets/bundles/kinds/character_asset_bundles.h"
#include "assets/sound/sound_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "core/anim/animator_utility.h"
#include "core/anim/tween_utility.h"
#include "core/application/build_settings.h"
#include "core/constants/game_constant.h"
#include "core/texts/members.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/footer/home_footer.h"
#include "ui/header/common_header.h"
#include "ui/widgets/horizon_gauge.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

namespace {

constexpr float GaugeFillSeconds = 0.8f;
// Longer than the one-second wait in LimitBreakUp, so the new limit-break number is on show for
// half a second before the gauge starts to move.
constexpr float GaugeAfterLimitBreakSeconds = 1.5f;
constexpr float TextFadeSeconds = 0.5f;
constexpr float ArrowDelay = 0.5f, AfterColumnDelay = 1.0f, CompleteDelay = 2.0f;
constexpr const char* LevelFormat = "Lv. {0}/{1}";

// "+3", or "+MAX" in yellow at the limit; empty without a limit break.
void ShowLimitBreakNumber(Label& label, int limitBreak) {
  if (limitBreak < 1) return label.Text.clear();
  const bool isMax = limitBreak == GameConstant::LIMIT_BREAK_LIMIT;
  label.Text = isMax ? GameString::PlusMax : Format(GameString::ReinforceCountFormat, limitBreak);
  if (isMax) label.Color = Color::Yellow;
}

// What the limit break adds to a stat: the stat less the stat without it, divided in single precision.
int LimitBreakShare(int value, float correction) {
  // A row without its correction adds nothing, where the division would give no number to truncate.
  if (correction <= 0) return 0;
  // With a value of 1001 and a correction of 1.25 the quotient is 800.8. It is cut to 800, so the
  // share is 201: the fraction goes to the bonus, and the two parts still add up to 1001.
  const float without = static_cast<float>(value) / correction;
  return value - static_cast<int>(without);
}

// The texts are split in two groups because they are reset differently: TextAlphaZero makes these
// transparent white, whatever colour they had.
std::vector<Ref<Label>> PlainTexts(const MemberTrainingInformation::ParameterText& column) {
  return {column.level,         column.hitpoint, column.attackPower, column.defence,
          column.recoveryPower, column.luck,     column.skillLevel,  column.limitBreak};
}

// These keep the colour they were given, and only their alpha is changed.
std::vector<Ref<Label>> BonusTexts(const MemberTrainingInformation::ParameterText& column) {
  return {column.LimitBreakAttackPower, column.LimitBreakDefence, column.LimitBreakRecoveryPower};
}

// A template, since both labels and the arrow image have a Color but are different types.
template <class T>
void SetAlpha(T& graphic, float alpha) {
  graphic.Color.a = alpha;
}

}  // namespace

VANTLE_COMPONENT(MemberTrainingInformation)
VANTLE_COMPONENT(TrainingEffect)

void MemberTrainingInformation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(common, parameters, skipButtonImage, memberName, level, toNextLevel, experienceGauge, rarityIcon,
              limitBreakNumber, arrow, limitBreakEffect, levelUpEffect, skillLevelUpEffect);
  // The two columns have the same texts: "before.level", "after.level" and so on.
  BIND_FIELDS(before.level, before.hitpoint, before.attackPower, before.defence, before.recoveryPower, before.luck,
              before.skillLevel, before.limitBreak, before.LimitBreakAttackPower, before.LimitBreakDefence,
              before.LimitBreakRecoveryPower);
  BIND_FIELDS(after.level, after.hitpoint, after.attackPower, after.defence, after.recoveryPower, after.luck,
              after.skillLevel, after.limitBreak, after.LimitBreakAttackPower, after.LimitBreakDefence,
              after.LimitBreakRecoveryPower);
}

// Sets the whole panel to the state before the training, then starts the limit-break effect or the
// gauge. The steps that follow read the fields filled here, so the old result's delays have to be
// stopped before anything is replaced.
void MemberTrainingInformation::Initialize(std::shared_ptr<TrainingResultPayload> result) {
  StopPending();
  payload = std::move(result);
  common->SetActive(true);
  parameters->SetActive(false);
  playedVoiceIds.clear();
  TextAlphaZero();
  LevelUpCount = 0;
  isSkip = false;
  isComplete = false;

  // This is a separate copy made before the reply was applied, while the trained member below is
  // the live one with its new values. The level, limit-break and skill flags come from comparing
  // the two.
  beforeMemberInformation = NotNull(payload->BeforeBaseMember, "the member before its training");
  afterMemberInformation = NotNull(Deref(payload->BaseMember).MemberInformation, "the trained member");
  const MemberInformation& was = *beforeMemberInformation;
  const MemberInformation& is = *afterMemberInformation;
  experienceGauge->SetValue(was.ExperiencePoint.Percentage());
  // The number of times the gauge has to fill completely: from level 10 to level 12 it is 2. It is
  // counted down as the levels are shown.
  maXLevelUpCount = is.Level - was.Level;
  isLevelUp = maXLevelUpCount > 0;
  isLimitBreak = is.LimitBreak != was.LimitBreak;
  isSkillLevelUp = is.ActiveSkillLevel() != was.ActiveSkillLevel();

  memberName->Text = is.Name;
  level->Text = Format(LevelFormat, was.Level, was.MaxLevel);
  rarityIcon->SetImage(is.Rarity, is.RarityIconColorId);
  // The panel serves every training: the yellow of an earlier "+MAX" would stay on the next member's "+3".
  limitBreakNumber->Color = Color::White;
  ShowLimitBreakNumber(*limitBreakNumber, was.LimitBreak);
  toNextLevel->Text = Format(GameString::TrainingEffectToNextLevelFormat, was.ExperiencePoint.Difference());
  SetParameterText(before, was);
  SetParameterText(after, is);

  // A limit break is shown first and the gauge waits for it. Without one the gauge starts at once.
  if (isLimitBreak) {
    ActiveLimitBreakEffect(true);
    StartRoutine(LimitBreakUp(afterMemberInformation));
    pending.push_back(Delay(GaugeAfterLimitBreakSeconds, [this] { PlayExperienceGuageAnimation(); }));
  } else {
    PlayExperienceGuageAnimation();
  }
}

// The pointer is taken by value, so the coroutine holds its own reference and the member stays
// alive across the wait, even if the panel's field is replaced.
Routine MemberTrainingInformation::LimitBreakUp(std::shared_ptr<MemberInformation> member) {
  co_await WaitSeconds(1);
  ShowLimitBreakNumber(*limitBreakNumber, member->LimitBreak);
}

void MemberTrainingInformation::PlayExperienceGuageAnimation() {
  // A member already at its maximum level has no gauge to fill and goes straight to the completion
  // step.
  if (beforeMemberInformation->IsMaxLevel()) return OnCompleteExperienceGaugeHandler();
  // While levels remain the gauge runs to its end; after them it stops at the member's new share.
  // Going from level 10 to 12 gives the targets 1, 1 and then that share.
  const float target = maXLevelUpCount != 0 ? 1.0f : afterMemberInformation->ExperiencePoint.Percentage();
  experienceGauge->OnCompleteHandler = {this, &MemberTrainingInformation::OnCompleteExperienceGaugeHandler};
  // The gauge ignores a value that it already has, so such a step completes here.
  if (!isSkip && target == experienceGauge->Value()) return OnCompleteExperienceGaugeHandler();
  experienceGauge->SetValue(target, true, isSkip, isSkip ? 0.0f : GaugeFillSeconds);
}

// Runs at the end of each gauge step. With levels left it counts one off, shows it and starts the
// next step, which leads back here; otherwise it goes on to the parameters.
void MemberTrainingInformation::OnCompleteExperienceGaugeHandler() {
  bool levelJustShown = false;
  if (maXLevelUpCount >= 1) {
    // Switched off here and on again below, so each level gained shows the effect and sounds its
    // effect anew.
    ActiveLevelUpEffect(false);
    --maXLevelUpCount;
    // The next level has to fill from empty, as the gauge stands at its end after a full step.
    experienceGauge->SetValue(0);
    ++LevelUpCount;
    ActiveLevelUpEffect(true);
    // The count of filled levels is added to the old level, so a rise from 10 to 12 reads 11 and
    // then 12. The maximum is already that of the trained member.
    level->Text = Format(LevelFormat, beforeMemberInformation->Level + LevelUpCount, afterMemberInformation->MaxLevel);
    PlayExperienceGuageAnimation();
    if (maXLevelUpCount > 0) return;
    // Remembers that the effect was switched on in this very call, so that the branch below does
    // not switch it off before it has been seen.
    levelJustShown = true;
  }
  ActiveLimitBreakEffect(false);
  if (isSkip && isLevelUp) {
    ActiveLevelUpEffect(true);
  } else if (!levelJustShown) {
    ActiveLevelUpEffect(false);
  }
  toNextLevel->Text =
      Format(GameString::TrainingEffectToNextLevelFormat, afterMemberInformation->ExperiencePoint.Difference());
  ShowParameters();
}

void MemberTrainingInformation::ShowParameters() {
  // A panel that has been hidden must not schedule anything more.
  if (!common->IsActive()) return;
  parameters->SetActive(true);
  skipButtonImage->SetActive(false);
  ShowbeforeParameters();
  pending.push_back(Delay(ArrowDelay, [this] { ShowArrow(); }));
  pending.push_back(Delay(AfterColumnDelay, [this] { ShowafterParameters(); }));
  pending.push_back(Delay(CompleteDelay, [this] { OnComplete(); }));
}

void MemberTrainingInformation::ShowbeforeParameters() { FadeInColumn(before); }

void MemberTrainingInformation::ShowArrow() { tween = TweenUtility::FadeInImage(arrow); }

void MemberTrainingInformation::ShowafterParameters() {
  if (isSkillLevelUp) ActiveSkillLevelUpEffect(true);
  // After a skip the level-up effect is left on while the before column shows, and ends here as
  // the after column comes in.
  if (isSkip) ActiveLevelUpEffect(false);
  FadeInColumn(after);
}

void MemberTrainingInformation::FadeInColumn(const ParameterText& column) {
  for (const auto& texts : {PlainTexts(column), BonusTexts(column)}) {
    // Every text gets its own fade, but the field keeps only the one started last, so killing it
    // later does not reach the others.
    for (const auto& text : texts) tween = TweenUtility::FadeInText(text, TextFadeSeconds);
  }
}

void MemberTrainingInformation::OnComplete() {
  // In TrainingEffect this moves the status on to Parameter, where a tap asks IsComplete; both
  // change within this call.
  OnHandler.CallOnce();
  isComplete = true;
  tween.Kill();
}

// What the last result left to come must not reach the next one.
void MemberTrainingInformation::StopPending() {
  for (Tween& delay : pending) delay.Kill();
  pending.clear();
  // Ends a LimitBreakUp still waiting, which would otherwise write the old member's number over
  // the new one.
  StopAllRoutines();
  experienceGauge->Kill();
}

void MemberTrainingInformation::Hide() {
  StopPending();
  parameters->SetActive(false);
  common->SetActive(false);
  ActiveSkillLevelUpEffect(false);
  ActiveLevelUpEffect(false);
  ActiveLimitBreakEffect(false);
}

// Fills one column so that the plain stat and its bonus add up to the member's real value: an
// attack of 1001 with a share of 201 reads 800 and "+201".
void MemberTrainingInformation::SetParameterText(const ParameterText& column, const MemberInformation& member) {
  // Has to come first: it leaves the shares in fields that both columns use in turn, and the texts
  // below read them.
  GetLimitBreakParameter(member);
  column.level->Text = ToText(member.Level);
  column.hitpoint->Text = ToText(member.Hitpoint);
  column.attackPower->Text = ToText(member.AttackPower - LimitAttack);
  column.defence->Text = ToText(member.Defence - LimitDefense);
  column.recoveryPower->Text = ToText(member.RecoveryPower - LimitRecover);
  column.luck->Text = Format(GameString::LuckFormat, member.Luck, member.MaxLuck);
  const int skillLevel = member.ActiveSkillLevel();
  column.skillLevel->Text = skillLevel == GameConstant::MAX_SKILL_LEVEL ? GameString::PlusMax : ToText(skillLevel);
  column.limitBreak->Text =
      member.LimitBreak == GameConstant::LIMIT_BREAK_LIMIT ? GameString::PlusMax : ToText(member.LimitBreak);
  const auto bonus = [](int value) { return value == 0 ? std::string() : Format("+{0}", value); };
  column.LimitBreakAttackPower->Text = bonus(LimitAttack);
  column.LimitBreakDefence->Text = bonus(LimitDefense);
  column.LimitBreakRecoveryPower->Text = bonus(LimitRecover);
}

void MemberTrainingInformation::GetLimitBreakParameter(const MemberInformation& member) {
  // Cleared before the early returns, so a member without a limit break, or without its master
  // row, does not inherit the shares of the member written before it.
  LimitAttack = LimitDefense = LimitRecover = 0;
  if (member.LimitBreak < 1) return;
  const auto character = MasterCharacterRepository().Find(member.CharacterId);
  const auto row =
      character ? MasterCharacterLimitBreakRepository().Find(character->characterLimitBreakGroupId, member.LimitBreak)
                : nullptr;
  if (!row) return;
  LimitAttack = LimitBreakShare(member.AttackPower, row->attackCorrection);
  LimitDefense = LimitBreakShare(member.Defence, row->defenseCorrection);
  LimitRecover = LimitBreakShare(member.RecoveryPower, row->recoverCorrection);
}

// Makes both columns and the arrow invisible without deactivating them, which is the state the
// later fades start from.
void MemberTrainingInformation::TextAlphaZero() {
  for (const auto* column : {&before, &after}) {
    for (const auto& text : PlainTexts(*column)) text->Color = {1, 1, 1, 0};
    for (const auto& text : BonusTexts(*column)) SetAlpha(*text, 0);
  }
  SetAlpha(*arrow, 0);
}

// Only switching on makes a sound; switching off is silent, so it can be repeated freely.
void MemberTrainingInformation::ActiveLevelUpEffect(bool on) {
  if (on) {
    SoundPlayManager::PlaySELevelUp();
    PlayVoice(VOICE_ID_LEVEL_UP);
  }
  levelUpEffect->SetActive(on);
}

void MemberTrainingInformation::ActiveLimitBreakEffect(bool on) {
  if (on) {
    SoundPlayManager::PlaySELimitBreak();
    PlayVoice(VOICE_ID_LIMIT_BREAK);
  }
  limitBreakEffect->SetActive(on);
}

void MemberTrainingInformation::ActiveSkillLevelUpEffect(bool on) {
  if (on) {
    SoundPlayManager::PlaySELevelUp();
    PlayVoice(VOICE_ID_SKILL_LEVEL_UP);
  }
  skillLevelUpEffect->SetActive(on);
}

// A voice sounds once a result; the sound effects every time.
void MemberTrainingInformation::PlayVoice(int voiceId) {
  if (std::ranges::find(playedVoiceIds, voiceId) != playedVoiceIds.end()) return;
  // Noted before the sound manager is looked up, so the voice counts as played even when there is
  // no manager.
  playedVoiceIds.push_back(voiceId);
  if (const auto sound = SoundManager::GetInstance())
    sound->PlayVoice(SoundData::Type::OutGame, afterMemberInformation->CharacterId, voiceId);
}

void TrainingEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(SuccessTraining, hitArea, Intro, skipButtonImage, SuccessBaseCharacter, SuccessBaseCharacterSilhouette);
  BIND_FIELDS(effectTargets.baseCharacter, effectTargets.materialMemberIcons, effectTargets.EffectFlashCharacters,
              effectTargets.silhouette, effectTargets.successResultTerops.success,
              effectTargets.successResultTerops.greatSuccess, effectTargets.successResultTerops.superSuccess);
  BIND_PEERS(memberTrainingInformation);
}

void TrainingEffect::Play(std::shared_ptr<TrainingResultPayload> payload, const std::vector<SpritePtr>& iconSprites) {
  // Advances by one step rather than setting a value, so Play expects the status Stop. It then
  // becomes Loading, in which taps are ignored until the intro begins.
  GoToNextStatus();
  trainingResultPayload = std::move(payload);
  CommonHeader::GetInstance()->Hide();
  HomeFooter::Instance()->Hide();
  SuccessTraining->SetActive(true);
  hitArea->SetActive(true);

  // Both pictures come from a bundle that the tab has made ready. A missing one leaves its image empty and does not
  // hold the effect up.
  const int characterId = Deref(trainingResultPayload->BaseMember->MemberInformation).CharacterId;
  CharacterAssetBundle().LoadStandImageSync(characterId, {this, [this](const SpritePtr& sprite) {
                                                            for (const auto& image : effectTargets.baseCharacter)
                                                              image->Sprite = sprite;
                                                            SuccessBaseCharacter->Sprite = sprite;
                                                          }});
  CharacterAssetBundle().LoadSilhouetteImageSync(characterId, {this, [this](const SpritePtr& sprite) {
                                                                 for (const auto& image : effectTargets.silhouette)
                                                                   image->Sprite = sprite;
                                                                 SuccessBaseCharacterSilhouette->Sprite = sprite;
                                                               }});

  const auto grade = trainingResultPayload->ResultType;
  const ResultTerops& telops = effectTargets.successResultTerops;
  // At most one telop is on; a grade other than these three leaves them all hidden.
  telops.success->SetActive(grade == GachaResultType::Success);
  telops.greatSuccess->SetActive(grade == GachaResultType::GreatSuccess);
  telops.superSuccess->SetActive(grade == GachaResultType::SuperSuccess);

  const auto& slots = effectTargets.materialMemberIcons;
  // Goes through the slots, not the icons, so that slots used by an earlier training are hidden
  // again. With three icons and five slots the last two go dark together with their flashes. There
  // must be a flash for each slot, as at() throws on a missing one.
  for (size_t i = 0; i < slots.size(); ++i) {
    const bool used = i < iconSprites.size();
    slots[i]->SetActive(used);
    effectTargets.EffectFlashCharacters.at(i)->SetActive(used);
    if (used) slots[i]->Sprite = iconSprites[i];
  }
  StartAnimation();
}

void TrainingEffect::StartAnimation() {
  skipButtonImage->SetActive(true);
  AnimatorUtility::OnSkipCurrentAnimation();
  // The handle is kept so that SkipIntro can stop the routine midway.
  intro = StartRoutine(PlayAnimation());
}

Routine TrainingEffect::PlayAnimation() {
  Intro->SetActive(true);
  SoundPlayManager::PlaySETrainingEffect1();
  co_await PlayIntroState(ANIMATION_STATE_NAME_INTRO_LOCK_ON);
  SoundPlayManager::PlaySETrainingEffect2();
  co_await PlayIntroState(ANIMATION_STATE_NAME_INTRO_ABSORB_CARDS);
  SoundPlayManager::PlaySETrainingEffect1();
  co_await PlayIntroState(ANIMATION_STATE_NAME_INTRO_FLASH);
  Intro->SetActive(false);
  // Moves to PlayingSuccess before the panel starts, so that taps from here on skip the gauge and
  // the panel's end leads to Parameter.
  GoToNextStatus();
  ShowExperience();
}

Routine TrainingEffect::PlayIntroState(const char* stateName) {
  // Set directly, since this runs three times for one status. Advancing by a step would leave
  // PlayingIntro at the second stage.
  currentStatus = Status::PlayingIntro;
  AnimatorUtility::Play(Intro, stateName);
  co_await AnimatorUtility::WaitForAnimation(Intro);
}

void TrainingEffect::ShowExperience() {
  memberTrainingInformation->OnHandler = {this, &TrainingEffect::GoToNextStatus};
  memberTrainingInformation->ShowExperience(trainingResultPayload);
}

// A tap skips the intro, then the gauge, and at last closes the effect. In Parameter it closes
// only once the panel is complete.
void TrainingEffect::OnPointerDown(const PointerEvent& /*event*/) {
  switch (currentStatus) {
    case Status::PlayingIntro:
      skipButtonImage->SetActive(false);
      SkipIntro();
      break;
    case Status::PlayingSuccess:
      skipButtonImage->SetActive(false);
      memberTrainingInformation->Skip();
      break;
    case Status::Parameter:
      skipButtonImage->SetActive(false);
      if (memberTrainingInformation->IsComplete()) Hide();
      break;
    case Status::Stop:
    case Status::Loading: break;
  }
}

void TrainingEffect::SkipIntro() {
  Intro->SetActive(false);
  // Without this the routine would go on to its own end, advance the status a second time and
  // start the panel again.
  intro.Stop();
  GoToNextStatus();
  ShowExperience();
}

void TrainingEffect::Hide() {
  memberTrainingInformation->Hide();
  SuccessTraining->SetActive(false);
  hitArea->SetActive(false);
  GoToNextStatus();
  CommonHeader::GetInstance()->Show();
  HomeFooter::Instance()->Show();
}

void TrainingEffect::GoToNextStatus() {
  // The statuses start at 1, so the empty first entry keeps the names in line with their numbers.
  static constexpr const char* Names[] = {"", "Stop", "Loading", "PlayingIntro", "PlayingSuccess", "Parameter"};
  // The last status wraps round: Parameter (5) is followed by Stop (1), which makes the effect
  // ready for the next Play.
  const Status next =
      currentStatus == Status::Parameter ? Status::Stop : static_cast<Status>(static_cast<int>(currentStatus) + 1);
  // A trace of development builds: in the player's log it would read as something gone wrong.
  if constexpr (BuildSettings::IsDevelopment) {
    Log::Warning("{0} -> {1}", Names[static_cast<int>(currentStatus)], Names[static_cast<int>(next)]);
  }
  currentStatus = next;
}

}  // namespace Vantle
