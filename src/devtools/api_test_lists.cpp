/*
 * Defines the tables of controls and buttons behind six API test forms, along with the helpers
 * that build their requests. A tap's handler reads the form's inputs by control name, fills a
 * request record and passes it to Form::Send, whose reply may be logged or written back into a
 * field. Simple requests are described by Plain or Fields, while those with lists, optional values
 * or reply handling have lambdas of their own. TestApiList also selects the server, and its login
 * stores the session key from the reply. Keys are masked before they are logged.
 */
#include "devtools/api_test_lists.h"

#include "base/clock.h"
#include "core/util/time_utility.h"
#include "data/wire/endpoints/character_dto.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "data/wire/endpoints/friend_dto.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "data/wire/endpoints/item_dto.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "devtools/debug_requests.h"
#include "devtools/set_debug_server_service.h"
#include "engine/layout/binder.h"
#include "engine/widgets/dropdown.h"
#include "net/endpoints/get_master_api.h"
#include "net/transport/api_manager.h"
#include "net/transport/net_util.h"

namespace Vantle {
namespace {

using Form = ApiTestForm;
// Short names for the tables below. A control listed with only a name gets the default kind, Text.
constexpr ApiControlKind SecretKind = ApiControlKind::Secret, ToggleKind = ApiControlKind::Toggle,
                         ChoiceKind = ApiControlKind::Choice;
// A fixed length, so that the mask does not show how long the hidden value is.
constexpr const char* Mask = "********";

// A request without fields of its own, whose reply handler does nothing but report.
template <class Record>
ApiTestButton Plain(std::string name, const char* replyHandler) {
  // The lambda keeps the bare pointer replyHandler, so the text must live as long as the table;
  // the tables pass string literals. The record is made anew on each tap.
  return {std::move(name), [replyHandler](Form&) { Form::Send(replyHandler, Record{}); }};
}

// A request whose fields each come from one control: a whole number from a text field, a flag from a toggle.
template <class Record>
struct Filled {
  // The member's type picks the constructor, so exactly one of the two pointers is set.
  // {&SaveClearOrderRequestDto::dailyFlag, "dailyToggle"} takes the bool one and leaves `number`
  // null.
  Filled(int Record::*number, const char* control) : number(number), control(control) {}
  Filled(bool Record::*flag, const char* control) : flag(flag), control(control) {}

  int Record::*number = nullptr;
  bool Record::*flag = nullptr;
  // Kept as a pointer and not copied, so it too has to be a string literal or something that lives
  // as long.
  const char* control;
};

// Each tap fills a new request, so no value carries over from an earlier one. For SaveClearOrder,
// "12" in userOrderInformationId1 with dailyToggle on gives userOrderInformationId 12 and
// dailyFlag true. A text that is not a whole number throws out of the loop before Send, so nothing
// goes out half filled.
template <class Record>
ApiTestButton Fields(std::string name, const char* replyHandler, std::vector<Filled<Record>> fields) {
  return {std::move(name), [replyHandler, fields](Form& form) {
            Record request;
            for (const Filled<Record>& field : fields) {
              // The pointer that is set also decides which kind of control is looked up, so an int
              // member must name a text field and a bool member a toggle.
              if (field.number) request.*field.number = form.Number(field.control);
              if (field.flag) request.*field.flag = form.IsOn(field.control);
            }
            Form::Send(replyHandler, request);
          }};
}

// The index of a choice as the value 1, 2, ... that it stands for; another index gives 0.
int OneBased(int index, int count) { return index >= 0 && index < count ? index + 1 : 0; }

// Wraps bare ids for requests that expect whole records: 5 and 9 become two entries with those ids
// and all else at its default. Order and duplicates are kept, and an empty list stays empty. Entry
// needs an assignable `id`.
template <class Entry>
std::vector<Entry> IdEntries(const std::vector<int>& ids) {
  std::vector<Entry> entries;
  for (const int id : ids) {
    Entry entry;
    entry.id = id;
    entries.push_back(entry);
  }
  return entries;
}

// The empty checks of an area start: the first empty field ends the tap with its message.
bool HasAreaStartFields(const Form& form, const char* area, const char* support, const char* party) {
  // Checked in the order area, support, party, so with several fields empty only the first is
  // named. Text such as "abc" passes here and is turned down later by Number in AreaStart.
  for (const auto& [field, message] :
       {std::pair{area, "エリアID入力してください"}, std::pair{support, "助っ人ユーザID入力してください"},
        std::pair{party, "パーティ編成番号を入力してください"}}) {
    if (form.Text(field).empty()) {
      Log::Info(message);
      return false;
    }
  }
  return true;
}

// Serves the normal, event and elite starts, whose records share these three member names. Number
// throws at the first text that is not a whole number, so the record is returned complete or not
// at all.
template <class Record>
Record AreaStart(const Form& form, const char* area, const char* support, const char* party) {
  Record request;
  request.areaId = form.Number(area);
  request.supportUserId = form.Number(support);
  request.partySetNumber = form.Number(party);
  return request;
}

// The clear counterpart of AreaStart, also shared by three records. It reads toggles only, so
// nothing typed can stop it. Callers pass the emergency toggle first and then the three
// evaluations in order; as all four are plain strings, the compiler would not notice a swap.
template <class Record>
Record AreaClear(const Form& form, const char* emergency, const char* first, const char* second, const char* third) {
  Record request;
  request.emergencyWaveFlag = form.IsOn(emergency);
  request.clearEvaluation1Flag = form.IsOn(first);
  request.clearEvaluation2Flag = form.IsOn(second);
  request.clearEvaluation3Flag = form.IsOn(third);
  return request;
}

// The message for a filled list comes before the one for an empty list, although the flag asks for
// emptiness: true logs `empty`, false logs `exists`.
void LogListState(bool isEmpty, const char* exists, const char* empty) { Log::Info(isEmpty ? empty : exists); }

// Runs for a decoded login reply, after Send has reported the result code. The reply is logged
// through MaskedLoginJson, while the session key is taken from the reply itself, since the masked
// copy holds only the mask.
void LoginResult(const LoginResponseDto& reply) {
  Log::Info(MaskedLoginJson(reply));
  // The user part may be absent from a reply, so it is tested before its name is read.
  if (reply.userDto) Log::Info(reply.userDto->name);
  // The server time is logged as seconds and then as a date converted back from those seconds,
  // followed by DateTime::Now(), so that the conversion and the two clocks can be compared in the
  // log.
  const int64_t seconds = Util::FromDateTime(reply.serverTime);
  Log::Info("{0}", seconds);
  Log::Info(Util::FromUnixTime(seconds).ToString());
  Log::Info(DateTime::Now().ToString());
  Log::Info("{0}", reply.userRecipeDtoList.size());
  NetUtil::SetSessionKey(reply.sessionKey);
}

}  // namespace

// Masks a copy, because LoginResult still needs the real session key afterwards. The session key
// is overwritten even when it is empty, so the JSON does not tell whether one came. Any further
// credential added to the login reply has to be masked here before ToJson runs.
std::string MaskedLoginJson(const LoginResponseDto& reply) {
  LoginResponseDto masked = reply;
  masked.sessionKey = Mask;
  // The backup and user parts are optional. Each is tested first, and one that is absent stays
  // absent in the JSON.
  if (masked.userBackupDto) masked.userBackupDto->backupKey = Mask;
  // The service key is a credential too.
  if (masked.userDto) masked.userDto->serviceKey = Mask;
  return ToJson(masked);
}

VANTLE_COMPONENT(TestApiList)
VANTLE_COMPONENT(TestCharacterApiList)
VANTLE_COMPONENT(TestItemApiList)
VANTLE_COMPONENT(TestMissionApiList)
VANTLE_COMPONENT(TestPresentApiList)
VANTLE_COMPONENT(TestGachaApiList)

void TestApiList::Bind(Binder& bind) {
  // The base Bind supplies the rows and templates that OnCreate uses. BindModeButtons then adds
  // the six panels, which OnStart needs for ShowPanel.
  ApiTestForm::Bind(bind);
  BindModeButtons(bind);
  BIND_ACTIONS(LocalConnection, DevConnection, StableConnection);
}

// Needs the controls that OnCreate makes, since SetChoice looks up "osDrop" by name. The choice is
// set before the connection because Connect reads it: OnCreate leaves it at index 0, "なし", and the
// first connection would otherwise be set up with 0 in place of 1, Android.
void TestApiList::OnStart() {
  // Set on the shared ApiManager instance, so it is not confined to this form.
  ApiManager::GetInstance()->setDisplayLoadingAnimation(false);
  ShowPanel(0);
  SetChoice("osDrop", 1);
  // Passes true as if the toggle had just been switched on; with false, Connect would return at
  // once.
  LocalConnection(true);
}

// The three handlers differ only in the name of the setting they pass on.
void TestApiList::LocalConnection(bool isOn) { Connect(isOn, "local2"); }
void TestApiList::DevConnection(bool isOn) { Connect(isOn, "development"); }
void TestApiList::StableConnection(bool isOn) { Connect(isOn, "stable"); }

void TestApiList::Connect(bool isOn, const std::string& settingName) {
  // Switching off is ignored. Without this, moving from one server's toggle to another could apply
  // the setting of the one being left.
  if (!isOn) return;
  // The OS choice is read now, so a later change of the dropdown reaches the server setting only
  // at the next connection. settingName is captured by value because the caller's string may be
  // gone when the callback runs.
  std::make_shared<SetDebugServerService>()->Set(settingName, Choice("osDrop"), {this, [this, settingName] {
                                                                                   Report("server: " + settingName);
                                                                                   OnSetDebugServerComplete();
                                                                                 }});
}

// The table is built on the first call and then shared by all instances of the form, so OnCreate
// and Tap see the same entries. For that reason the lambdas take the form as an argument and do
// not capture one. Control names are joined to the buttons by spelling alone: "serachTypeId" has
// to read the same in both places, and a mismatch shows up only when the button is tapped, as a
// failed lookup.
const ApiTestTable& TestApiList::Table() const {
  static const ApiTestTable table{
      .controls = {{"uniqueId", SecretKind},
                   {"friendUserId"},
                   {"friendUserId2"},
                   {"friendUserId3"},
                   {"friendUserId4"},
                   {"friendUserId5"},
                   {"serachTypeId"},
                   {"friendValue"},
                   {"dailyToggle", ToggleKind},
                   {"userOrderInformationId1"},
                   {"tutorialId"},
                   {"userCharacterId"},
                   {"useerCharacterIdListBySale"},
                   {"osDrop", ChoiceKind, {"0: なし", "1: Android", "2: iOS"}}},
      .buttons = {
          {"CreateUniqueKeyConnect",
           [](Form& form) {
             // The index goes out as it is, because the options are already numbered 0 for none, 1
             // for Android and 2 for iOS.
             CreateUniqueKeyRequestDto request;
             request.osType = form.Choice("osDrop");
             // The reply comes back later, so the handler holds a Ref to the form and tests it
             // before writing, where a plain reference could outlive the form.
             const Ref<Form> self(&form);
             Form::Send("CreateUniqueKeyResult", request, [self](const CreateUniqueKeyResponseDto& reply) {
               // Puts the new id where LoginConnect reads it, so creating a key and then logging
               // in needs no typing.
               if (self) self->SetText("uniqueId", reply.uuId);
             });
           }},
          {"LoginConnect",
           [](Form& form) {
             // The id is sent as typed, with no check for an empty field. LoginResult then logs
             // the reply and stores its session key, which makes this the button that opens a
             // session.
             LoginRequestDto request;
             request.uuId = form.Text("uniqueId");
             Form::Send("LoginResult", request, LoginResult);
           }},
          {"GetMaster",
           [](Form&) {
             // Both types are spelled out: the bare {} gives the compiler no record to deduce, and
             // this request goes through GetMasterApi instead of the default EndpointApi.
             Form::Send<GetMasterRequestDto, GetMasterApi>("GetMasterResult", {},
                                                           [](const GetMasterResponseDto& reply) {
                                                             // front() needs at least one element, so an empty
                                                             // list logs nothing here; the result code has been
                                                             // reported by then in either case.
                                                             if (!reply.masterCharacterDtoList.empty())
                                                               Log::Info(reply.masterCharacterDtoList.front().name);
                                                           });
           }},
          Plain<GetToolMasterRequestDto>("GetToolMaster", "GetToolMasterResult"),
          Plain<UserDefaultRequestDto>("UserDefault", "UserDefaultResult"),
          Fields<SaveFriendProposeRequestDto>("SaveFriendPropose", "FriendProposeResult",
                                              {{&SaveFriendProposeRequestDto::friendUserId, "friendUserId"}}),
          {"GetFriendUsers",
           [](Form&) {
             // Send calls the handler only for a decoded reply. When there is none, neither
             // message is logged and the report shows -1 as the result code.
             Form::Send("GetFriendUsersResult", GetFriendUsersRequestDto{}, [](const GetFriendUsersResponseDto& reply) {
               LogListState(reply.userInformationDtoList.empty(), "friend Exist", "Nofriend");
             });
           }},
          {"GetFriendRequests",
           [](Form&) {
             Form::Send("GetFriendRequestsResult", GetFriendRequestsRequestDto{},
                        [](const GetFriendRequestsResponseDto& reply) {
                          LogListState(reply.userInformationDtoList.empty(), "Friend Request Exist",
                                       "None Friend Request");
                        });
           }},
          Fields<SaveFriendAcceptRequestDto>("SaveFriendAccept", "SaveFriendAcceptResult",
                                             {{&SaveFriendAcceptRequestDto::friendUserId, "friendUserId2"}}),
          Fields<SaveDivorceRequestDto>("SaveDivorce", "SaveDivorceResult",
                                        {{&SaveDivorceRequestDto::friendUserId, "friendUserId3"}}),
          Fields<SaveFriendRequestCancelRequestDto>(
              "SaveFriendRequestCancel", "SaveFriendRequestCancelResult",
              {{&SaveFriendRequestCancelRequestDto::friendUserId, "friendUserId4"}}),
          Fields<SaveFriendResponseRejectRequestDto>(
              "SaveFriendResponseReject", "SaveFriendResponseRejectResult",
              {{&SaveFriendResponseRejectRequestDto::friendUserId, "friendUserId5"}}),
          Fields<GetFriendsSearchRequestDto>("GetFriendSearch", "GetFriendSearchResult",
                                             {{&GetFriendsSearchRequestDto::searchTypeId, "serachTypeId"},
                                              {&GetFriendsSearchRequestDto::value, "friendValue"}}),
          {"GetMyOrders",
           [](Form&) {
             Form::Send("GetMyOrdersResult", GetMyOrdersRequestDto{}, [](const GetMyOrdersResponseDto& reply) {
               LogListState(reply.orderInformationDtoList.empty(), "My Order Exist", "My Order Empty");
             });
           }},
          Fields<SaveClearOrderRequestDto>(
              "SaveClearOrder", "SaveClearOrderResult",
              {{&SaveClearOrderRequestDto::userOrderInformationId, "userOrderInformationId1"},
               {&SaveClearOrderRequestDto::dailyFlag, "dailyToggle"}}),
          Fields<SaveTutorialStartRequestDto>("SaveTutorialStart", "SaveTutorialResult",
                                              {{&SaveTutorialStartRequestDto::tutorialId, "tutorialId"}}),
          Fields<SaveTutorialClearRequestDto>("SaveTutorialClear", "SaveTutorialClearResult",
                                              {{&SaveTutorialClearRequestDto::userCharacterId, "userCharacterId"}}),
          {"SaveSale",
           [](Form& form) {
             // Qualified because Net::Item has a SaveSaleRequestDto as well, which sells by item
             // id and value.
             Net::Character::SaveSaleRequestDto request;
             // "9,12" gives two entries with ids 9 and 12. With an empty field the request still
             // goes out, its list left as the record makes it, whereas Mix and SaveSaleEquipment
             // send nothing in that case.
             if (const auto ids = form.List("useerCharacterIdListBySale"))
               request.userCharacterDtoList = IdEntries<UserCharacterDto>(*ids);
             Form::Send("SaveSaleResult", request);
           }},
      }};
  return table;
}

// Names have to be unique among one form's controls of the same widget type, since each of the
// form's maps is keyed by name and a repeated one would replace the earlier input. Hence pairs
// such as "password" and "password2". Another form may reuse a name, as "uniqueId" shows, because
// the maps belong to the form.
const ApiTestTable& TestCharacterApiList::Table() const {
  static const ApiTestTable table{
      .controls = {{"useerCharacterIdList"},
                   {"setNumber"},
                   {"userAutomataId"},
                   {"occupationDropDown", ChoiceKind, {"0: 職業1", "1: 職業2", "2: 職業3", "3: 職業4"}},
                   {"userPlayerSkillId"},
                   {"password", SecretKind},
                   {"password2", SecretKind},
                   {"baseUserCharacterDto"},
                   {"materialUserCharacterDtoList"},
                   {"userCharacterId"},
                   {"evolutionCharacterId"},
                   {"favoriteUserCharacterId"},
                   {"favoriteToggle", ToggleKind},
                   {"userOccupationId"},
                   {"userOccupationId1"},
                   {"userCharacterId1"},
                   {"nameInput"},
                   {"commentInput"},
                   {"userCharacterIdInput"},
                   {"sexDropdown", ChoiceKind, {"0: 未設定", "1: 男性", "2: 女性"}},
                   {"backupTypeDropdown", ChoiceKind, {"0: パスワード", "1: クラウド"}},
                   {"osTypeDropdown", ChoiceKind, {"0: Android", "1: iOS"}},
                   {"backupKeyInputField", SecretKind},
                   {"uniqueId", SecretKind},
                   {"functionLockId"},
                   {"osName"},
                   {"modelName"},
                   {"deviceName"}},
      .buttons = {
          {"SaveParty",
           [](Form& form) {
             SavePartyRequestDto request;
             // A reference into the request, so what is written through `set` is part of what Send
             // receives.
             UserPlayerSetDto& set = *request.userPlayerSetDto;
             // The occupation choices count from 0 and the request from 1: index 0, "職業1", is sent
             // as 1 and index 3 as 4.
             set.occupationId = OneBased(form.Choice("occupationDropDown"), 4);
             // An empty field is filled with "0" on the form itself, so that Number can parse it
             // and the developer sees the value that was sent.
             if (form.Text("userAutomataId").empty()) form.SetText("userAutomataId", "0");
             set.userEquipmentId = form.Number("userAutomataId");
             set.setNumber = form.Number("setNumber");
             set.userPlayerSkillId = form.Number("userPlayerSkillId");
             // Each id is stored with the set number and its place, counted from 1: ids "11,12"
             // with set number 2 give {11, 2, 1} and {12, 2, 2}. The order typed is thus the order
             // of the party. An empty field adds no members, and the request is sent all the same.
             if (const auto ids = form.List("useerCharacterIdList")) {
               for (int i = 0; i < std::ssize(*ids); ++i)
                 request.userCharacterPartyDtoList.push_back({(*ids)[i], form.Number("setNumber"), i + 1});
             }
             Form::Send("SavePartyResult", request);
           }},
          {"Mix",
           [](Form& form) {
             // Without materials the tap ends here, with no request and no log line. The list is
             // parsed before the base character, so a mistake in the list is the one reported when
             // both are wrong.
             const auto materials = form.List("materialUserCharacterDtoList");
             if (!materials) return;
             MixRequestDto request;
             // Only the id of the base character is filled in; the materials likewise carry just
             // their ids.
             request.baseUserCharacterDto->id = form.Number("baseUserCharacterDto");
             request.materialUserCharacterDtoList = IdEntries<UserCharacterDto>(*materials);
             Form::Send("MixResult", request);
           }},
          Plain<GetCharacterBookRequestDto>("GetCharacterBook", "GetCharacterBookResult"),
          Fields<EvolutionRequestDto>("Evolution", "EvolutionResult",
                                      {{&EvolutionRequestDto::userCharacterId, "userCharacterId"},
                                       {&EvolutionRequestDto::evolutionCharacterId, "evolutionCharacterId"}}),
          Fields<SaveFavoriteRequestDto>("SaveFavorite", "SaveFavoriteResult",
                                         {{&SaveFavoriteRequestDto::userCharacterId, "favoriteUserCharacterId"},
                                          {&SaveFavoriteRequestDto::favoriteFlag, "favoriteToggle"}}),
          Fields<SaveRankUpOccupationRequestDto>(
              "SaveRankUpOccupation", "SaveRankUpOccupationResult",
              {{&SaveRankUpOccupationRequestDto::userOccupationId, "userOccupationId"}}),
          Fields<SaveOccupationMaximumBreakRequestDto>(
              "SaveOccupationMaximumBreak", "SaveOccupationMaximumBreakResult",
              {{&SaveOccupationMaximumBreakRequestDto::userOccupationId, "userOccupationId1"}}),
          Fields<SaveCharacterMaximumBreakRequestDto>(
              "SaveCharacterMaximumBreak", "SaveOccupationMaximumBreakResult",
              {{&SaveCharacterMaximumBreakRequestDto::userCharacterId, "userCharacterId1"}}),
          {"SaveProfile",
           [](Form& form) {
             // Name and comment are sent even when empty. The character id and the sex are set
             // only when given, and otherwise keep the record's defaults.
             SaveProfileRequestDto request;
             request.name = form.Text("nameInput");
             request.comment = form.Text("commentInput");
             if (!form.Text("userCharacterIdInput").empty())
               request.userCharacterId = form.Number("userCharacterIdInput");
             // Index 0 is "未設定", not set, and leaves the member untouched; 1 and 2 are sent
             // unchanged, so OneBased must not be applied here.
             if (form.Choice("sexDropdown") > 0) request.sex = form.Choice("sexDropdown");
             Form::Send("SaveProfileResult", request);
           }},
          {"GenerateBackupKey",
           [](Form& form) {
             GenerateBackupKeyRequestDto request;
             // Turns index 0, password, into 1 and index 1, cloud, into 2.
             request.backupType = OneBased(form.Choice("backupTypeDropdown"), 2);
             request.password = form.Text("password");
             // The issued key is a credential: it is neither logged nor shown.
             Form::Send("GenerateBackupKeyResult", request);
           }},
          {"GetBackupUser",
           [](Form& form) {
             GetBackupUserRequestDto request;
             // This dropdown has no entry for "none", so Android is index 0 and iOS index 1.
             // OneBased makes them 1 and 2, the same numbers that "osDrop" yields directly.
             request.osType = OneBased(form.Choice("osTypeDropdown"), 2);
             request.password = form.Text("password2");
             request.backupKey = form.Text("backupKeyInputField");
             const Ref<Form> self(&form);
             Form::Send("GetBackupUserResult", request, [self](const GetBackupUserResponseDto& reply) {
               // Writes to this form's own "uniqueId", not to the field of that name on
               // TestApiList. It is a Secret control, so the id appears masked.
               if (self) self->SetText("uniqueId", reply.uuId);
             });
           }},
          Fields<SaveFunctionUnlockRequestDto>("SaveFunctionUnlock", "SaveFunctionUnlockResult",
                                               {{&SaveFunctionUnlockRequestDto::functionLockId, "functionLockId"}}),
          {"SaveGenerateInquiryKey",
           [](Form& form) {
             // The three texts are passed on as typed, without any check for empty fields.
             SaveGenerateInquiryKeyRequestDto request;
             request.osName = form.Text("osName");
             request.modelName = form.Text("modelName");
             request.deviceName = form.Text("deviceName");
             // The key names the player to customer support, as the service key does, so it is masked like that key.
             Form::Send("SaveGenerateInquiryKeyResult", request, [](const SaveGenerateInquiryKeyResponseDto& reply) {
               // An empty key is logged as empty and any other as the mask, so the log tells
               // whether a key was issued without showing it.
               Log::Info("inquiryKey={0}", reply.inquiryKey.empty() ? "" : Mask);
             });
           }},
      }};
  return table;
}

// Here only the equipment sale has a lambda of its own, because it sends a list of ids and Filled
// can describe just a single int or bool member.
const ApiTestTable& TestItemApiList::Table() const {
  static const ApiTestTable table{
      .controls = {{"userItemIdIF"},
                   {"saleValueIF"},
                   {"recoverUserItemIdIF"},
                   {"recoverValueIF"},
                   {"recipeId"},
                   {"userPlayerEquipmentId"},
                   {"userPlayerEquipmentDtoList"},
                   {"userPlayerEquipmentId1"},
                   {"favoriteFlag1", ToggleKind}},
      .buttons = {
          Plain<SaveStaminaFullRecoveryRequestDto>("SaveStaminaFullRecovery", "SaveStaminaFullRecoveryResult"),
          Plain<SaveCharacterBoxExtensionRequestDto>("SaveCharacterBoxExtension", "SaveCharacterBoxExtensionResult"),
          Plain<SavePlayerEquipmentBoxExtensionRequestDto>("SavePlayerEquipmentBoxExtension",
                                                           "SavePlayerEquipmentBoxExtensionResult"),
          Plain<GetItemBoxListRequestDto>("GetItemBoxList", "GetItemBoxListResult"),
          Fields<Net::Item::SaveSaleRequestDto>("SaveSale", "SavelSaleResult",
                                                {{&Net::Item::SaveSaleRequestDto::userItemId, "userItemIdIF"},
                                                 {&Net::Item::SaveSaleRequestDto::value, "saleValueIF"}}),
          Fields<SaveUsedStaminaRecoveryItemRequestDto>(
              "SaveUsedStaminaRecoveryItem", "SaveUsedStaminaRecoveryItemResult",
              {{&SaveUsedStaminaRecoveryItemRequestDto::userItemId, "recoverUserItemIdIF"},
               {&SaveUsedStaminaRecoveryItemRequestDto::value, "recoverValueIF"}}),
          Fields<SaveForgeEquipmentRequestDto>("SaveForgeEquipment", "SaveForgeEquipmentResult",
                                               {{&SaveForgeEquipmentRequestDto::recipeId, "recipeId"}}),
          Fields<SaveEquipmentLevelUpRequestDto>(
              "SaveEquipmentLevelUp", "SaveEquipmentLevelUpResult",
              {{&SaveEquipmentLevelUpRequestDto::userEquipmentId, "userPlayerEquipmentId"}}),
          {"SaveSaleEquipment",
           [](Form& form) {
             // An empty field ends the tap quietly. A piece that is not a number throws before the
             // request exists, so "4,x" sells nothing, not even equipment 4.
             const auto ids = form.List("userPlayerEquipmentDtoList");
             if (!ids) return;
             SaveSaleEquipmentRequestDto request;
             request.userEquipmentDtoList = IdEntries<UserEquipmentDto>(*ids);
             Form::Send("SaveSaleEquipmentResult", request);
           }},
          Fields<SaveEquipmentFavoriteRequestDto>(
              "SaveEquipmentFavorite", "SaveEquipmentFavoriteResult",
              {{&SaveEquipmentFavoriteRequestDto::userEquipmentId, "userPlayerEquipmentId1"},
               {&SaveEquipmentFavoriteRequestDto::favoriteFlag, "favoriteFlag1"}}),
      }};
  return table;
}

// Normal, event and elite areas each have their own inputs for start and clear, told apart mostly
// by a trailing digit. In "clearEvaluation1Flag2" the 1 is the number of the evaluation and the
// closing 2 marks the elite group, so both digits matter when a name is copied.
const ApiTestTable& TestMissionApiList::Table() const {
  static const ApiTestTable table{
      .controls = {{"normalAreaId"},
                   {"helpUserId"},
                   {"partySetNumber"},
                   {"emergencyWaveFlag", ToggleKind},
                   {"clearEvaluation1Flag", ToggleKind},
                   {"clearEvaluation2Flag", ToggleKind},
                   {"clearEvaluation3Flag", ToggleKind},
                   {"areaIdInput1"},
                   {"normalAreaId1"},
                   {"helpUserId1"},
                   {"partySetNumber1"},
                   {"clearEventEvaluation1Flag", ToggleKind},
                   {"clearEventEvaluation2Flag", ToggleKind},
                   {"clearEventEvaluation3Flag", ToggleKind},
                   {"emergencyWaveFlag1", ToggleKind},
                   {"areaIdInput2"},
                   {"supportUserId2"},
                   {"partySetNumber2"},
                   {"emergencyWaveFlag2", ToggleKind},
                   {"clearEvaluation1Flag2", ToggleKind},
                   {"clearEvaluation2Flag2", ToggleKind},
                   {"clearEvaluation3Flag2", ToggleKind},
                   {"areaIdInputfield3"}},
      .buttons = {
          {"AreaStart",
           [](Form& form) {
             // Checks for empty fields first, so that the developer gets a message naming the
             // missing entry, and AreaStart is reached only with all three filled in.
             if (!HasAreaStartFields(form, "normalAreaId", "helpUserId", "partySetNumber")) return;
             Form::Send("AreaStartResult",
                        AreaStart<AreaStartRequestDto>(form, "normalAreaId", "helpUserId", "partySetNumber"));
           }},
          {"AreaClear",
           [](Form& form) {
             // No check comes first, because all four inputs are toggles and each has a value at
             // any time.
             Form::Send("AreaClearResult",
                        AreaClear<AreaClearRequestDto>(form, "emergencyWaveFlag", "clearEvaluation1Flag",
                                                       "clearEvaluation2Flag", "clearEvaluation3Flag"));
           }},
          {"SupportHelpUserList",
           [](Form& form) {
             // The area is optional: an empty field leaves areaId at its default, while a filled
             // one must be a whole number or the tap ends with a warning.
             SupportUserListRequestDto request;
             if (!form.Text("areaIdInput1").empty()) request.areaId = form.Number("areaIdInput1");
             Form::Send("SupportHelpUserListResult", request, [](const SupportUserListResponseDto& reply) {
               // Logs just the first helper's name, as a sample of the list; the test keeps
               // front() away from an empty one.
               if (!reply.helpUserInformationDtoList.empty())
                 Log::Info(reply.helpUserInformationDtoList.front().userName);
             });
           }},
          Plain<GetEventAreasRequestDto>("GetEventAreas", "GetEventAreasResult"),
          {"EventAreaStart",
           [](Form& form) {
             // The texts go straight to AreaStart, so the message for one that is not a number is
             // the warning from Tap. The reply's wave list is logged whole, as JSON.
             Form::Send("EventAreaStartResult",
                        AreaStart<EventAreaStartRequestDto>(form, "normalAreaId1", "helpUserId1", "partySetNumber1"),
                        [](const EventAreaStartResponseDto& reply) { Log::Info(ToJson(reply.inGameAreaWaveDtoList)); });
           }},
          {"EventAreaClear",
           [](Form& form) {
             // The event toggles carry "Event" in their names, but the emergency toggle of this
             // group is "emergencyWaveFlag1".
             Form::Send("EventAreaClearResult",
                        AreaClear<EventAreaClearRequestDto>(form, "emergencyWaveFlag1", "clearEventEvaluation1Flag",
                                                            "clearEventEvaluation2Flag", "clearEventEvaluation3Flag"));
           }},
          {"EliteAreaStart",
           [](Form& form) {
             // The same sequence as AreaStart, on the elite group's inputs. The three names are
             // listed twice, once for the check and once for the reading, and have to stay the
             // same in both.
             if (!HasAreaStartFields(form, "areaIdInput2", "supportUserId2", "partySetNumber2")) return;
             Form::Send("EliteAreaStartResult",
                        AreaStart<EliteAreaStartRequestDto>(form, "areaIdInput2", "supportUserId2", "partySetNumber2"));
           }},
          {"EliteAreaClear",
           [](Form& form) {
             Form::Send("EliteAreaClearResult",
                        AreaClear<EliteAreaClearRequestDto>(form, "emergencyWaveFlag2", "clearEvaluation1Flag2",
                                                            "clearEvaluation2Flag2", "clearEvaluation3Flag2"));
           }},
          Plain<AreaClearFailedRequestDto>("AreaClearFailed", "AreaClearFailedResult"),
          Plain<SaveAreaContinueRequestDto>("SaveAreaContinue", "SaveAreaContinueResult"),
          Fields<SetDebugAreaMoveRequestDto>("SaveAreaSetDebugAreaMove", "SetDebugAreaMoveResult",
                                             {{&SetDebugAreaMoveRequestDto::areaId, "areaIdInputfield3"}}),
      }};
  return table;
}

// Only SavePresentReceived has a lambda of its own, since what it reads depends on the choice
// made.
const ApiTestTable& TestPresentApiList::Table() const {
  static const ApiTestTable table{
      .controls = {{"valueRec"},
                   {"receivedTypeId", ChoiceKind, {"0: 1件受け取り", "1: 一括受け取り"}},
                   {"itemIdInputField"},
                   {"amountInputField"}},
      .buttons = {
          Plain<GetPresentBoxListRequestDto>("GetPresentBoxList", "GetPresentBoxListResult"),
          Plain<GetLogPresentBoxListRequestDto>("GetLogPresentBoxList", "GetLogPresentBoxListResult"),
          {"SavePresentReceived",
           [](Form& form) {
             SavePresentReceivedRequestDto request;
             // Index 0 receives one present: type 1, with the number in "valueRec". Index 1
             // receives all at once: type 2, and "valueRec" is not read, so it may be empty or
             // hold any text. Another index leaves both members at their defaults.
             const int index = form.Choice("receivedTypeId");
             if (index == 0) {
               request.receivedTypeId = 1;
               request.value = form.Number("valueRec");
             } else if (index == 1) {
               request.receivedTypeId = 2;
             }
             Form::Send("SavePresentReceivedResult", request);
           }},
          Fields<SendDebugPresentBoxRequestDto>("SendDebugPresentBox", "SendDebugPresentBoxResult",
                                                {{&SendDebugPresentBoxRequestDto::itemId, "itemIdInputField"},
                                                 {&SendDebugPresentBoxRequestDto::amount, "amountInputField"}}),
          Plain<TestPresentBoxRequestDto>("Test", "TestResult"),
      }};
  return table;
}

// Both buttons fit the general helpers. The number typed into "gachaGroupId" is sent as the
// request's gachaId, and the amount goes with it; if either is not a whole number, nothing is
// sent.
const ApiTestTable& TestGachaApiList::Table() const {
  static const ApiTestTable table{.controls = {{"gachaGroupId"}, {"amount"}},
                                  .buttons = {
                                      Fields<SaveGachaRequestDto>("SaveGacha", "SaveGachaResult",
                                                                  {{&SaveGachaRequestDto::gachaId, "gachaGroupId"},
                                                                   {&SaveGachaRequestDto::amount, "amount"}}),
                                      Plain<GetGachaScheduleListRequestDto>("GetGachaS", "GetGachaSR"),
                                  }};
  return table;
}

}  // namespace Vantle
