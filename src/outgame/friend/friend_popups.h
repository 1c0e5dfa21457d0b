// The popups that show another player before a friend command.
#pragma once

#include <string>

#include "ui/framework/popup_base.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

class CharacterIcon;
class Label;
class RarityIcon;

class FriendPopupBase : public AnyPopup {
 public:
  void Bind(Binder& bind) override;
  // The four leader values open the member's detail; the five texts are shown as given. A null handler keeps the one
  // set before.
  void Open(int characterId, int characterLevel, int characterActiveSkillLevel, int limitBreak,
            const std::string& requestName, const std::string& requestUserId, const std::string& requestLevel,
            const std::string& requestLastPlayTime, const std::string& requestMessage, Handler<void()> yesHandler,
            Handler<void()> noHandler = {});
  void SetMessageText(int characterId, int characterLevel, int characterActiveSkillLevel, int limitBreak,
                      const std::string& requestName, const std::string& requestUserId, const std::string& requestLevel,
                      const std::string& requestLastPlayTime, const std::string& requestMessage);
  void OnCharacterIconClick() const;

 private:
  void Answer(Handler<void()> chosen);

  int characterId = 0;
  int characterLevel = 0;
  int characterActiveSkillLevel = 0;
  int limitBreak = 0;
  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;
  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> friendname, friendUserId, friendLevel, friendLastPlayTime, friendMessage;
};

// Before a removal or a request.
class FriendPopup : public FriendPopupBase {};
// Accepts or refuses a request, or closes without doing either.
class FriendApprovePopup : public FriendPopupBase {};

// FriendPopup's action button.
class FriendButton : public ImageButton {
 public:
  void Bind(Binder& bind) override;
  void FriendButtonChange(bool removes) { SetFace(removes ? RemoveButton : RequestButton); }

 private:
  ButtonFace RemoveButton;
  ButtonFace RequestButton;
};

}  // namespace Vantle
