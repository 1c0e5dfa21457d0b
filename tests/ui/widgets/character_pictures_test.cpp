/*
 * Checks which picture or text an image widget shows as its source changes: a standing image fed
 * from cached bundles, an item count, and a protagonist who depends on the stored player. The
 * widgets are built from short inline layouts. Order matters in two tests: the bundles are cached
 * before the standing image loads, and the protagonist is first shown while no player is set.
 */
#include <gtest/gtest.h>

#include "assets/support/asset_fixtures.h"
#include "base/format.h"
#include "domain/player/player.h"
#include "domain/shared/shared_list.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/character_stand_image.h"
#include "ui/widgets/protagonist_picture.h"

namespace Vantle {
namespace {

TEST(CharacterStandImage, ShowsABundlesPictureOrNone) {
  PlaceAssetManagers();
  // The width of 11 identifies bundle 1's picture later on; bundle 2 holds no picture at all.
  AddCachedBundle(1, {{"texture/file1_image_out_game.svg", SquareSvg(11)}});
  AddCachedBundle(2);
  const auto stand = Layouts::Build(R"(<StandImage active="false"/>)")->GetComponent<CharacterStandImage>();
  const Ref<Image> image = stand->GetImage();

  stand->LoadImage("tag1");
  // An unknown tag leaves the picture of the last good load in place, whereas a bundle without a
  // picture, below, disables the image.
  stand->LoadImage("no such tag");
  ASSERT_TRUE(image->IsActiveAndEnabled());
  EXPECT_EQ(image->Sprite->Width(), 11);

  stand->LoadImage(2);
  EXPECT_FALSE(image->IsEnabled());
  stand->LoadImage(1);
  EXPECT_TRUE(image->IsEnabled());

  CharacterStandImageSettings::MoveDetailCharacterBustupLeft(image, 0.2f);
  // The move takes 0.2 seconds, so after 0.3 the rectangle is the final one.
  RunSeconds(0.3f);
  EXPECT_EQ(image->GetNode()->WorldRect(), (Rect{-670, -1050, 1040, 1600}));
}

TEST(ItemIcon, CapsItsCount) {
  const auto icon = Layouts::Build("<ItemIcon/>")->GetComponent<ItemIcon>();
  for (const auto& [count, text] : {std::pair{0, "x0"}, {99, "x99"}, {100, "x99+"}}) {
    icon->SetItemCount(count);
    EXPECT_EQ(icon->GetNode()->GetComponentInChildren<Label>()->Text, text);
  }
}

// The running figure of the download bar and the team tile show the protagonist whom the player chose, and keep their
// own picture before there is a player.
TEST(ProtagonistPicture, FollowsThePlayersChoiceEachTimeItIsShown) {
  const auto picture = [](const char* name) {
    return Layouts::Build(Format(R"(<image src="{0}"/>)", name))->GetComponent<Image>()->Sprite;
  };
  // The sprites are looked up by sex: the dash fills place 0, so 1 gives hero_blade and 2 gives
  // hero_lantern.
  const auto image =
      Layouts::Build(R"(<image component="ProtagonistPicture" src="icon_hero" sprites="- hero_blade hero_lantern"
                               active="false"/>)")
          ->GetComponent<Image>();
  image->SetActive(true);
  EXPECT_EQ(image->Sprite, picture("icon_hero")) << "no player";
  auto player = Share(Player{.Id = 77, .Sex = 2});
  PlayerRepository().Set(player);
  for (const auto& [sex, shown] : {std::pair{2, "hero_lantern"}, {1, "hero_blade"}, {2, "hero_lantern"}}) {
    player->SetSex(sex);
    // The choice is made when the image is shown, so it has to be hidden and shown again after
    // each change.
    image->SetActive(false);
    image->SetActive(true);
    EXPECT_EQ(image->Sprite, picture(shown)) << "sex " << sex;
  }
}

}  // namespace
}  // namespace Vantle
