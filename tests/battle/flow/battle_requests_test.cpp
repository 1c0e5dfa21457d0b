// The services that start, prolong and end a battle, against a scripted server.
#include <gtest/gtest.h>

#include "assets/support/asset_fixtures.h"
#include "base/format.h"
#include "base/text.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/outcome/defeat_services.h"
#include "battle/flow/outcome/in_game_result_service.h"
#include "battle/flow/outcome/mission_evaluation_achievement.h"
#include "battle/flow/outcome/pending_area_clear.h"
#include "battle/flow/start/in_game_initialize_service.h"
#include "battle/flow/start/pending_area_start.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/storage/local_storage.h"
#include "core/texts/battle.h"
#include "core/texts/messages.h"
#include "data/master_repositories.h"
#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/api_signature.h"
#include "data/wire/endpoints/character_dto.h"
#include "data/wire/result_code.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/mission/game_over_flag.h"
#include "domain/organization/change_organization.h"
#include "domain/organization/organization_information.h"
#include "domain/tutorial/tutorial_state.h"
#include "net/support/network_fixture.h"
#include "services/mission/get_event_mission_list_service.h"
#include "services/mission/sortie_cost.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using Paths = std::vector<std::string>;

// Fixture for the tests below. The handlers leave what a service reported in its members, and
// nothing resets them between requests, so a test that sends several clears started itself before
// it expects a new payload.
class BattleRequests : public NetworkTest {
 protected:
  // Gives each test a startable sortie: one wave with one enemy. The action points begin at 30,
  // the number that later expectations count from, such as 35 after a start that reports it or 20
  // after the first battle.
  BattleRequests() {
    ShowNoLoading();
    sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1});
    player.ExperiencePoint = {100, 0};
    player.ActionPoint = {30, 30, 0};
  }

  // Starts the area as the sortie stands at the call, so a test changes the area, the team or the
  // support player first. The local pointer is gone when this returns, perhaps with a retry popup
  // still open; a retry pressed afterwards runs on what the exchange itself keeps alive.
  void Initialize(bool resume = false) {
    auto service = std::make_shared<InGameInitializeService>(SharedTestSession(), sortie.Area, sortie.Team,
                                                             sortie.Support, resume);
    service->OnCompleteHander = [this](std::shared_ptr<InGameStartPayload> payload) { started = std::move(payload); };
    service->Initialize();
    FinishExchanges();
  }

  // Sends one continue. The reply set here is the standing one, so a reply that the test gave with
  // AnswerOnce beforehand is still used first; that is how a refusal or a lost reply is put in
  // front of it.
  void Continue(int count) {
    SaveAreaContinueResponseDto reply;
    reply.continueCount = count;
    reply.chargeMoney = 45;
    server.Answer(SaveAreaContinueRequestDto::Path, ScriptedReply::Of(reply));
    auto service = std::make_shared<InGameContinueService>(SharedTestSession());
    service->OnCompleteHandler = [this](const auto&) { ++successes; };
    service->OnErrorHandler = [this](int code) { refusal = code; };
    service->requestAreaContinue();
    FinishExchanges();
  }

  // Asks for the result of the session's battle and fails if none arrives, so it suits a clear
  // that is expected to succeed. Tests whose clear stops at a popup run the service themselves.
  // The handler writes to a local by reference, which is why the exchanges are finished before the
  // return.
  static std::shared_ptr<InGameResultPayload> Result() {
    std::shared_ptr<InGameResultPayload> result;
    auto service = std::make_shared<InGameResultService>(TestSession().Battle);
    service->OnCompleteHandler = [&](std::shared_ptr<InGameResultPayload> payload) { result = std::move(payload); };
    service->Get();
    FinishExchanges();
    return NotNull(result);
  }

  // Adds to the area that the sortie points to, so conditions can still be added after the battle
  // has started, as long as they are not yet judged.
  void AddCondition(MissionEvaluationType type, const char* value) const {
    sortie.Area->EvaluationInformations.push_back(Share(MissionEvaluationInformation{"", type, {value}}));
  }

  // The clear of the selected mission's area, with member 60 rescued.
  static void MissionClearedWithRecruit(AreaClearResponseDto& reply, int characterId) {
    reply.userMissionDto->status = 2;
    // With no following mission in the reply, the result has to report NewUserMission as false.
    reply.newUserMissionDto.reset();
    UserCharacterDto& recruit = reply.givingUserCharacterDtoList.emplace_back();
    // The id is the key under which the member is stored and looked up, 60; the character id picks
    // the master row. A test passes 5 for a character that can be built and 903 for one that has
    // no row.
    recruit.id = 60;
    recruit.characterId = characterId;
    recruit.characterLevelNumber = 1;
  }

  Sortie sortie;
  // A reference to the stored player, bound before the constructor body writes through it. The
  // tests read here what the services credited, without another lookup.
  Player& player = PlayerRepository::LoggedInPlayer();
  std::shared_ptr<InGameStartPayload> started;
  // The code of the last refused continue. A later success leaves it as it was, so it says nothing
  // about the most recent request.
  int refusal = 0;
};

TEST_F(BattleRequests, AStartSavesAChangedTeamAndSurvivesATimeOut) {
  AreaStartResult reply = sortie.FinishReply();
  reply.stamina = 35;
  // The mission type chooses the endpoint, hence the elite path in the replies and in the expected
  // requests.
  sortie.Area->Type = MissionType::Elite;
  // A changed team is saved ahead of the start. The flag must be down again afterwards, or the
  // next start would save the same team once more.
  OrganizationChangeFlags::Get().Equipment = true;
  server.Answer(EliteAreaStartRequestDto::Path, ScriptedReply::Of(reply));
  server.AnswerOnce(EliteAreaStartRequestDto::Path, ScriptedReply::WithCode(ResultCode::REQUEST_SERVER_TIME_OUT));

  Initialize();
  ASSERT_EQ(ui->Shown, Popup::TitleOrRetry);
  // Left asks to leave for the title, which needs a confirmation. Right declines that, and the
  // next right is the retry, so a hesitating player still gets the battle.
  ui->PressLeft();
  ASSERT_EQ(ui->Shown, Popup::Confirm);
  ui->PressRight();
  EXPECT_EQ(ui->Code, -1);
  ui->PressRight();
  FinishExchanges();

  ASSERT_NE(started, nullptr);
  // The party is saved once although the start goes out twice: the retry repeats only the request
  // that timed out.
  EXPECT_EQ(server.ReceivedPaths(),
            (Paths{SavePartyRequestDto::Path, EliteAreaStartRequestDto::Path, EliteAreaStartRequestDto::Path}));
  // The last request is the retry, which must still carry the support player's id.
  EXPECT_EQ(FromJson<EliteAreaStartRequestDto>(server.Received().back().Body).supportUserId, 99);
  EXPECT_FALSE(OrganizationChangeFlags::Get().Any());
  EXPECT_EQ(player.ActionPoint.Value, 35);
  EXPECT_TRUE(InGameSuspendData::Exists());
}

// An area start whose reply is lost, cut, empty or damaged, may have opened the battle and spent the points: it is
// asked again under its nonce. A game that ends meanwhile asks for that battle again at its next start, which writes
// its first checkpoint for the title to offer; a start that the server then refuses leaves nothing behind, and one
// whose battle the server holds but that cannot be had back is told of.
TEST_F(BattleRequests, AStartWhoseReplyIsLostIsAskedForAgain) {
  server.Answer(AreaStartRequestDto::Path, ScriptedReply::Of(sortie.FinishReply()));
  // The connection breaks off within an otherwise plain reply. The other two rounds deliver their
  // replies whole, one with an empty body and one that is no JSON; the three must lead to the same
  // popup.
  const ScriptedReply cut{.Body = "{}", .Then = ScriptedReply::Fault::BrokenOff};
  for (const ScriptedReply& lost : {cut, ScriptedReply{.Body = ""}, ScriptedReply{.Body = "<html>"}}) {
    SCOPED_TRACE(lost.Body);
    // Leftovers of the round before would let the checks further down pass without a new battle.
    started = nullptr;
    InGameSuspendData::Delete();
    server.AnswerOnce(AreaStartRequestDto::Path, lost);
    Initialize();
    ASSERT_EQ(ui->Shown, Popup::TitleOrRetry);
    // The pending start is already stored while the popup waits, so it outlives a game that ends
    // at this point.
    EXPECT_NE(PendingAreaStart::Load(), nullptr);
    ui->PressRight();
    FinishExchanges();
    ASSERT_NE(started, nullptr);
    const std::vector<ReceivedRequest> received = server.Received();
    // The last two requests are the lost one and its repeat. The whole authorization is compared,
    // so a repeat signed afresh would fail here. The standing reply answers it, as the damaged one
    // is used up.
    EXPECT_EQ(received.back().Authorization, received[received.size() - 2].Authorization);
    EXPECT_EQ(PendingAreaStart::Load(), nullptr);
  }

  // The battle comes back; or the server opened none; or it holds one that cannot be had back, which is told.
  struct Restart {
    ScriptedReply answer;
    // False clears the stored teams before the recovery runs: the server then hands the battle
    // back, but the game has no team left to build it with.
    bool teamKept;
    // The expected alert, or null when the recovery finishes without a word.
    const char* told;
  };
  const ScriptedReply battle = ScriptedReply::Of(sortie.FinishReply());
  for (const Restart& restart : {
           Restart{battle, true, nullptr},
           Restart{ScriptedReply::WithCode(ResultCode::STAMINA_LACK), true, nullptr},
           Restart{battle, false, GameString::PendingAreaStartLostMessage},
           Restart{ScriptedReply::WithCode(ResultCode::REQUEST_ALREADY_APPLIED), true,
                   GameString::PendingAreaStartEndedMessage},
           Restart{ScriptedReply::WithCode(ResultCode::REQUEST_TOO_OLD), true,
                   GameString::PendingAreaStartTooOldMessage},
       }) {
    SCOPED_TRACE(restart.answer.Body);
    // An earlier round may have cleared the teams, and the two that follow it need theirs back.
    OrganizationInformationRepository().Set(sortie.Team);
    started = nullptr;
    InGameSuspendData::Delete();
    server.AnswerOnce(AreaStartRequestDto::Path, cut);
    Initialize();
    ui->Close();  // The game ends with the popup.
    // Taken before the recovery adds its own request, which then becomes the last one received.
    const auto sent = NotNull(ApiSignature::ParseAuthorization(server.Received().back().Authorization))->Header;
    if (!restart.teamKept) OrganizationInformationRepository().Clear();
    server.AnswerOnce(AreaStartRequestDto::Path, restart.answer);
    bool completed = false;
    const auto recovery = std::make_shared<PendingAreaStartRecovery>();
    recovery->OnComplete = [&] { completed = true; };
    recovery->Start();
    FinishExchanges();
    const auto again = NotNull(ApiSignature::ParseAuthorization(server.Received().back().Authorization))->Header;
    // Nonce and stamp together identify the repeat. With a new nonce the server could take it for
    // a second start and charge for it.
    EXPECT_EQ(again.AuthNonce, sent.AuthNonce);
    EXPECT_EQ(again.AuthTimestamp, sent.AuthTimestamp);
    EXPECT_EQ(PendingAreaStart::Load(), nullptr);
    if (restart.told) {
      // With something to tell, the title has to wait: completion comes with the press that closes
      // the alert, not ahead of it.
      EXPECT_FALSE(completed);
      ASSERT_EQ(ui->Shown, Popup::Alert);
      EXPECT_EQ(ui->Message, restart.told);
      ui->PressLeft();
    } else {
      EXPECT_EQ(ui->Shown, Popup::None);
    }
    EXPECT_TRUE(completed);
    // A checkpoint is left in the first round alone. The third gets the same reply but has no
    // team, and the replies of the others have different bodies.
    EXPECT_EQ(InGameSuspendData::Exists(), restart.answer.Body == battle.Body && restart.teamKept);
  }
}

TEST_F(BattleRequests, AStartThatCannotGoOnEndsInAnAlert) {
  // Runs a start that must come to nothing and returns its alert. An empty text means that no
  // alert was shown, so comparing with "" is enough where the wording does not matter.
  const auto alertOf = [&](bool resume) {
    ui->Close();
    Initialize(resume);
    EXPECT_EQ(started, nullptr);
    EXPECT_FALSE(InGameSuspendData::Exists());
    return ui->Shown == Popup::Alert ? ui->Message : "";
  };
  server.AnswerOnce(AreaStartRequestDto::Path, ScriptedReply::WithCode(ResultCode::STAMINA_LACK));
  EXPECT_EQ(alertOf(false), GameString::InGameStaminaLackErrorMessage);

  // A whole reply without waves: an empty one is damaged, and asked for again.
  server.AnswerOnce(AreaStartRequestDto::Path, ScriptedReply::Of(AreaStartResult{}));
  // Announced ahead of the start that logs it.
  ExpectLoggedError("no first wave");
  EXPECT_NE(alertOf(false), "");

  sortie.Support = nullptr;
  EXPECT_NE(alertOf(false), "");
  // Still the two requests from above: the missing support player is noticed before anything is
  // sent.
  EXPECT_EQ(server.Received().size(), 2);

  // A stored checkpoint with no battle in it. The resume has to end in an alert and must not leave
  // it behind as one that can be resumed. The absent support player plays no part, since a resume
  // does not need one.
  LocalStorage::SaveToFile(InGameSuspendData());
  ExpectLoggedError("中断データの読み込みに失敗");
  EXPECT_NE(alertOf(true), "");
}

// What a sortie reserves, its key and a challenge of the day, is spent when the server accepts the start: once, after
// a retry too, and never for a start that the server refuses.
TEST_F(BattleRequests, ASortieSpendsItsKeyOnlyOnAnAcceptedStart) {
  constexpr int Key = 110001;
  sortie.Area->Type = MissionType::Event;
  ItemInformationRepository().Set(Share(ItemInformation{.UserItemId = 5, .ItemId = Key, .Count = 3}));
  // Each sortie makes its own reservation, so this is called again before the second attempt.
  const auto reserve = [] { PendingSortieCost::Reserve({.KeyItemId = Key, .KeyAmount = 1, .DailyChallenge = true}); };
  const auto held = [] { return ItemInformationRepository().CountOf(Key); };
  // A reference, so that the checks below see the count as it is at that moment.
  const int& challenges = *EventSortieCount::dailyPlayCount;

  reserve();
  server.AnswerOnce(EventAreaStartRequestDto::Path,
                    ScriptedReply::WithCode(ResultCode::EVENT_MISSION_CHALLENGE_LIMIT_OVER));
  Initialize();
  EXPECT_EQ(ui->Shown, Popup::Alert);
  // The reservation was not charged: three keys and no challenge, as before the refused start.
  EXPECT_EQ(held(), 3);
  EXPECT_EQ(challenges, 0);

  ui->Close();
  reserve();
  server.Answer(EventAreaStartRequestDto::Path, ScriptedReply::Of(sortie.FinishReply()));
  server.AnswerOnce(EventAreaStartRequestDto::Path, ScriptedReply::WithCode(ResultCode::REQUEST_SERVER_TIME_OUT));
  Initialize();
  ASSERT_EQ(ui->Shown, Popup::TitleOrRetry);
  // A timed-out start may or may not have been accepted, so nothing is spent while the popup is
  // open.
  EXPECT_EQ(held(), 3);
  ui->PressRight();
  FinishExchanges();
  ASSERT_NE(started, nullptr);
  // Two requests for one sortie take one key, from 3 to 2, and one challenge. Charging per request
  // would leave 1 key.
  EXPECT_EQ(held(), 2);
  EXPECT_EQ(challenges, 1);

  // The standing reply accepts this start too, so the unchanged counts come from the absent
  // reservation and not from a refusal.
  started = nullptr;
  Initialize();  // A sortie that reserved nothing spends nothing.
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(held(), 2);
  EXPECT_EQ(challenges, 1);
}

TEST_F(BattleRequests, AResumeNeedsNoServerAndNoSupportPlayer) {
  sortie.Start();
  sortie.Support = nullptr;
  Initialize(true);
  ASSERT_NE(started, nullptr);
  // The fifth member is the support player's, restored from the checkpoint although the sortie no
  // longer has that player; a battle begun without one has four.
  EXPECT_EQ(started->Members.size(), 5);
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(BattleRequests, TheFirstBattleIsPlayedAndRewardedWithoutTheServer) {
  const AreaStartResult waves = sortie.Npc({7, 7}).FinishReply();
  // The tutorial's stored reply stands in for an area start. Only its waves and enemies are filled
  // in, so the character placed by Npc must not turn up in the payload.
  const auto tutorial = std::make_shared<SaveTutorialStartResponseDto>();
  tutorial->inGameAreaWaveDtoList = waves.inGameAreaWaveDtoList;
  tutorial->inGameAreaWaveEnemyDtoList = waves.inGameAreaWaveEnemyDtoList;
  tutorial->givingGameMoney = 300;
  SaveTutorialStartResponseRepository().Set(tutorial);
  UserTutorialDto progress;
  progress.tutorialId = 2;
  TutorialState().SetUserTutorial(progress);
  // Together with the tutorial progress this makes the next start the first battle, which is fed
  // from the repository.
  player.RegistrationEndFlag = false;

  Initialize();
  ASSERT_NE(started, nullptr);
  EXPECT_TRUE(started->NonPlayerCharacters.empty());
  ClearWave();

  EXPECT_FALSE(Result()->NewMissionAreaClearFlag);
  EXPECT_EQ(player.Money, 300);
  // Points are still spent, 30 down to 20, though no server reports a new value.
  EXPECT_EQ(player.ActionPoint.Value, 20);
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(BattleRequests, ContinuesReviveAndFromTheSecondOnFillTheGauges) {
  sortie.Start();
  const CurrentBattle battle(TestSession().Battle);
  // Damage for the continue to undo: no hit points, a burn, a turn used up and a failed mission.
  battle.Player->Hitpoint.Value = 0;
  battle.Player->AddChangeStatusAilment(std::make_shared<InGameStatusAilmentData>(StatusAilmentEffectType::Burn));
  battle.Status->AdvanceWaveTurn();
  battle.Status->MissionFailed();

  server.AnswerOnce(SaveAreaContinueRequestDto::Path, ScriptedReply::WithCode(ResultCode::CHARGE_MONEY_LACK));
  Continue(1);
  EXPECT_EQ(refusal, ResultCode::CHARGE_MONEY_LACK);
  // A refused continue must not revive anyone.
  EXPECT_TRUE(battle.Status->Failed);

  std::vector<int> gauges;
  for (const int count : {1, 2, 3}) {
    Continue(count);
    // Emptying the gauge after each reading makes every count start from 0, so the readings are
    // the fill of that continue alone: 0, 20 and 40 for counts 1, 2 and 3. Without it they would
    // add up.
    gauges.push_back(std::exchange(battle.Team->Members[0]->ActiveSkillPower.Value, 0));
  }
  EXPECT_EQ(gauges, (std::vector{0, 20, 40}));
  EXPECT_EQ(successes, 3);
  // The reply states the new balance and not a change: three replies of 45 still leave 45.
  EXPECT_EQ(player.ChargePoint, 45);
  // Read from storage and not from the running battle, so the revival must have been saved as
  // well.
  const auto saved = InGameSuspendData::Load();
  EXPECT_FALSE(saved->InGameStatus->Failed);
  EXPECT_EQ(saved->InGameStatus->RemainingWaveTurnCount(), 10);
  // A share of 1 and not of 100, unlike the values of the mission conditions.
  EXPECT_EQ(saved->PuzzleField->PlayerCharacter->Hitpoint.Percentage(), 1.0f);
  EXPECT_TRUE(saved->PuzzleField->PlayerCharacter->StatusAilments.empty());
}

// A continue whose reply was lost is offered again; the battle left instead and resumed, it goes out again signed as it
// was the first time, so the server can answer it as a repeat. Only a reply clears it.
TEST_F(BattleRequests, AContinueLeftUnansweredIsSentAgainUnderItsNonce) {
  sortie.Start();
  CurrentBattle(TestSession().Battle).Status->MissionFailed();
  const auto nonceOf = [](const ReceivedRequest& request) {
    return NotNull(ApiSignature::ParseAuthorization(request.Authorization))->Header.AuthNonce;
  };
  // Reads the stored checkpoint, since the nonce has to outlive the battle in memory.
  const auto pendingNonce = [] { return NotNull(InGameSuspendData::Load())->InGameStatus->PendingContinueNonce; };

  server.AnswerOnce(SaveAreaContinueRequestDto::Path, {.Then = ScriptedReply::Fault::BrokenOff});
  Continue(1);
  ASSERT_EQ(ui->Shown, Popup::TitleOrRetry);
  const std::string nonce = nonceOf(server.Received().back());
  EXPECT_FALSE(nonce.empty());
  // Stored although no reply came; a resume could not repeat the request otherwise.
  EXPECT_EQ(pendingNonce(), nonce);

  ui->Close();
  Initialize(true);
  ASSERT_NE(started, nullptr);
  // The resume set the battle up again, so its status is fetched anew here.
  EXPECT_EQ(CurrentBattle(TestSession().Battle).Status->PendingContinueNonce, nonce);
  Continue(1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(nonceOf(server.Received().back()), nonce);
  EXPECT_EQ(pendingNonce(), "");

  // The continue revived the battle, which has to fail again before another can be asked for.
  CurrentBattle(TestSession().Battle).Status->MissionFailed();
  // A refusal is a reply too: the server has decided, so the nonce must go. Kept, it would make
  // the next continue look like a repeat of the refused one.
  server.AnswerOnce(SaveAreaContinueRequestDto::Path, ScriptedReply::WithCode(ResultCode::CHARGE_MONEY_LACK));
  Continue(2);
  EXPECT_EQ(refusal, ResultCode::CHARGE_MONEY_LACK);
  EXPECT_EQ(pendingNonce(), "");
}

TEST_F(BattleRequests, GivingUpKeepsTheCheckpointUntilTheServerHasHeard) {
  sortie.Start();
  server.Answer(AreaClearFailedRequestDto::Path, ScriptedReply::Of(AreaClearFailedResponseDto{}));
  server.AnswerOnce(AreaClearFailedRequestDto::Path, ScriptedReply::WithCode(ResultCode::REQUEST_SERVER_TIME_OUT));
  auto service = std::make_shared<InGameClearFailedService>();
  service->OnCompleteHandler = [this](const auto&) { ++successes; };
  // Gives up the test's only pointer as the request goes out. The service has to live on through
  // the pending exchange, or the retry below would find nothing to complete.
  std::exchange(service, nullptr)->RequestGameOver();
  FinishExchanges();
  // Until the retry succeeds the server may not know that the battle is over, so the player must
  // still be able to return to it.
  EXPECT_TRUE(InGameSuspendData::Exists());

  ui->PressRight();
  FinishExchanges();
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(InGameSuspendData::Exists());
  EXPECT_TRUE(GameOverFlag::Get());
}

TEST_F(BattleRequests, ConditionsAreJudgedOnTheFinalState) {
  using enum MissionEvaluationType;
  sortie.Npc({7, 7}).Start();
  const CurrentBattle battle(TestSession().Battle);
  battle.Player->Hitpoint = {100, 50};
  battle.Statistics->SetHighestRemoveBlockCount(8);
  battle.Statistics->SetWaveClearCount(1, 6);
  const std::pair<MissionEvaluationType, const char*> conditions[] = {
      {Guard, "1"},         {HitpointPercentage, "50"}, {HitpointPercentage, "50.5"}, {WaveTurnCount, "6"},
      {WaveTurnCount, "5"}, {BlockConnectedCount, "8"}, {BlockConnectedCount, "9"},   {BlockConnectedCount, ""}};
  for (const auto& condition : conditions) AddCondition(condition.first, condition.second);

  // Nine results for the eight conditions added: the first true belongs to none of them. Guard
  // fails; 50 of 100 hit points meet "50" but not "50.5"; 6 turns meet "6" but not "5"; 8 blocks
  // meet "8" but not "9"; an empty value is not met.
  EXPECT_EQ(AchieveMissionEvaluationService(TestSession().Battle).Achieve(*sortie.Area),
            (std::vector{true, false, true, false, true, false, true, false, false}));
}

TEST_F(BattleRequests, AHitPointShareIsMetExactlyAtItsBoundary) {
  sortie.Start();
  struct Case {
    Hitpoint hitpoint;
    const char* condition;
    bool achieved;
  };
  // Max precedes Value in the braces. A quotient such as 53 / 100 has no exact binary form, so a
  // rounded share could land just under its condition. 159 of 300 is exactly 53 and 101 of 200
  // exactly 50.5, while 100 of 200 misses 50.5. A maximum of 0 counts as a share of 0, which meets
  // "0" only.
  const Case cases[] = {
      {{100, 53}, "53", true},    {{100, 59}, "59", true},     {{300, 159}, "53", true}, {{100, 52}, "53", false},
      {{200, 101}, "50.5", true}, {{200, 100}, "50.5", false}, {{0, 0}, "50", false},    {{0, 0}, "0", true},
  };
  for (const Case& c : cases) {
    CurrentBattle(TestSession().Battle).Player->Hitpoint = c.hitpoint;
    const MissionEvaluationInformation condition{"", MissionEvaluationType::HitpointPercentage, {c.condition}};
    EXPECT_EQ(MissionEvaluationAchieveSpecificationFactory().Create(TestSession().Battle, condition)->IsAchieved(),
              c.achieved)
        << c.hitpoint.Value << " of " << c.hitpoint.Max << " against " << c.condition;
  }
}

// A clear whose result the game never showed, the game ended while its reply was awaited: the next start asks for it
// again under the same nonce, stamp and body and tells what came of the battle, whose checkpoint goes. A battle that
// the server still holds open is left to its checkpoint; one with no checkpoint is reported, and the title reads what
// the copy credited.
TEST_F(BattleRequests, AClearWhoseResultWasNeverShownIsToldAtTheNextStart) {
  sortie.Start();
  ClearWave();
  AreaClearResponseDto reply;
  reply.givingGameMoney = 70;
  reply.givingPlayerExperience = 120;
  // One entry with an amount of 3: the message is expected to count the entry, hence the 1 in its
  // arguments below.
  reply.givingUserItemDtoList.emplace_back().amount = 3;
  const std::string area = sortie.Area->AreaName;
  struct Restart {
    ScriptedReply answer;
    // Becomes the player's DeleteIngameSessionFlag. False means that the server still holds the
    // battle open.
    bool serverClosedIt;
    // False deletes the checkpoint before the recovery, which then cannot leave the battle to it.
    bool checkpointKept;
    std::string told;  // Empty for none: the checkpoint's question follows.
    // The player goes to the title instead of on: completion is not reported then.
    bool toTitle;
  };
  const ScriptedReply kept = ScriptedReply::Of(reply);
  for (const Restart& restart : {
           Restart{kept, true, true, Format(GameString::PendingAreaClearCountedMessage, area, 70, 120, 1, 0), false},
           Restart{ScriptedReply::WithCode(ResultCode::REQUEST_ALREADY_APPLIED), true, true,
                   Format(GameString::PendingAreaClearCountedEarlierMessage, area), false},
           Restart{ScriptedReply::WithCode(ResultCode::REQUEST_TOO_OLD), true, false,
                   Format(GameString::PendingAreaClearTooOldMessage, area), false},
           Restart{ScriptedReply::WithCode(ResultCode::ILLEGAL_REQUEST_PARAMETER), true, true,
                   Format(GameString::PendingAreaClearNotCountedMessage, area), false},
           Restart{kept, false, true, "", false},
           Restart{kept, false, false, Format(GameString::PendingAreaClearCountedMessage, area, 70, 120, 1, 0), true},
       }) {
    SCOPED_TRACE(restart.told);
    ui->Transitions.clear();
    // Most rounds end with the checkpoint removed, so it is written again from the battle that
    // still stands in the session.
    SuspendDataSaveService(TestSession()).Save();
    server.AnswerOnce(AreaClearRequestDto::Path, {.Body = "{}", .Then = ScriptedReply::Fault::BrokenOff});
    std::make_shared<InGameResultService>(TestSession().Battle)->Get();
    FinishExchanges();
    ASSERT_EQ(ui->Shown, Popup::TitleOrRetry);
    ui->Close();  // The game ends with the popup.
    ASSERT_NE(PendingAreaClear::Load(), nullptr);
    const ReceivedRequest sent = server.Received().back();
    const size_t sentCount = server.Received().size();

    if (!restart.checkpointKept) InGameSuspendData::Delete();
    player.DeleteIngameSessionFlag = restart.serverClosedIt;
    server.AnswerOnce(AreaClearRequestDto::Path, restart.answer);
    bool completed = false;
    const auto recovery = std::make_shared<PendingAreaClearRecovery>();
    recovery->OnComplete = [&] { completed = true; };
    recovery->Start();
    FinishExchanges();
    EXPECT_EQ(PendingAreaClear::Load(), nullptr);
    if (restart.told.empty()) {
      // Nothing is sent while the battle can still be resumed: repeating the clear would close it
      // on the server under its own checkpoint.
      EXPECT_EQ(server.Received().size(), sentCount);
      EXPECT_TRUE(completed);
      EXPECT_TRUE(InGameSuspendData::Exists());
      continue;
    }
    const ReceivedRequest again = server.Received().back();
    EXPECT_EQ(again.Body, sent.Body);
    EXPECT_EQ(again.Authorization, sent.Authorization);  // Nonce, stamp and session alike.
    ASSERT_EQ(ui->Shown, Popup::Alert);
    EXPECT_EQ(ui->Message, restart.told);
    ui->PressLeft();
    EXPECT_EQ(completed, !restart.toTitle);
    EXPECT_EQ(ui->Transitions,
              restart.toTitle ? std::vector{ErrorTransition::ToTitle} : std::vector<ErrorTransition>{});
    // Once the player has been told of the battle, its checkpoint must not offer it again,
    // whatever the answer was.
    EXPECT_FALSE(InGameSuspendData::Exists());
  }
}

// A start and a clear go on without what their endpoints say a missing member stands for: a recovery time null or
// empty is 0, a missing list of gains is empty, the recipes gained are not read, a null mission record changes nothing,
// and the event clear does not read its mission record at all. Before, each of these was refused as a damaged reply.
TEST_F(BattleRequests, AStartAndAClearGoOnWithoutWhatADefaultStandsFor) {
  const struct {
    MissionType Type;
    const char* Start;
    const char* Clear;
    // Text appended to the clear reply: the normal clear gets a null mission record, the event
    // clear none at all.
    const char* Mission;
  } cases[] = {
      {MissionType::Nomal, AreaStartRequestDto::Path, AreaClearRequestDto::Path, R"(,"userMissionDto":null)"},
      {MissionType::Event, EventAreaStartRequestDto::Path, EventAreaClearRequestDto::Path, ""},
  };
  for (const auto& [type, startPath, clearPath, mission] : cases) {
    SCOPED_TRACE(clearPath);
    sortie.Area->Type = type;
    AreaStartResult start = sortie.FinishReply();
    start.stamina = 35;  // Above the most that time restores, which a recovery time of 0 gives.
    // The reply is altered as text, since the serialized start holds an empty recovery time where
    // null is wanted. If the text were not found, replace would throw and fail the test.
    std::string body = ToJson(start);
    const std::string emptyTime = R"("staminaTime":"")";
    body.replace(body.find(emptyTime), emptyTime.size(), R"("staminaTime":null)");
    server.AnswerOnce(startPath, {.Body = body});
    started.reset();
    Initialize();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(ui->Shown, Popup::None);
    EXPECT_EQ(player.ActionPoint.Value, 35);

    ClearWave();
    // Read again in each round, as the second begins with the 70 credited in the first.
    const int money = player.Money;
    // Written by hand, so that the lists of gains are absent and not merely empty.
    server.AnswerOnce(clearPath,
                      {.Body = std::string(R"({"resultCode":0,"givingGameMoney":70,"givingPlayerExperience":0,)"
                                           R"("stamina":28,"staminaTime":"","newUserMissionDto":null)") +
                               mission + "}"});
    const auto result = Result();
    EXPECT_EQ(ui->Shown, Popup::None);
    EXPECT_EQ(player.Money, money + 70);
    EXPECT_EQ(result->Stamina, 28);
    EXPECT_TRUE(result->Items.empty());
    EXPECT_TRUE(result->Characters.empty());
  }
}

TEST_F(BattleRequests, AClearCreditsItsRewardsAndMarksTheStoredRecordsNotTheBattlesCopies) {
  AddCondition(MissionEvaluationType::HitpointPercentage, "100");
  sortie.Start();
  ClearWave();
  // The resumed battle now has records of its own. The area stored next plays the one that a new
  // login brings, and the clear must mark that one.
  BattleSetup(TestSession()).Resume(*InGameSuspendData::Load());
  const auto areaAfterLogin = Share(*sortie.Area);
  MissionAreaInformationRepository().Set(areaAfterLogin);
  // The row that the gain of 120 experience leads to; its maximum of 32 matches the stamina in the
  // reply.
  MasterLevelRepository().Add(MasterLevelDto{.id = 2, .levelNumber = 2, .experience = 200, .maxStamina = 32});
  AreaClearResponseDto reply;
  reply.givingGameMoney = 70;
  reply.givingPlayerExperience = 120;
  reply.stamina = 32;
  MissionClearedWithRecruit(reply, 5);
  server.Answer(AreaClearRequestDto::Path, ScriptedReply::Of(reply));

  const auto first = Result();

  // The hit points were never touched, so the condition of 100 percent is met and reported to the
  // server.
  EXPECT_TRUE(FromJson<AreaClearRequestDto>(server.Received().back().Body).clearEvaluation1Flag);
  // The Before values are taken ahead of the credits, so the result can show the way from 30
  // points to 32.
  EXPECT_EQ((std::vector{first->BeforeLevel, first->BeforeMoney, first->BeforeActionPoint.Value}),
            (std::vector{1, 0, 30}));
  EXPECT_EQ((std::vector{player.Level, player.Money, player.ActionPoint.Value, player.GachaPoint}),
            (std::vector{2, 70, 32, 10}));
  EXPECT_NE(MemberInformationRepository().Find(60), nullptr);
  EXPECT_EQ(areaAfterLogin->Status, AreaStatus::Clear);
  EXPECT_EQ(MissionInformationRepository().Find(3)->Status, MissionStatus::Clear);
  EXPECT_TRUE(first->NewMissionAreaClearFlag);
  EXPECT_FALSE(first->NewUserMission);
  EXPECT_EQ(first->EvaluationRewardStatus, ResultEvaluationRewardStatus::Received);
  EXPECT_FALSE(InGameSuspendData::Exists());

  // The same battle is asked for again. Its records are marked by now, so neither the first clear
  // nor the evaluation reward may be shown as new.
  const auto second = Result();
  EXPECT_FALSE(second->NewMissionAreaClearFlag);
  EXPECT_EQ(second->EvaluationRewardStatus, ResultEvaluationRewardStatus::AlreadyReceived);
}

// The clear moves the mission on before it credits anything, and marks the area cleared last: a reward member that
// cannot be built stops it between the two, and the player goes to the title.
TEST_F(BattleRequests, AClearMovesTheMissionOnBeforeItsRewardsAndTheAreaAfter) {
  sortie.Start();
  ClearWave();
  AreaClearResponseDto reply;
  // Character 903 has no master row, so building the member fails in the middle of the crediting.
  MissionClearedWithRecruit(reply, 903);
  server.Answer(AreaClearRequestDto::Path, ScriptedReply::Of(reply));
  ExpectLoggedError("Not Found master_characters id:903");
  ExpectLoggedError("Exception: the master character is missing");

  auto service = std::make_shared<InGameResultService>(TestSession().Battle);
  service->OnCompleteHandler = [](auto) { ADD_FAILURE() << "a clear that failed was shown"; };
  service->Get();
  FinishExchanges();

  EXPECT_EQ(ui->Shown, Popup::Title);
  // The mission's step comes first and stays done, while the member and the area's mark, which
  // come later, are absent.
  EXPECT_EQ(MissionInformationRepository().Find(3)->Status, MissionStatus::Clear);
  EXPECT_EQ(MemberInformationRepository().Find(60), nullptr);
  EXPECT_NE(sortie.Area->Status, AreaStatus::Clear);
}

}  // namespace
}  // namespace Vantle
