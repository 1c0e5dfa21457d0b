// The result's second step: the items won and the members rescued, each slot opening in the colour of its rarity.
#pragma once

#include "outgame/result/result_screen_content.h"
#include "outgame/result/result_step.h"

namespace Vantle {

class Animator;
class CharacterIcon;
class Image;
class ItemIcon;
class Label;
class ResultItemAndCharacterRenderer;

// How a covered slot bursts open: its "Play" state.
class ResultRarityEffectSet : public Component {
 public:
  void Bind(Binder& bind) override;
  // Shows the set, starts the burst and gives its length in seconds.
  float Play();

 private:
  Ref<Animator> animator;
};

// What the item and member slots share.
class ResultRewardIconBase : public Component {
 public:
  using RarityEffectSet = ResultRarityEffectSet;
  static constexpr float CompleteDelay = 0.5f;

  void Bind(Binder& bind) override;
  // Shows the slot covered, in the frame of its rarity.
  virtual void Show() = 0;
  void Hide() { SetActive(false); }
  void ShowIcon() { StartShowAnimation(); }
  virtual void StartShowAnimation() = 0;
  virtual void SkipShowIcon() = 0;
  void Complete() { CompleteHandler(); }

  Handler<void()> CompleteHandler;

 protected:
  // Plays `effect` and calls `then` when it is over; at once, in the next frame, without an effect.
  void PlayEffect(const Ref<RarityEffectSet>& effect, Handler<void()> then);
  void ShowCovered(const Ref<RarityEffectSet>& effect);

  Ref<Node> newIcon;
};

class ResultRewardPartsIcon : public ResultRewardIconBase {
 public:
  enum class Rarity { none = 0, bronze = 1, silver = 2, gold = 3 };

  void Bind(Binder& bind) override;
  void SetParameter(const RewardItem& reward);
  void SetIconImage(int itemId);
  void Show() override;
  void StartShowAnimation() override;
  void SkipShowIcon() override;

 private:
  Ref<RarityEffectSet> EffectOf(Rarity of) const;
  void PickRarity();
  void SkipStartShowAnimation();
  void IconShow();
  void SkipIconShow();

  Ref<Node> icon;  // The cover until the slot opens.
  Ref<RarityEffectSet> bronze, silver, gold;
  Ref<ItemIcon> itemIcon;
  Ref<Label> Amount;
  RewardItem rewardItem;
  Rarity rarity = Rarity::none;
};

class ResultRewardCharacterIcon : public ResultRewardIconBase {
 public:
  enum class Rarity { none = 0, black = 1, bronze = 2, silver = 3, gold = 4 };

  void Bind(Binder& bind) override;
  void SetParameter(const RewardCharacter& reward);
  void Show() override;
  void StartShowAnimation() override;
  void SkipShowIcon() override;

 private:
  Ref<RarityEffectSet> EffectOf(Rarity of) const;
  void PickRarity();
  void SkipStartShowAnimation();
  void IconShow();
  void SkipIconShow();
  void ChangeCharacterDetailScene();

  Ref<RarityEffectSet> black, bronze, silver, gold;
  Ref<CharacterIcon> characterIcon;
  RewardCharacter rewardCharacter;
  Rarity rarity = Rarity::none;
};

// What the item and member rows share: they open their slots one after the other.
class ResultRewardIconListBase : public Component {
 public:
  static constexpr float ShowCompleteDelay = 0.5f;

  void Bind(Binder& bind) override;
  void Initialize();
  void SetIconImage(int index);
  // Opens the next slot, or reports the row done once every slot is open.
  void ShowIcons();
  void OnShowComplete() { OnIconShowCompleteHandler(); }

  Handler<void()> OnIconShowCompleteHandler;

 protected:
  virtual std::vector<Ref<ResultRewardIconBase>> Icons() const = 0;
  virtual int RewardCount() const = 0;
  virtual bool IsSkipping() const = 0;
  virtual void OnEveryIconShown() {}

  Ref<ResultItemAndCharacterRenderer> resultItemAndCharacterRenderer;
  int saveIconsCount = 0;
};

class ResultRewardPartsIconList : public ResultRewardIconListBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const std::vector<RewardItem>& items);

 private:
  std::vector<Ref<ResultRewardIconBase>> Icons() const override { return {icons.begin(), icons.end()}; }
  int RewardCount() const override { return saveItemsCount; }
  bool IsSkipping() const override;
  void OnEveryIconShown() override;

  std::vector<Ref<ResultRewardPartsIcon>> icons;
  int saveItemsCount = 0;
};

class ResultRewardCharacterIconList : public ResultRewardIconListBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const std::vector<RewardCharacter>& members);

 private:
  std::vector<Ref<ResultRewardIconBase>> Icons() const override { return {icons.begin(), icons.end()}; }
  int RewardCount() const override { return saveCharactersCount; }
  bool IsSkipping() const override;

  std::vector<Ref<ResultRewardCharacterIcon>> icons;
  int saveCharactersCount = 0;
  int newCharacterCount = 0;  // The index of the last new member.
};

// The panel of both rows.
class ResultRewardContent : public ResultScreenContentBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;

 private:
  Ref<ResultRewardPartsIconList> partsIconList;
  Ref<ResultRewardCharacterIconList> characterIconList;
};

class ResultItemAndCharacterRenderer : public ResultStepRenderer {
 public:
  enum class Status {
    Start = 0,
    itemSkip = 1,          // The remaining items open at once.
    itemSkipComplete = 2,  // The items are done, skipped or not.
    CharacterSkip = 3,     // The remaining members open at once.
    CharacterComplete = 4,
    Ready = 5,
    Complete = 6
  };

  void Bind(Binder& bind) override;
  void Render(std::shared_ptr<InGameResultPayload> result);
  void Complete();

  Status status = Status::Start;

 private:
  void ShowItems();
  void ShowCharacters();
  void OnShowItemComplete();
  void OnShowCharacterComplete();

  Ref<Node> itemAndCharacter, expAndMoney;
  Ref<ResultRewardPartsIconList> partsIconList;
  Ref<ResultRewardCharacterIconList> characterIconList;
  Ref<Label> rewardAcquisition, rewardCharacter, noRewardAcquisition, noRewardCharacter;
};

}  // namespace Vantle
