/*
 * Opens the awakening page for the tapped member, after storing that member and its first target
 * as the selection which the page's services read.
 */
#include "outgame/member/awakening_tab_content.h"

#include "domain/member/awakening.h"
#include "engine/layout/binder.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

VANTLE_COMPONENT(MemberAwakeContent)

void MemberAwakeContent::Bind(Binder& bind) {
  MemberScreenContentBase::Bind(bind);
  BIND_FIELDS(beforeSelectFrame);
}

// One member at a time: the tab offers no picking of several.
void MemberAwakeContent::Show() {
  beforeSelectFrame->SetActive(true);
  for (const auto& button : {batchSelectButton, selectClearButton}) {
    if (!button) continue;
    button->SetDisabled(true);
    button->Hide();
  }
  MemberScreenContentBase::Show();
}

void MemberAwakeContent::OnCharacterSelect(const Item& item) {
  // Remembered even when the tap leads nowhere.
  baseCharacter = item->GetComponent<CharacterListViewItem>();
  const auto member = MemberInformationRepository().Find(baseCharacter->UserCharacterId);
  // Returning before the selection is touched keeps the previous one whole, and guarantees that
  // front() below has an element to read.
  if (!member || member->AfterAwakeningCharacterIds.empty()) return;
  const AwakeningBaseMemberInformationRepository selection;
  selection.SetSelectMember(member);
  // The selection is complete before the scene is added, so the new page can rely on it.
  selection.SetSelectAfterCharacterId(member->AfterAwakeningCharacterIds.front());
  SubSceneManager::Instance()->Add<AwakeningScene>();
}

}  // namespace Vantle
