// The panels, tabs, picture and model of the protagonist's page.
#pragma once

#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "outgame/member/detail_parts.h"
#include "ui/framework/payload_renderer.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

class CharacteristicIcon;
class ItemIcon;
class RarityIcon;
struct EquipmentInformation;
struct EquipmentPassiveSkillInformation;
struct PlayerCharacteristic;
struct PlayerDetailPayload;

// The characteristic's stats come from the StatLabels base; this class adds the icon and the rank.
class PlayerDetailCharacteristicParameter : public StatLabels {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const PlayerCharacteristic& characteristic);

 private:
  Ref<CharacteristicIcon> characteristicIcon;
  Ref<Label> characteristicRank;
};

// Shows the equipped item and leads to the equipment selection when its icon is tapped.
class PlayerDetailEquipmentParameter : public StatLabels {
 public:
  void Bind(Binder& bind) override;
  // Null clears it.
  void SetParameter(const EquipmentInformation* equipment);
  void Clear();
  void OnIconClick();

 private:
  Ref<RarityIcon> rartyIcon;
  Ref<Label> grade;
  Ref<ItemIcon> itemIcon;
  Ref<Label> reinforceCount;
};

// Shares its one constant with the payload renderer, so the tab and its content are placed at the
// same index.
class PlayerDetailTabGroup : public DetailTabGroup {
 public:
  // Counted from 0, so the second charge skill takes the third place.
  static constexpr int SecondChargeSkillIndex = 2;

  PlayerDetailTabGroup() : DetailTabGroup(SecondChargeSkillIndex) {}
};

// Passes the payload's characteristic and equipment to their two panels and sets the number of
// charge skill tabs.
class PlayerInformation : public SlidingDetailPanel {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const PlayerDetailPayload& payload);

 private:
  Ref<PlayerDetailCharacteristicParameter> characteristicParameter;
  Ref<PlayerDetailEquipmentParameter> equipmentParameter;
  Ref<PlayerDetailTabGroup> tabGroup;
};

class PlayerDetailTabAndContent : public SlidingDetailPanel {};

using PlayerTabContentBase = DetailTabContent;
class PlayerActiveSkillContent : public ActiveSkillTabContent {};
class PlayerChargeSkillContent : public ChargeSkillTabContent {};

class PlayerEquipmentActiveSkill : public ActiveSkillTabContent {
 private:
  // Overridden because this skill's need is written as a hit count.
  const char* NeedPowerFormat() const override;
};

class PlayerEquipmentPassiveSkill : public PlayerTabContentBase {
 public:
  void Bind(Binder& bind) override;
  // Null for none.
  void SetInformation(const EquipmentPassiveSkillInformation* skill);

 private:
  Ref<Label> skillName;
  Ref<Label> description;
};

// The page owns the list of tab contents and lends it to each call; the renderer keeps no
// reference to it.
class PlayerDetailPayloadRenderer : public PayloadRendererBase {
 public:
  using TabContents = std::vector<Ref<PlayerTabContentBase>>;

  void Bind(Binder& bind) override;
  // Reorders `tabContents` to match the tabs.
  void Render(const PlayerDetailPayload& payload, TabContents& tabContents);
  // Render calls this itself, with the count taken from the characteristic.
  void SetChargeSkillTabCount(int count, TabContents& tabContents);

 private:
  Ref<PlayerInformation> playerInformation;
  Ref<PlayerActiveSkillContent> activeSkillContent;
  Ref<PlayerChargeSkillContent> chargeSkillContent;
  // Used only when the characteristic has a second charge skill, and moved within the page's list
  // accordingly.
  Ref<PlayerChargeSkillContent> chargeSkillContent2;
  Ref<Node> equipmentActiveSkillTab;
  Ref<Node> equipmentPassiveSkillTab;
  Ref<PlayerEquipmentActiveSkill> equipmentActiveSkill;
  Ref<PlayerEquipmentPassiveSkill> equipmentPassiveSkill;
};

// Shows the protagonist's picture either as a bust-up on the left or as a whole figure. Changing
// between the two moves the image and loads nothing.
class PlayerDetailImage : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show(int masterPlayerId);
  void Hide();
  void ChangeLeftBustup();
  void ChangeWhole();

 private:
  void OnCreate() override;

  Ref<Image> playerImage;
  Ref<DetailFigureFrame> frame;
  // Bound with the fields in Bind, so 0.2 is only the default.
  float changeTime = 0.2f;
  int wantedId = 0;  // A picture that arrives for another id is outdated.
};

// Its visibility is both the alpha and the active state: Show activates first and then fades in,
// Hide fades out and then deactivates.
class PlayerDetailCommentBalloon : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;

  void Bind(Binder& bind) override;
  void SetComment(const std::string& text);
  void Show(bool animation);
  void Hide();

 private:
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> comment;
  // The fade in progress, kept so that Show and Hide can each stop what the other began.
  Tween fade;
};

// Keeps every model it has loaded and shows at most one of them.
class PlayerDetailCharacterModel : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show(int masterPlayerId);
  void Hide();

 private:
  // Brings the stand and all models in line with wantedId; it is the only place that switches them
  // on or off.
  void ShowWanted();

  Ref<Node> stand;
  // The parent under which loaded models are created.
  Ref<Node> content;
  OrderedMap<int, Ref<Node>> player3dModelList;  // By master player id.
  int wantedId = 0;                              // 0 while hidden.
};

}  // namespace Vantle
