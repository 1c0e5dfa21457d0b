/*
 * Shows the member page and connects its tabs, buttons and locks to the rest of the game. Show
 * selects the tab named in the arguments and starts a load, and the tab contents appear when that
 * load completes. Each visit also checks the locks of the training and awakening tabs and, after a
 * short delay, announces a newly unlocked function, training before awakening. Other pages refresh
 * the list and the count through MemberScene::Reload. Sorting opens a scene of its own, while
 * selecting is passed on to the tab contents.
 */
#include "outgame/member/member_screen.h"

#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/page_titles.h"
#include "data/master_repositories.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/member/member_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/member/member_tab_contents.h"
#include "services/functionlock/save_function_unlock_service.h"
#include "services/shop/sale_item_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/limit_popups.h"
#include "ui/popups/unlock_popup.h"
#include "ui/widgets/character_stand_image.h"
#include "ui/widgets/possession_count.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

// Seconds, counted from the end of Show and not from the end of the loading.
constexpr float UnlockAnnouncementDelay = 0.5f;

}  // namespace

VANTLE_COMPONENT(MemberScene)
VANTLE_COMPONENT(MemberScreen)
VANTLE_COMPONENT(MemberEffectTargetCharacterStandImage)

void MemberScene::Reload() { Screen<MemberScreen>()->Relaod(); }

void MemberScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabGroup, memberTabContents, memberCount, chrargePointPrice, trainingTab, awakingTab, training.lockKey,
              training.releaseLevel, awaking.lockKey, awaking.releaseLevel);
  BIND_ACTIONS(OnSortButtonClick, OnBatchSelectButtonClick, OnSelectClearButtonClick, OnMemberLimitExpandButtonClick);
}

void MemberScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderMember;
  tabGroup->Initialize();
  // Added before a first Show, so that the tab selected there already reaches the contents.
  tabGroup->OnSelect.Add(this, &MemberScreen::OnTabSelect);
  memberTabContents->Initialize();
  Hide();
}

void MemberScreen::Show() {
  ScreenBase::Show();
  // Contents of an earlier visit are put away until OnLoadAssetBundle shows them again.
  memberTabContents->HideTabContents();
  chrargePointPrice->Text =
      ToText(SaleItemInformationFactory().Create(GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND)->ChrargePointPrice);
  // Kept in a field because OnLoadAssetBundle needs the arguments after Show has returned.
  argments = GetArgments<MemberScreenArguments>();
  // The enum's value is used as the tab's index, so its order has to match the tabs.
  tabGroup->Select(static_cast<int>(argments.DisplayTabIndex));
  ShowSubHeaer();
  ShowFooter();
  LoadAssetBundle();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  FunctionLockCheck();
  DelayReal(UnlockAnnouncementDelay, [this] { TrainingUnLockAnimation(); });
}

void MemberScreen::OnFront() {
  // Set again here, as a page that lay in front may have used another background.
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  ScreenBase::OnFront();
}

void MemberScreen::ShowFooter() { HomeFooter::Instance()->Open<MemberScene>(); }

// An awakening or a sale elsewhere may have changed how many members there are, so the count follows the store.
void MemberScreen::Relaod() {
  memberTabContents->UpdateSortResult();
  memberCount->SetValue(MemberInformationRepository().Count());
}

void MemberScreen::OnTabSelect(int index) { memberTabContents->Change(index); }

void MemberScreen::LoadAssetBundle() {
  const auto service = std::make_shared<MemberSceneLoadResourceService>();
  service->OnCompleteHander = {this, &MemberScreen::OnLoadAssetBundle};
  service->Load();
}

void MemberScreen::OnLoadAssetBundle() {
  // Gets the same arguments that chose the tab in Show.
  memberTabContents->Show(argments);
  content->SetActive(true);
}

void MemberScreen::OnSortButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Add<MemberSortScene>();
}

void MemberScreen::OnBatchSelectButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Clears first, so that the batch starts from an empty selection and does not add to earlier
  // picks.
  memberTabContents->ClearSelect();
  memberTabContents->BulkSelect();
}

void MemberScreen::OnSelectClearButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  memberTabContents->ClearSelect();
}

void MemberScreen::OnMemberLimitExpandButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto item = GetSaleItemService().Get(GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND);
  MemberLimitExpandPopup::Open(item, MemberLimitExpandPopup::Mode::Nomal)
      ->OnExpandCompleteHandler.Add(this, [this](const std::shared_ptr<ExpandMemberLimitResultPayload>& result) {
        // An expansion raises the limit and leaves the number of members alone, so just the
        // maximum is updated.
        memberCount->SetMax(result->Player->MaxCharacterCount);
      });
}

void MemberScreen::FunctionLockCheck() {
  ShowLock(FunctionIdConstant::FUNCTION_ID_MEMBER_MIX, *trainingTab, training);
  ShowLock(FunctionIdConstant::FUNCTION_ID_MEMBER_AWAKE, *awakingTab, awaking);
}

void MemberScreen::ShowLock(int functionId, RadioButton& tab, const FunctionLock& lock) {
  // The lock depends on whether a record exists, not on its status. A function whose unlocking is
  // still to be announced already has a usable tab.
  const bool locked = !FunctionLockInformationRepository().Find(functionId);
  tab.SetDisabled(locked);
  lock.lockKey->SetActive(locked);
  lock.releaseLevel->SetActive(locked);
  // Without a master row the label is blank, though its visibility still follows the lock.
  const auto row = MasterFunctionLockRepository().FindByFunctionId(functionId);
  lock.releaseLevel->Text = row ? Format(GameString::UnLockLevelLabel, row->levelNumber) : "";
}

// Picks one of three ways: an active record is announced, one already unlocked passes straight on
// to awakening, and a missing record or other status ends the chain.
void MemberScreen::TrainingUnLockAnimation() {
  const auto unlock = FunctionLockInformationRepository().Find(FunctionIdConstant::FUNCTION_ID_MEMBER_MIX);
  if (!unlock) return;
  if (unlock->Status == GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) {
    // The popup is given the record's id, and its callback uses that id to save the unlocking.
    UnlockPopup::Open(unlock, GameString::UnLockTraining, unlock->Id,
                      {this, &MemberScreen::OnCompleteTrainingUnlockAnimation});
  } else if (unlock->Status == GameConstant::FUNCTION_LOCK_STATUS_UNLOCKED) {
    AwakingUnLockAnimation();
  }
}

void MemberScreen::OnCompleteTrainingUnlockAnimation(int id) {
  const auto service = std::make_shared<SaveFunctionUnlockService>();
  // Awakening follows only a successful save. After a failed one the chain stops, and the next
  // Show looks at training's status afresh.
  service->OnSuccessHandler = {this, &MemberScreen::AwakingUnLockAnimation};
  service->Save(id);
}

void MemberScreen::AwakingUnLockAnimation() {
  const auto unlock = FunctionLockInformationRepository().Find(FunctionIdConstant::FUNCTION_ID_MEMBER_AWAKE);
  // Announces an active record alone; one that is missing or already saved opens no popup.
  if (!unlock || unlock->Status != GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) return;
  UnlockPopup::Open(unlock, GameString::UnLockAwaiking, unlock->Id,
                    {this, &MemberScreen::OnCompleteAwakingUnlockAnimation});
}

// Last in the chain, so no handler is set for the result.
void MemberScreen::OnCompleteAwakingUnlockAnimation(int id) { std::make_shared<SaveFunctionUnlockService>()->Save(id); }

void MemberEffectTargetCharacterStandImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(CutSceneTraining2MemberRootStandMember, SuccessTrainingBaseMember);
}

// Both nodes get the same training setup, once at the start, so the effect does not have to
// position them itself.
void MemberEffectTargetCharacterStandImage::OnStart() {
  CharacterStandImageSetupService().SetupTrainingCharacterStandImage(CutSceneTraining2MemberRootStandMember);
  CharacterStandImageSetupService().SetupTrainingCharacterStandImage(SuccessTrainingBaseMember);
}

}  // namespace Vantle
