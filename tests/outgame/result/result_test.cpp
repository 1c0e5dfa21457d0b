#include <gtest/gtest.h>

#include "battle/flow/outcome/in_game_result_payload.h"
#include "core/enums/shared_enums.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "outgame/result/result_popups.h"
#include "outgame/result/result_reward_renderers.h"
#include "outgame/result/result_unlock_notice_service.h"
#include "support/log_expectations.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

constexpr int Pending = 1, Announced = 2;

class ResultUnLockNotice : public testing::Test {
 protected:
  void SetUp() override {
    PlaceMainScene();
    page = Layouts::Build(R"(<Popup component="ResultUnLockNoticePopup" titleBind="dialogTitle">
                               <text bind="dialogBody"/>
                             </Popup>)");
    RunFrames(2);
  }

  static void Unlock(int functionId, int level, int status) {
    auto function = std::make_shared<FunctionLockInformation>();
    function->FunctionId = functionId;
    function->LevelNumber = level;
    function->Status = status;
    function->NoticeDialogTitle = std::to_string(functionId);
    FunctionLockInformationRepository().Set(function);
  }

  static void SetRank(CharacteristicType type, int rank) {
    auto characteristic = std::make_shared<PlayerCharacteristic>();
    characteristic->Type = type;
    characteristic->Rank = rank;
    PlayerCharacteristicRepository().Set(characteristic);
  }

  static bool AnyCounts() {
    const auto functions = FunctionLockInformationRepository().GetAll();
    return std::ranges::any_of(functions,
                               [](const auto& function) { return ResultUnLockNoticeService::Counts(*function); });
  }

  // The title of the notice that leaving the result shows, or "" for none.
  std::string Shown() {
    if (!AnyCounts()) return "";
    const auto popup = page->GetComponent<ResultUnLockNoticePopup>();
    std::make_shared<ResultUnLockNoticeService>(popup)->Show(std::make_shared<InGameResultPayload>());
    RunFrames(2);
    return page->Find("dialogTitle")->GetComponent<Label>()->Text;
  }

  Ref<Node> page;
};

TEST_F(ResultUnLockNotice, TheLowestPendingLevelWinsAndTheLimitBreakComesLast) {
  Unlock(11, 1, Announced);
  Unlock(8, 3, Pending);
  SetRank(CharacteristicType::Sniper, 8);
  EXPECT_EQ(Shown(), "") << "a limit that no characteristic can break yet";

  SetRank(CharacteristicType::Sniper, 9);
  EXPECT_EQ(Shown(), "8");

  Unlock(9, 20, Pending);
  EXPECT_EQ(Shown(), "9") << "any other pending function goes before the limit break, whatever its level";
  Unlock(10, 10, Pending);
  Unlock(12, 5, Pending);
  EXPECT_EQ(Shown(), "12");
}

// A slot of a rarity that the frames do not know still opens, only without the burst.
TEST(ResultRewardSlot, AnUnknownRarityIsRevealedWithoutItsEffect) {
  PlaceMainScene();
  AllowLoggedError("アセットバンドルが存在しません");  // The item's picture is not what this is about.
  for (const int grade : {2, 7, -1}) {
    const auto slot = Layouts::Build(
        R"(<RewardSlot><ItemIcon bind="icon" active="false"><text bind="Amount"/></ItemIcon></RewardSlot>)");
    const auto icon = slot->GetComponent<ResultRewardIcon>();
    icon->SetParameter(1, grade, false, "");
    icon->StartShowAnimation();
    EXPECT_EQ(slot->Find("burst")->IsActive(), grade == 2) << grade;
    RunSeconds(ResultRewardIcon::RevealSeconds);
    EXPECT_FALSE(slot->Find("cover")->IsActive()) << grade;
    EXPECT_TRUE(slot->Find("icon")->IsActive()) << grade;
  }
}

}  // namespace
}  // namespace Vantle
