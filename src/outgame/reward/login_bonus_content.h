// The sheets of the login bonus page, and the cells of their days.
#pragma once

#include <string>
#include <vector>

#include "base/handler.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/shared/shared_list.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace Vantle {

class Graphic;
class ItemIcon;
class Label;

class LoginBonusListItem : public Component {
 public:
  void Bind(Binder& bind) override;

  void SetNumber(SpritePtr sprite) { number->Sprite = std::move(sprite); }
  // Shows the day's first reward. A day without any changes nothing.
  void SetParameter(const LoginBonusRewardInformation& day);
  // Only the day that was granted at this login takes the stamp.
  void StampIfReceived();

 private:
  Ref<ItemIcon> itemIcon;
  Ref<Label> count;
  Ref<Node> receivedIcon;
  Ref<Node> todayMark;
  Ref<Image> number;
  LoginBonusItemStatus status = LoginBonusItemStatus::None;
};

class LoginBonusContentBase : public Component {
 public:
  static constexpr const char* NumberImageFileNameFormat = "LoginBonusNo{0:D2}";

  // A moment after the tap that stamps today's reward.
  Handler<void()> OnReceiveEffectCompleteHandler;

  void Bind(Binder& bind) override;

  virtual void Show();
  virtual void Hide();
  // Days beyond the sheet's cells are left out.
  void CreateList(const SharedList<LoginBonusRewardInformation>& days);
  void EnableClickReceive();
  void DisalbeClickReceive();
  void OnClick();

 private:
  SpritePtr NumberImage(int day) const;

  Ref<Graphic> labelTapReceive;
  std::vector<SpritePtr> numberImages;
  std::vector<Ref<LoginBonusListItem>> listItems;
  Tween blink;
  bool enableClickReceive = false;
};

// For a campaign.
class LoginBonusContent : public LoginBonusContentBase {
 public:
  void Bind(Binder& bind) override;

  void SetInformation(const LoginBonusInformation& campaign);
  // Goes behind the sheet, in place of the last campaign's. Null for none.
  void SetArtwork(const TemplatePtr& picture);

 private:
  void SetPeriod(LoginBonusType type, const std::string& start, const std::string& end);

  Ref<Node> content;
  Ref<Node> linePeriod;
  Ref<Label> startPeriod;
  Ref<Label> endPeriod;
  Ref<Label> characterMessage;
  Ref<Node> artwork;
};

// For the month's calendar.
class DailyLoginBonusContent : public LoginBonusContentBase {};

}  // namespace Vantle
