// One characteristic of the player: its rank, parameters, description and charge skills, and its rank tree, from
// which it is reinforced and its limits are broken.
#pragma once

#include <vector>

#include "domain/characteristic/characteristic_payloads.h"
#include "outgame/characteristic/characteristic_rank_list.h"
#include "outgame/member/detail_parts.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

class Animator;
class Image;
class Label;
struct PlayerCharacteristic;

// The rank that the tree opens at: the first, or near the top once the characteristic has left the first screenful,
// the current rank while six rows or more follow it, else the last row. Below 2 the tree is not scrolled.
int RankTreeScrollTarget(int rank, int lastRankInTree);

class CharacteristicDetailTabGroup : public DetailTabGroup {
 public:
  static constexpr int SecondChargeSkillIndex = 3;

  CharacteristicDetailTabGroup() : DetailTabGroup(SecondChargeSkillIndex) {}
};

// Shows and hides one tab's content.
class CharacteristicDetailTabContentBase : public DetailTabContent {};

// Beside a CharacteristicDetailTabContentBase on the same node.
class CharacteristicDetailParameterContent : public StatLabels {
 public:
  void SetParameter(const CharacteristicPayload& payload) { ShowStats(*payload.Characteristic, RateStyle::Percent); }
};

class CharacteristicDetailContent : public DetailTabContent {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const CharacteristicPayload& payload);

 private:
  Ref<Label> description;
};

class CharacteristicChargeSkillContent : public ChargeSkillTabContent {};

using CharacteristicTabContents = std::vector<Ref<DetailTabContent>>;

// The charge skills follow the suit of the selected team's equipment; without equipment they stay as they were.
class CharacteristicChargeSkillRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetChargeSkillTabCount(int count, CharacteristicTabContents& tabContents);

 protected:
  void RenderChargeSkills(const PlayerCharacteristic& characteristic, CharacteristicTabContents& tabContents);
  void RenderTexts(const CharacteristicPayload& payload);

  Ref<CharacteristicRankListView> rankListView;
  Ref<CharacteristicDetailParameterContent> parameterContent;
  Ref<CharacteristicDetailTabGroup> tabGroup;
  Ref<CharacteristicDetailContent> descriptionContent;
  Ref<CharacteristicChargeSkillContent> chargeSkillContent;
  Ref<CharacteristicChargeSkillContent> chargeSkillContent2;
};

class CharacteristicDetailPayloadRenderer : public CharacteristicChargeSkillRenderer {
 public:
  void Bind(Binder& bind) override;
  void Render(const CharacteristicDetailPayload& payload, CharacteristicTabContents& tabContents);
  void SetRank(int value);

 protected:
  void OnEnable() override { rankBlink.Play(); }
  void OnDisable() override { rankBlink.Pause(); }
  void OnDestroy() override { rankBlink.Kill(); }

 private:
  Ref<Label> rank;
  Ref<Image> rankLabel;
  Tween rankBlink;
};

class ReinforceCharacteristicResultPayloadRenderer : public CharacteristicChargeSkillRenderer {
 public:
  void Bind(Binder& bind) override;
  void Render(const ReinforceCharacteristicResultPayload& result);

 private:
  Ref<CharacteristicDetailPayloadRenderer> detailRenderer;
};

class BreakCharacteristicLimitResultPayloadRenderer : public CharacteristicChargeSkillRenderer {
 public:
  void Render(const BreakCharacteristicLimitResultPayload& result, CharacteristicTabContents& tabContents);
};

class CharacteristicDetailScene : public StandardSubScene {};

class CharacteristicDetailScreen : public ScreenBase {
 public:
  // How long the animations of both operations play before the page shows the new values.
  static constexpr float EffectSeconds = 2.6f;
  static constexpr float ArrivalPopupDelay = 1.0f;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

  void OnActiveSkillListButtonClick();

 private:
  void Prepare();
  void DisplayTabContent();
  void OnTabSelect(int /*index*/) { DisplayTabContent(); }
  void OnNodeIconClick();
  void OnLockIconClick();
  void OnReinforcementPopupYesClick();
  void OnReinforceComplete(std::shared_ptr<ReinforceCharacteristicResultPayload> result);
  void OnLimitBreakthroughPopupYesClick();
  void OnBreakCharacteristicLimitComplete(std::shared_ptr<BreakCharacteristicLimitResultPayload> result);
  void SwitchAnimator(const Ref<Animator>& animator, bool on);

  Ref<CharacteristicRankListHeader> listHeader;
  Ref<CharacteristicRankListView> rankListView;
  Ref<CharacteristicDetailTabGroup> tabGroup;
  CharacteristicTabContents tabContents;  // Tab i shows content i.
  Ref<CharacteristicDetailPayloadRenderer> detailRenderer;
  Ref<ReinforceCharacteristicResultPayloadRenderer> reinforceResultRenderer;
  Ref<BreakCharacteristicLimitResultPayloadRenderer> limitBreakResultRenderer;
  Ref<Animator> reinforcement;
  Ref<Animator> limitBreakthrough;
  Ref<Image> CharacteristicIcon;
  CharacteristicRankListViewItem::IconSprites iconSprites;
  std::shared_ptr<ReinforceCharacteristicResultPayload> reinforceResult;
  std::shared_ptr<BreakCharacteristicLimitResultPayload> limitBreakResult;
  CharacteristicDetailScreenArguments arguments;
  Tween effect;  // The wait of a running animation; touches stay blocked meanwhile.
};

}  // namespace Vantle
