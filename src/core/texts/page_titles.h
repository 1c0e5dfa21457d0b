/*
 * Declares the header titles as constant pointers to constant text and gives them no value, so
 * rewording a title leaves every includer of this header as it is. The word extern is needed: a
 * const pointer at namespace scope is otherwise private to its source file and has to be
 * initialized on the spot. Each name that is used needs exactly one definition in GameString, and
 * the other text headers reopen that same namespace, so a name must be unique across all of them.
 */
#pragma once

// The titles of the pages, as their headers show them. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Page titles.
extern const char* const SubHeaderTitleGacha;
extern const char* const SubHeaderTitleMissionList;
extern const char* const SubHeaderTitleEventMissionList;
extern const char* const SubHeaderTitleMissionAreaList;
extern const char* const SubHeaderTitleMissionAreaDetail;
extern const char* const SubHeaderTitleSupportList;
extern const char* const SubHeaderTitleOrganization;
// Titles are named both with and without the word Title, so search for both spellings before
// adding one.
extern const char* const SubHeaderFriend;
extern const char* const SubHeaderMember;
extern const char* const SubHeaderItemBox;
extern const char* const SubHeaderPresentBox;
extern const char* const SubHeaderMandate;
extern const char* const SubHeaderMenu;
extern const char* const SubHeaderBackup;
extern const char* const SubHeaderDiamondShop;
extern const char* const SubHeaderCharacterBook;
extern const char* const SubHeaderPlayer;
extern const char* const SubHeaderCharacteristicSelect;
extern const char* const SubHeaderCharacteristicList;
extern const char* const SubHeaderActiveSkillList;
extern const char* const SubHeaderActiveSkillSelect;
extern const char* const SubHeaderEquipment;
extern const char* const SubHeaderEquipmentSelect;
extern const char* const SubHeaderEquipmentDetail;
extern const char* const SubHeaderTeamPortal;
extern const char* const SubHeaderSupportSetting;
extern const char* const SubHeaderMemberDetail;
extern const char* const SubHeaderTutorialCharacterSelect;
extern const char* const SubHeaderResult;
extern const char* const SubHeaderShop;
extern const char* const SubHeaderTitleEquipmentSort;
}  // namespace GameString

}  // namespace Vantle
