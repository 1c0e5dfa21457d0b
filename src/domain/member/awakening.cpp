/*
 * Holds the choice made on the awakening screens and supplies the text for each check result. The
 * choice lives in one store for the whole program, so every repository object sees the same member
 * and target character.
 */
#include "domain/member/awakening.h"

#include "core/texts/members.h"

namespace Vantle {

namespace {

// The two parts are set separately: selecting another member leaves the earlier target id in place
// until it is set as well.
struct AwakeningChoice {
  std::shared_ptr<MemberInformation> selectedMember;
  int afterCharacterId = 0;
};

StaticStore<AwakeningChoice> awakeningChoice;

}  // namespace

const char* AwakeningConditionMessage(AwakeningConditionStatus status) {
  switch (status) {
    case AwakeningConditionStatus::Possible: return GameString::AwakeningPossibleAwakeningMessage;
    case AwakeningConditionStatus::LackMoney: return GameString::AwakeningLackMoneyMessage;
    // An awakening without material rows shows the same text as one with too few materials.
    case AwakeningConditionStatus::Error:
    case AwakeningConditionStatus::LackMaterial: return GameString::AwakeningLackMaterialMessage;
    case AwakeningConditionStatus::LackBaseCharacterLevel: return GameString::AwakeningLackLevelMessage;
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
