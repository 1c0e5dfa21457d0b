/*
 * Plays the bonus display in stages. Open writes the points, hides the old top labels and starts
 * the animation; its end brings up the new top labels, and a delay later the open handler is
 * called. ShowParticle is a separate step for the caller, sending one particle to the gauge of
 * each member with a bonus. Each stage reads the result from the battle's status afresh and does
 * nothing with it when there is none.
 */
#include "battle/view/hud/turn_bonus_window.h"

#include "base/format.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/rules/status/turn_bonus_result_data.h"
#include "battle/view/hud/in_game_footer.h"
#include "core/anim/effect_animation_controller.h"
#include "core/catalogues/all_attribute.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace Vantle {
namespace {

constexpr float TopLabelTime = 1;
constexpr float BonusFlightTime = 1;
// Indexed by the attribute's number, as are the window's arrays, so the order must follow the
// enum.
constexpr std::array AttributeColors{Color::White, Color::FromBytes(80, 175, 255), Color::FromBytes(255, 120, 115),
                                     Color::FromBytes(25, 200, 105), Color::FromBytes(255, 240, 105)};
constexpr Color TopBonusColor{1, 0.922f, 0.016f, 1};

template <class Entry>
const Entry& EntryOf(const std::array<Entry, 5>& entries, Attribute attribute) {
  return entries.at(static_cast<std::size_t>(attribute));
}

std::shared_ptr<TurnBonusResultData> LatestTurnBonus(const Battle& battle) {
  return Deref(battle.Status).TurnBonusResultData;
}

}  // namespace

VANTLE_COMPONENT(TurnBonusWindow)
VANTLE_COMPONENT(TurnBonusIcon)

void TurnBonusWindow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eContoller, eTopLabels, eTexts, eParticles, eParticleStartPosiiton);
  BIND_PEERS(eFooter);
}

void TurnBonusWindow::Open() {
  showText();
  // Labels left from the last opening must go before the window is shown, as the new ones are due
  // only when the animation ends.
  hideTopLabel();
  eContoller->OnFinishHandler = {this, &TurnBonusWindow::onOpenComplete};
  Show();
  eContoller->Play("Play");
}

void TurnBonusWindow::OnCompleteClose() {
  // The window is hidden before the handler runs, so a handler that opens it again is not undone.
  Hide();
  OnCompleteCloseHandler();
}

void TurnBonusWindow::Show() { eContoller->Show(); }

void TurnBonusWindow::Hide() { eContoller->Hide(); }

void TurnBonusWindow::showText() {
  const auto bonus = LatestTurnBonus(SessionOf(*this).Battle);
  if (!bonus) return;
  for (const Attribute attribute : AllAttribute::Get()) {
    EntryOf(eTexts, attribute)->Text = Format("+{0}", bonus->GetMemberBonus(attribute));
  }
}

void TurnBonusWindow::hideTopLabel() {
  for (const auto& label : eTopLabels) {
    if (label) label->SetActive(false);
  }
}

void TurnBonusWindow::showTopLabel() {
  const auto bonus = LatestTurnBonus(SessionOf(*this).Battle);
  if (!bonus) return;
  for (const Attribute attribute : AllAttribute::Get()) {
    // An attribute can count as top with no points at all, so the label also needs a bonus above
    // 0.
    EntryOf(eTopLabels, attribute)
        ->SetActive(bonus->IsMemberTopBonus(attribute) && bonus->GetMemberBonus(attribute) > 0);
  }
}

void TurnBonusWindow::onOpenComplete() {
  showTopLabel();
  Delay(TopLabelTime, [this] { onShowTopLabelComplete(); });
}

void TurnBonusWindow::ShowParticle() {
  // Clears the particles of the last volley, which would otherwise stay visible for members that
  // earn nothing this time.
  HideParticle();
  const auto bonus = LatestTurnBonus(SessionOf(*this).Battle);
  if (!bonus) return;
  const MemberList members = Deref(SessionOf(*this).Battle.Team).GetAll();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const InGameTeamMemberData& member = *members[i];
    // Skipped members still use up an index, so a particle always belongs to the same place in the
    // team. Two members of one attribute each get their own, from the same starting point.
    if (bonus->GetMemberBonus(member.Attribute) < 1) continue;
    playParticle(i, member.Attribute, eFooter->GetMemberButton(member.UserCharacterId)->GaugePosition());
  }
}

void TurnBonusWindow::HideParticle() {
  for (const auto& particle : eParticles) particle->SetActive(false);
}

void TurnBonusWindow::playParticle(std::size_t index, Attribute attribute, Vec3 targetPosition) {
  const auto& particle = eParticles.at(index);
  particle->Color = EntryOf(AttributeColors, attribute);
  // The particle is moved to its start before it is activated, so it does not appear where its
  // last flight ended.
  particle->GetNode()->SetWorldPosition(EntryOf(eParticleStartPosiiton, attribute)->WorldPosition());
  particle->SetActive(true);
  particle->Play();
  Animate(particle).MoveWorld(targetPosition, BonusFlightTime).SetEase(Ease::Linear);
}

void TurnBonusIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(topText, pointText);
}

void TurnBonusIcon::Show(int point, bool isTop) {
  pointText->Text = Format("+{0}", point);
  // Both texts share one colour, but they are shown independently: the points need to be above 0,
  // the top mark only the flag.
  pointText->Color = topText->Color = isTop ? TopBonusColor : Color::Black;
  pointText->SetActive(point > 0);
  topText->SetActive(isTop);
}

}  // namespace Vantle
