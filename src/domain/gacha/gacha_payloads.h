#pragma once

// What the gacha screen shows, and the rule for the gachas that can be drawn once a day.

#include <optional>

#include "domain/gacha/gacha_information.h"
#include "domain/member/member_information.h"

namespace Vantle {

struct GachaPayload {
  std::shared_ptr<Vantle::GachaInformation> GachaInformation;
  bool Executable = false;  // False only for a daily gacha already drawn today; the server decides other limits.
};

class GachaPayloadFactory {
 public:
  // The hour of the device's day at which daily gachas come back.
  static constexpr int DaylyChangeHours = 0;

  // Reads the clock once, so that everything one factory builds agrees on the day.
  GachaPayloadFactory();
  std::shared_ptr<GachaPayload> Create(const std::shared_ptr<GachaInformation>& gacha) const;

 private:
  bool IsExecutable(const GachaInformation& gacha) const;

  DateTime now;
};

// Null where the page has no such button.
struct GachaButtonPayload {
  std::shared_ptr<GachaPayload> LeftButtonGacha;
  std::shared_ptr<GachaPayload> CenterButtonGacha;
  std::shared_ptr<GachaPayload> RightButtonGacha;
};

class GachaButtonPayloadFactory {
 public:
  std::shared_ptr<GachaButtonPayload> Create(const GachaPageInformation& page) const;
};

// In all of these UseItemCount is how much of the page's currency the player holds.
struct GachaListPayload {
  SharedList<GachaPageInformation> GachaPageInformations;
  std::shared_ptr<GachaPageInformation> InitialGachaPageInformation;
  int UseItemCount = 0;
  std::shared_ptr<Vantle::GachaButtonPayload> GachaButtonPayload;
};

struct GachaPageGroupPayload {
  GachaPageGroupType PageGroupType = GachaPageGroupType::Friend;
  int UseItemId = 0;
  int UseItemCount = 0;
  std::shared_ptr<Vantle::GachaButtonPayload> GachaButtonPayload;
};

struct SelectGachaPagePayload {
  std::shared_ptr<Vantle::GachaPageInformation> GachaPageInformation;
  int UseItemCount = 0;
  std::shared_ptr<Vantle::GachaButtonPayload> GachaButtonPayload;
};

enum class GachaResultStatus : int { Success = 0, LackMoney = 1 };

struct GachaResultCharacterPayload {
  std::shared_ptr<Vantle::MemberInformation> MemberInformation;
  bool JokerEffect = false;  // Revealed with the special card effect.
};

struct GachaResultPayload {
  GachaResultStatus Status = GachaResultStatus::Success;
  int UseItemId = 0;
  int UseItemCount = 0;
  std::optional<SharedList<GachaResultCharacterPayload>> Members;  // Absent for LackMoney, like the buttons.
  std::shared_ptr<Vantle::GachaButtonPayload> GachaButtonPayload;
  int GachaId = 0;
};

}  // namespace Vantle
