/*
 * Follows a story from script lines to playable actions. The factory turns each line with a
 * nonzero id into the action its type names, and gathers the pictures used into one table of
 * actors shared by the story.
 */
#include "domain/story/story.h"

#include <gtest/gtest.h>

#include "base/codec/json.h"
#include "domain/support/domain_fixtures.h"

namespace Vantle {

namespace {

TEST(StoryTest, TurnsEachNumberedLineIntoItsAction) {
  const auto script = FromJson<StoryScriptData>(R"({"list": [
    {"id": 1, "type": "Talk", "actor1Image": 3, "actor2Image": 5, "actor2Emotion": "Joy", "words": "やあ"},
    {"id": 0, "type": "a note of the author's"},
    {"id": 2, "type": "ScreenEffect", "screenEffect": "Shake"},
    {"id": 3, "type": "SlideOut", "actor1Image": 3, "actor1EndPosition": "Left"}
  ]})");
  const auto story = StoryFactory().Create(4, script);
  // Keys stand in the order in which the pictures first appear. An unset slot counts as picture 0,
  // which gets an actor but, as the end of this test shows, no parameters.
  EXPECT_EQ(story->Actors.Keys(), (std::vector{3, 5, 0}));
  ASSERT_EQ(story->Actions.size(), 3U);

  const auto& talk = dynamic_cast<const ActorTalk&>(*story->Actions[0]);
  EXPECT_EQ(talk.Words, "やあ");
  EXPECT_EQ(talk.GetActorParameter(5)->Emotion, "Joy");

  EXPECT_TRUE(std::dynamic_pointer_cast<ScreenEffect>(story->Actions[1]));
  EXPECT_EQ(story->Actions[1]->ScreenEffect, "Shake");

  const auto& exit = dynamic_cast<const ActorSlideOut&>(*story->Actions[2]);
  EXPECT_EQ(FieldOfEach(exit.Actors, &Actor::ActorImage), (std::vector{3, 0}));
  EXPECT_EQ(exit.GetActorParameter(3)->EndPosition, "Left");
  EXPECT_EQ(exit.GetActorParameter(0), nullptr);
}

TEST(StoryTest, TheSecondSlotWinsWhenBothShowOnePicture) {
  const ScriptParam line{
      .id = 1, .type = "FadeIn", .actor1Image = 7, .actor2Image = 7, .actor1Emotion = "Joy", .actor2Emotion = "Angry"};
  const auto story = StoryFactory().Create(1, {.list = {line}});
  const auto& fade = dynamic_cast<const ActorFadeIn&>(*story->Actions.at(0));
  EXPECT_EQ(fade.Actors.size(), 2U);
  // Both slots are listed as actors, but parameters are kept by picture, so the second slot's
  // overwrite the first's.
  EXPECT_EQ(fade.GetActorParameter(7)->Emotion, "Angry");
}

TEST(StoryTest, AnUnknownTypeStopsTheBuilding) {
  // Type names are case-sensitive: "Talk" is known and "talk" is not. The id must not be 0 here,
  // or the line would be skipped as a note.
  EXPECT_EQ(MessageThrownBy([] { StoryFactory().Create(1, {.list = {{.id = 1, .type = "talk"}}}); }),
            "undefine type. type=talk");
}

}  // namespace

}  // namespace Vantle
