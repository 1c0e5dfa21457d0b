// The training tab: a base member, the materials it is fed, what that would give, and the training itself.
#pragma once

#include "domain/member/training.h"
#include "outgame/member/member_tab_contents.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class CharacterIcon;
class DecisionGoldButton;
class ExperienceGauge;
class Label;
class PossessionCount;
class RarityIcon;
class TrainingEffect;

// The panel of the base member. The estimate and the result are written into its texts.
class TrainingBaseCharacterInformation : public Component {
 public:
  Ref<Label> beforeLevel;
  Ref<Label> afterLevel;
  Ref<Node> afterLevelSet;  // Shown only when the level would rise.
  Ref<ExperienceGauge> experienceGauge;
  Ref<Label> toNextLevelExperiencePoint;
  Ref<Label> getExperiencePoint;
  Ref<Label> beforeLimitBreak;
  Ref<Label> afterLimitBreak;
  Ref<Label> beforeLuck;
  Ref<Label> afterLuck;

  void Bind(Binder& bind) override;
  void SetBaseCharacter(int userCharacterId);
  void Show();
  void Hide();
  // The share of its present level that the base member has gained, read from the store.
  float BaseExperienceRate() const;

 private:
  Ref<CharacterIcon> characterIcon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreak;
  int baseCharacterId = 0;
};

class TrainingEstimatePayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const TrainingEstimatePayload& payload);

 private:
  Ref<DecisionGoldButton> decisionButton;
  Ref<TrainingBaseCharacterInformation> panel;
};

// Starts the result's effect, and brings the tab beneath it up to date.
class TrainingResultPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const std::shared_ptr<TrainingResultPayload>& payload);

 private:
  Ref<TrainingEffect> trainingEffect;
  Ref<DecisionGoldButton> decisionButton;
  Ref<TrainingBaseCharacterInformation> panel;
  Ref<CharacterListView> characterListView;
  Ref<PossessionCount> memberCount;
};

class MemberTrainingContent : public MemberScreenContentBase {
 public:
  void Bind(Binder& bind) override;
  void Show() override;
  void BatchSelect() override;
  void ClearSelect() override;
  void OnCharacterSelect(const Item& item) override;
  void OnCharacterDeselect(const Item& item) override;
  void OnClearSelectedItems() override;

  void OnDecisionButtonClick();

 private:
  // Who may be picked before and after the base.
  void UseBaseChoice();
  void UseMaterialChoice();
  void SelectBase(int userCharacterId);
  void UpdateTrainingEstimate();
  void EnableBatchSelectWhenSelectable();
  void OnTrainConfirmYes();
  void OnTrainComplete(std::shared_ptr<TrainingResultPayload> payload);
  void OnLoadAssetBundle();

  Ref<TrainingBaseCharacterInformation> baseCharacterInformation;
  Ref<DecisionGoldButton> decisionButton;
  Ref<TrainingEstimatePayloadRenderer> trainingEstimatePayloadRenderer;
  Ref<TrainingResultPayloadRenderer> trainingResultPayloadRenderer;
  std::shared_ptr<TrainingResultPayload> trainingResultPayload;
};

// Level and limit-break texts as the training pages show them.
void ShowTrainingLevel(Label& label, int level, bool isMax);
void ShowTrainingLimitBreak(Label& label, int limitBreak, bool isMax);

}  // namespace Vantle
