// The page that shows one piece of equipment in full: its picture, stats, description and skills, and for owned
// equipment the protection against sale, which is saved when the page is left.
#pragma once

#include "domain/equipment/equipment_payloads.h"
#include "outgame/member/detail_parts.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

class Image;
class Label;
class RarityIcon;

using EquipmentDetailTabContentBase = DetailTabContent;

class EquipmentDetailContent : public EquipmentDetailTabContentBase {
 public:
  void Bind(Binder& bind) override;
  void SetDescription(const std::string& text);

 private:
  Ref<Label> description;
};

class EquipmentDetailActiveSkillContent : public ActiveSkillTabContent {};

class EquipmentDetailPassiveSkillContent : public EquipmentDetailTabContentBase {
 public:
  void Bind(Binder& bind) override;
  void SetInformation(const EquipmentPassiveSkillInformation& skill);
  void Clear();

 private:
  Ref<Label> Name;
  Ref<Label> description;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> grade;
};

class EquipmentDetailInformation : public StatLabels {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const EquipmentDetailPayload& payload);

 private:
  Ref<Label> itemName;
  Ref<Label> reinforceCount;
  Ref<RarityIcon> rarityIcon;
  Ref<AttributeIcon> attributeIcon;
};

class EquipmentImage : public Component {
 public:
  void Bind(Binder& bind) override;
  // From its bundle, which is loaded already. Nothing for an id of 0 or below.
  void LoadImageSync(int equipmentId);
  void Clear();

 private:
  Ref<Vantle::Image> image;
};

class EquipmentDetailPayloadRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const EquipmentDetailPayload& payload);

 private:
  Ref<ToggleButton> protectButton;
  Ref<EquipmentImage> equipmentImage;
  Ref<EquipmentDetailInformation> equipmentDetailInformation;
  Ref<EquipmentDetailContent> equipmentDetailContent;
  Ref<Node> equipmentActiveSkillTab;
  Ref<Node> equipmentPassiveSkillTab;
  Ref<EquipmentDetailActiveSkillContent> equipmentDetailActiveSkillContent;
  Ref<EquipmentDetailPassiveSkillContent> equipmentDetailPassiveSkillContent;
};

class EquipmentDetailScene : public StandardSubScene {
 public:
  // Saves a change of protection on every way out.
  void Hide() override;
};

class EquipmentDetailScreen : public ScreenBase {
 public:
  using Mode = EquipmentDetailMode;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;
  void SaveOnClosing() override { SaveProtect(); }
  void SaveProtect();
  static void OnProtectComplete(bool update);

  void OnProtectButtonClick();

 private:
  void Display();
  void DisplayTabContent();

  Ref<ToggleButton> protectButton;
  Ref<RadioButtonGroup> tabGroup;
  std::vector<Ref<EquipmentDetailTabContentBase>> tabContents;  // Description, active skill, passive skill.
  Ref<EquipmentDetailPayloadRenderer> equipmentDetailPayloadRenderer;
  std::shared_ptr<EquipmentDetailPayload> equipmentDetailPayload;
  bool changeProtection = false;
};

}  // namespace Vantle
