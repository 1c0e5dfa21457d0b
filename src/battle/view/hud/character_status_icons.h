// A strip of status icons, which turns its pages when a character has more statuses than it has slots.
#pragma once

#include <optional>
#include <span>

#include "battle/rules/characters/status_effects.h"
#include "battle/view/hud/character_status_icon.h"

namespace Vantle {

// It shows the records that it was handed, never the battle's state, and only as of the last Show.
class CharacterStatusIcons : public Component {
 public:
  using Type = CharacterStatusIcon::Type;
  using BufferPtr = std::shared_ptr<InGameBufferData>;
  using AilmentPtr = std::shared_ptr<InGameStatusAilmentData>;

  static constexpr float SWITCH_TIME = 1.0f;

  void Bind(Binder& bind) override;
  void Initilaize();
  void Show();
  void ShowNormal() { Recount(GetEntryDataNumber(), NormalDisplayPriority()); }
  void ShowAbridgement() { Recount(GetAbridgementEntryDataNumber(), AbridgementDisplayPriority()); }
  void ShowIconsNormal(int index) { ShowPage(NormalDisplayPriority(), index); }
  void ShowIconsAbridgement(int index) { ShowPage(AbridgementDisplayPriority(), index); }
  void Hide();

  // A record takes the place of the one that it overrides.
  void AddStatusBuffer(const BufferPtr& buffer);
  void RemoveStatusBuffer(const BufferPtr& buffer);
  void SetStatusBuffers(std::vector<BufferPtr> list) { statusBuffers = std::move(list); }
  void AddStatusAilment(const AilmentPtr& ailment);
  void RemoveStatusAilment(const AilmentPtr& ailment);
  void SetStatusAilments(std::vector<AilmentPtr> list) { statusAilments = std::move(list); }
  // Takes copies of both lists, so that the strip does not run ahead with the rules.
  void CopyStatuses(const InGameCharacterData& character);

  BufferPtr GetStatusBufferData(StatusBufferEffectType type, Attribute attribute, CharacteristicType job) const;
  BufferPtr GetStatusBufferData(InGameBufferData::ParameterStatus status) const;
  BufferPtr GetStatusBufferData(Type type) const;
  AilmentPtr GetStatusAilmentData(StatusAilmentEffectType type) const;
  AilmentPtr GetStatusAilmentData(Type type) const;
  bool ExistStatusData(Type type) const { return TurnsOf(type).has_value(); }
  int GetEntryDataNumber() const { return CountEntries(NormalDisplayPriority()); }
  int GetAbridgementEntryDataNumber() const { return CountEntries(AbridgementDisplayPriority()); }
  void SetIcon(Type type, int index);

 private:
  using Priority = std::span<const Type>;
  static Priority NormalDisplayPriority();
  static Priority AbridgementDisplayPriority();

  void OnUpdate() override;
  std::optional<int> TurnsOf(Type type) const;
  int CountEntries(Priority priority) const;
  void Recount(int entryCount, Priority priority);
  void ShowPage(Priority priority, int page);
  int PageSize() const { return static_cast<int>(icons.size()); }

  Ref<Node> content;
  std::vector<Ref<CharacterStatusIcon>> icons;
  bool isAbridgement = false;  // All buffs share one icon, and so do all debuffs.
  int currentMaxIndex = 0;     // The last page.
  int displayIndex = 0;
  float time = 0;
  std::vector<BufferPtr> statusBuffers;
  std::vector<AilmentPtr> statusAilments;
};

}  // namespace Vantle
