// Lets the player change their name, comment, sex and support member. It belongs to the home page, and is still open
// when the player comes back from choosing or inspecting that member.
#pragma once

#include <memory>
#include <string>

#include "base/handler.h"
#include "base/static_store.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class CharacterIcon;
class HorizonGauge;
class Label;
class PlayerName;
class RadioButtonGroup;
class RarityIcon;
class TextField;
struct MemberInformation;

class UserProfilePopup : public PopupBase<UserProfilePopup> {
 public:
  // The support member selection sets this, makes its choice the member detail subject, and reloads the home page.
  inline static StaticStore<bool> supportFlag;

  static void Open(Handler<void()> noHandler = {});

  void Bind(Binder& bind) override;

  void SetUserProfile();
  int GetUserSexType() const;
  // Takes over the choice of the support member selection.
  void Reload();

  void OnDecisionButtonClick();
  void OnCancelButtonClick();
  void OnCharacterIconClick();
  void OnCharacterLongPress();

 private:
  void OnStart() override;
  void ShowSupportMember();
  // The chosen one, else the saved one. Null with neither.
  std::shared_ptr<MemberInformation> SupportMember() const;
  void Save(const std::string& name, const std::string& comment);
  void ForgetChoice();

  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> userId;
  Ref<Label> userLevel;
  Ref<TextField> inputFieldusername;
  Ref<TextField> inputFielduserMessage;
  Ref<HorizonGauge> experienceGauge;
  Ref<Label> toNextLevel;
  Ref<RadioButtonGroup> userSexRadioButtonGroup;
  Ref<PlayerName> playerName;
  Handler<void()> OnNoButtonClickHandler;
  int chosenUserCharacterId = 0;  // Not yet saved; 0 for none.
};

}  // namespace Vantle
