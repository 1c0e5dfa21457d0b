// Opens the shared popups directly, including those that ordinary play seldom reaches.
#include <map>

#include "base/text.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "pilot/pilot.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/popups/feature_confirm_popups.h"
#include "ui/popups/home_notice_popups.h"
#include "ui/popups/infomation_popup.h"
#include "ui/popups/limit_popups.h"
#include "ui/popups/tips_popup.h"
#include "ui/popups/unlock_popup.h"

namespace Vantle::Piloting {
namespace {

using PopupText = const std::string&;

// Takes the information by value, so that it can set the flag on a copy of its own and move that
// into the shared pointer; the table's entries then give only the dialog's type and content.
void OpenUnlock(PopupText caption, FunctionLockInformation info) {
  info.UnlockEffectFlag = true;
  UnlockPopup::Open(std::make_shared<FunctionLockInformation>(std::move(info)), caption, 0);
}

// Loads the script data before it opens the popup. The text goes unused: the parameter only gives
// the function the signature that the table holds.
void OpenTips(PopupText /*text*/) {
  TipsManager::GetInstance()->LoadScriptData(1);
  TipsPopup::Open(TipsPopup::Type::Title);
}

// Built on the first call and shared by later ones. The lambdas capture nothing, so they convert
// to plain function pointers. What the text means depends on the entry: an address for `page`,
// several in one argument for `unlock-pictures`, and nothing where the parameter has no name.
const std::map<std::string, void (*)(PopupText)>& PopupOpeners() {
  static const std::map<std::string, void (*)(PopupText)> openers{
      {"alert", [](PopupText text) { AlertPopup::Open(text); }},
      {"confirm", [](PopupText text) { ConfirmPopup::Open(text); }},
      {"agree", [](PopupText text) { GenericPopup::Open(GenericPopup::ButtonType::Agree, "確認", text); }},
      {"error", [](PopupText text) { ErrorPopup::Open(ErrorPopup::ButtonType::TitleAndRetry, 0, text); }},
      {"ng-word", [](PopupText text) { NGWordPopup::Open(text); }},
      {"use-key", [](PopupText text) { UseKeyPopup::Open(text, 3); }},
      {"page", [](PopupText url) { InfomationPopup::GetInstance()->Open(url); }},
      {"unlock-text",
       [](PopupText text) { OpenUnlock("機能解放：エリートミッション", {.DialogType = 2, .DialogMessage = text}); }},
      {"unlock-pictures",
       [](PopupText urls) { OpenUnlock("機能解放：スカウト", {.DialogType = 1, .DialogImageUrl = SplitWords(urls)}); }},
      {"member-limit", [](PopupText) { MemberLimitOverPopup::Open(3); }},
      {"equipment-limit", [](PopupText) { EquipmentLimitOverPopup::Open(); }},
      {"friend-points", [](PopupText) { FriendPointMessagePopup::Open(3, 30, 250); }},
      {"re-challenge", [](PopupText) { ReChallengePopup::Open(); }},
      {"skill-change", [](PopupText text) { ActiveSkillChangePop::Open(text); }},
      {"characteristic-change", [](PopupText) { CharacteristicChangePopup::Open(CharacteristicType::Sniper); }},
      {"tips", OpenTips},
      {"no-tips", [](PopupText) { TipsPopup::GetInstance()->Hide(); }}};
  return openers;
}

}  // namespace

// popup KIND ["text"]
PILOT_COMMAND(OpenPopup, "popup") {
  const auto opener = PopupOpeners().find(command.At(0).Text);
  // Both calls return the same map, so the iterator may be compared with this end; the check has
  // to come before the opener is called through it.
  Require(opener != PopupOpeners().end(), "there is no such popup");
  // Without a second word the opener gets an empty text. The string is a temporary that lives only
  // until the opener returns.
  opener->second(command.Words.size() > 1 ? ReplaceAll(command.At(1).Text, "\\n", "\n") : "");
  // About 15 frames of 1/30 second, which the popup gets before the next command runs.
  pilot.Wait(0.5f);
}

// page SCENE. The team in use is selected first, as the pages that lead to most others would do.
PILOT_COMMAND(OpenPage, "page") {
  const OrganizationInformationRepository teams;
  // The team is looked up by the logged-in player's number, so this page needs a login first.
  teams.SetSelect(teams.Find(PlayerRepository::LoggedInPlayer().PartySetNumber));
  SubSceneManager::Instance()->Change(command.At(0).Text);
  pilot.Wait(0.5f);
}

}  // namespace Vantle::Piloting
