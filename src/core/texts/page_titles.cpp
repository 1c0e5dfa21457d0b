#include "core/texts/page_titles.h"

namespace Vantle {

// Page titles.
const char* const GameString::SubHeaderTitleGacha = "スカウト";
const char* const GameString::SubHeaderTitleMissionList = "ミッション";
const char* const GameString::SubHeaderTitleEventMissionList = "イベントミッション";
const char* const GameString::SubHeaderTitleMissionAreaList = "エリア";
const char* const GameString::SubHeaderTitleMissionAreaDetail = "エリア詳細";
const char* const GameString::SubHeaderTitleSupportList = "サポート選択";
const char* const GameString::SubHeaderTitleOrganization = "チーム編成";
const char* const GameString::SubHeaderFriend = "フレンド";
const char* const GameString::SubHeaderMember = "メンバー";
const char* const GameString::SubHeaderItemBox = "アイテムボックス";
const char* const GameString::SubHeaderPresentBox = "プレゼントボックス";
const char* const GameString::SubHeaderMandate = "定期命令書";
const char* const GameString::SubHeaderMenu = "メニュー";
const char* const GameString::SubHeaderBackup = "データ引き継ぎ";
const char* const GameString::SubHeaderDiamondShop = "ダイヤショップ";
const char* const GameString::SubHeaderCharacterBook = "図鑑";
const char* const GameString::SubHeaderPlayer = "主人公";
const char* const GameString::SubHeaderCharacteristicSelect = "特性選択";
const char* const GameString::SubHeaderCharacteristicList = "特性一覧";
const char* const GameString::SubHeaderActiveSkillList = "アクティブスキル一覧";
const char* const GameString::SubHeaderActiveSkillSelect = "アクティブスキル選択";
const char* const GameString::SubHeaderEquipment = "装備";
const char* const GameString::SubHeaderEquipmentSelect = "装備選択";
const char* const GameString::SubHeaderEquipmentDetail = "装備詳細";
const char* const GameString::SubHeaderTeamPortal = "チーム";
const char* const GameString::SubHeaderSupportSetting = "サポート設定";
const char* const GameString::SubHeaderMemberDetail = "メンバー詳細";
const char* const GameString::SubHeaderTutorialCharacterSelect = "キャラクター選択";
const char* const GameString::SubHeaderResult = "結果";
const char* const GameString::SubHeaderShop = "ショップ";
const char* const GameString::SubHeaderTitleEquipmentSort = "並び替え";

}  // namespace Vantle
