#include "domain/member/awakening.h"

#include "core/constants/game_string.h"

namespace Vantle {

namespace {

struct AwakeningChoice {
  std::shared_ptr<MemberInformation> selectedMember;
  int afterCharacterId = 0;
};

StaticStore<AwakeningChoice> awakeningChoice;

}  // namespace

const char* AwakeningConditionMessage(AwakeningConditionStatus status) {
  switch (status) {
    case AwakeningConditionStatus::Possible: return "覚醒可能です";
    case AwakeningConditionStatus::LackMoney: return GameString::LackMoneyMessage;
    case AwakeningConditionStatus::Error:
    case AwakeningConditionStatus::LackMaterial: return "覚醒素材メンバーが不足しています";
    case AwakeningConditionStatus::LackBaseCharacterLevel: return "ベースメンバーのレベルが不足しています";
    default: return "";
  }
}

std::shared_ptr<MemberInformation> AwakeningBaseMemberInformationRepository::SelectedMember() {
  return awakeningChoice->selectedMember;
}

int AwakeningBaseMemberInformationRepository::AfterCharacterId() { return awakeningChoice->afterCharacterId; }

void AwakeningBaseMemberInformationRepository::SetSelectMember(std::shared_ptr<MemberInformation> value) const {
  awakeningChoice->selectedMember = std::move(value);
}

void AwakeningBaseMemberInformationRepository::SetSelectAfterCharacterId(int value) const {
  awakeningChoice->afterCharacterId = value;
}

}  // namespace Vantle
