// The list of players who offer a member, its row and its renderers.
#pragma once

#include "domain/mission/mission_payloads.h"
#include "outgame/mission/mission_widgets.h"
#include "outgame/mission/sliding_list_view.h"
#include "ui/framework/payload_renderer.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

// One player's row. SetParams fills it and has to run before either detail button is used, as both
// open their popup with SupportPlayer.
class SupportPlayerListViewItem : public ListViewItemBase {
 public:
  int UserId = 0;
  std::shared_ptr<SupportPlayerInformation> SupportPlayer;
  // Called with this row when the member's icon is tapped. The list assigns it while building the
  // row.
  ItemHandler OnCharacterIconClickHandler;

  void Bind(Binder& bind) override;
  void SetParams(const std::shared_ptr<SupportPlayerInformation>& player, const Ref<RectClip>& mask);
  void OnDetailButtonClick();
  void OnDetailResultButtonClick();

 private:
  void ShowFriendStatus(int status);

  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreak, characterLevel, playerName, playerLevel, message, friendStatus, friendPoint;
  Ref<Node> detailButton;
};

class SupportPlayerListView : public SlidingListView {
 public:
  // Must be set before CreateChildren, which gives it to the rows as it makes them; a handler set
  // later does not reach rows that already exist.
  ListViewItemBase::ItemHandler OnCharacterIconClickHandler;

  // Also slides the rows in.
  void CreateChildren(const SharedList<SupportPlayerInformation>& players);
};

// Used for the first display, where the area's evaluation is shown along with the players.
class SupportPlayerListStartPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const SupportPlayerListStartPayload& payload);

 private:
  Ref<MissionAreaEvaluationFrame> evaluationFrame;
  Ref<SupportPlayerListView> supporPlayerListView;
};

// Replaces only the rows and leaves the evaluation frame alone, so it suits a payload that carries
// new players but no area.
class SupportUserListPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const SupportPlayerListPayload& payload) { supporPlayerListView->CreateChildren(payload.SupportPlayers); }

 private:
  Ref<SupportPlayerListView> supporPlayerListView;
};

}  // namespace Vantle
