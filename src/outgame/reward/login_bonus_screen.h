// Shows what the server granted at this login, one sheet after another, and then goes home.
#pragma once

#include <memory>
#include <vector>

#include "outgame/reward/login_bonus_content.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class LoginBonusInformationPayloadRenderer;
struct LoginBonusInformationPayload;

class LoginBonusScene : public SubSceneBase {
 public:
  void Initialize() override;
};

class GetLoginBonusInformationService {
 public:
  std::shared_ptr<LoginBonusInformationPayload> Get() const;
};

class ClearLoginBonusInformationService {
 public:
  void Clear() const;
};

class LoginBonusScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  // Forgets the bonuses and changes to the home page. That change hides this page again, which then does nothing.
  void Hide() override;
  void ShowFooter() override {}

  template <class T>
  Ref<T> GetLoginBonusContent() const {
    for (const auto& sheet : loginBonusContents) {
      if (auto* match = dynamic_cast<T*>(sheet.Get())) return match;
    }
    return nullptr;
  }

 private:
  void Display();
  void ChangeToHome();

  Ref<LoginBonusInformationPayloadRenderer> loginBonusInformationPayloadRenderer;
  std::vector<Ref<LoginBonusContentBase>> loginBonusContents;
  std::shared_ptr<LoginBonusInformationPayload> payload;
  bool isLeaving = false;
};

}  // namespace Vantle
