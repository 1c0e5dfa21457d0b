// The awakening tab of the member page: a tap on a member that can awaken opens the awakening page for it.
#pragma once

#include "outgame/member/member_tab_contents.h"

namespace Vantle {

class MemberAwakeContent : public MemberScreenContentBase {
 public:
  void Bind(Binder& bind) override;
  void Show() override;
  void OnCharacterSelect(const Item& item) override;

 private:
  Ref<Node> beforeSelectFrame;
  Ref<CharacterListViewItem> baseCharacter;  // The card tapped last.
};

}  // namespace Vantle
