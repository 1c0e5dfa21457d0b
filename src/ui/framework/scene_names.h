// Every page's scene class with its name, so that a page can be opened without its header.
#pragma once

#include <string_view>

namespace Vantle {

// Stands for a scene class at run time. The layout of the scene has the same name.
using SceneType = std::string_view;

template <class Scene>
struct DeclaredScene;

template <class Scene>
inline constexpr SceneType SceneNameOf = DeclaredScene<Scene>::Name;

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a class's name, which takes no parentheses.
#define VANTLE_DECLARE_SCENE(Scene)           \
  class Scene;                                \
  template <>                                 \
  struct DeclaredScene<Scene> {               \
    static constexpr SceneType Name = #Scene; \
  }
// NOLINTEND(bugprone-macro-parentheses)

VANTLE_DECLARE_SCENE(ActiveSkillListScene);
VANTLE_DECLARE_SCENE(ActiveSkillSelectScene);
VANTLE_DECLARE_SCENE(AwakeningScene);
VANTLE_DECLARE_SCENE(BackupScene);
VANTLE_DECLARE_SCENE(CharacterBookScene);
VANTLE_DECLARE_SCENE(CharacterDetailScene);
VANTLE_DECLARE_SCENE(CharacteristicDetailScene);
VANTLE_DECLARE_SCENE(CharacteristicListScene);
VANTLE_DECLARE_SCENE(CharacteristicSelectScene);
VANTLE_DECLARE_SCENE(DiamondShopScene);
VANTLE_DECLARE_SCENE(EquipmentDetailScene);
VANTLE_DECLARE_SCENE(EquipmentListScene);
VANTLE_DECLARE_SCENE(EquipmentSelectScene);
VANTLE_DECLARE_SCENE(EquipmentSortScene);
VANTLE_DECLARE_SCENE(FriendScene);
VANTLE_DECLARE_SCENE(GachaScene);
VANTLE_DECLARE_SCENE(HomeScene);
VANTLE_DECLARE_SCENE(InGameScene);
VANTLE_DECLARE_SCENE(ItemBoxScene);
VANTLE_DECLARE_SCENE(LoginBonusScene);
VANTLE_DECLARE_SCENE(MandateScene);
VANTLE_DECLARE_SCENE(MaterialAreaListScene);
VANTLE_DECLARE_SCENE(MemberScene);
VANTLE_DECLARE_SCENE(MemberSortScene);
VANTLE_DECLARE_SCENE(MenuScene);
VANTLE_DECLARE_SCENE(MissionAreaDetailScene);
VANTLE_DECLARE_SCENE(MissionAreaListScene);
VANTLE_DECLARE_SCENE(MissionListScene);
VANTLE_DECLARE_SCENE(MissionTeamSelectScene);
VANTLE_DECLARE_SCENE(OrganizationMemberSelectScene);
VANTLE_DECLARE_SCENE(OrganizationRecommendScene);
VANTLE_DECLARE_SCENE(OrganizationScene);
VANTLE_DECLARE_SCENE(PlayerMakeScene);
VANTLE_DECLARE_SCENE(PlayerScene);
VANTLE_DECLARE_SCENE(PresentBoxScene);
VANTLE_DECLARE_SCENE(ResultScene);
VANTLE_DECLARE_SCENE(ShopScene);
VANTLE_DECLARE_SCENE(StoryScene);
VANTLE_DECLARE_SCENE(SupportMemberSelectScene);
VANTLE_DECLARE_SCENE(SupportPlayerListScene);
VANTLE_DECLARE_SCENE(TeamPortalScene);
VANTLE_DECLARE_SCENE(TitleScene);
VANTLE_DECLARE_SCENE(TutorialCharacterSelectScene);

}  // namespace Vantle
