/*
 * Runs the mandate page from fetching the mandates to showing them. Show calls Prepare, which
 * fetches the listing and loads its resources; OnLoaded then renders the lists, selects FirstTab
 * and checks for an unlock to announce. Later the toggle and a collected reward render the lists
 * again, passing through LoadIconsThen where mandates from outside the listing can turn up. In
 * each of these paths the renderer runs before ShowEmptyMessage, which counts the entries of the
 * current tab.
 */
#include "outgame/mandate/mandate_screen.h"

#include "assets/screens/item_resource_services.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/mandates.h"
#include "core/texts/page_titles.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/functionlock/save_function_unlock_service.h"
#include "services/reward/mandate_services.h"
#include "ui/footer/home_footer.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/unlock_popup.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

VANTLE_COMPONENT(MandateScene)
VANTLE_COMPONENT(MandateScreen)

void MandateScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabGroup, tabContents, emptyMessage, changeButton);
  BIND_PEERS(mandateListPayloadRenderer, challengingMandateListPayloadRenderer, achievedMandateListPayloadRenderer,
             receiveMandateRewardResultPayloadRenderer);
  BIND_ACTIONS(OnChange);
}

void MandateScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderMandate;
  emptyMessage->Text = GameString::MandateChallengingEmptyMessage;
  // Hidden until a list has been rendered, since a tab that is not filled yet would count as
  // empty.
  emptyMessage->SetActive(false);
  tabGroup->Initialize();
  tabGroup->OnSelect = {this, &MandateScreen::OnTabSelect};
  for (const auto& tab : tabContents) {
    tab->Initialize();
    tab->OnReceveHandler = {this, &MandateScreen::OnRewardReceive};
    // No tab is visible until SelectTab picks one after loading.
    tab->Hide();
  }
}

void MandateScreen::Show() {
  ScreenBase::Show();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Decree);
  CommonHeader::GetInstance()->HideBannerWindow();
  ShowFooter();
  // The listing is fetched again on each Show, and content is activated only in Display, once the
  // resources are there.
  Prepare();
}

void MandateScreen::Hide() { ScreenBase::Hide(); }

void MandateScreen::ShowFooter() { HomeFooter::Instance()->Open<MandateScene>(); }

void MandateScreen::Prepare() {
  const auto service = std::make_shared<GetMandateService>();
  service->OnCompleteHandler = {this, [this](const std::shared_ptr<MandateListPayload>& payload) {
                                  // Stored before loading starts, because OnLoaded takes no
                                  // argument and reads the listing from this field.
                                  mandateListPayload = payload;
                                  const auto loader = std::make_shared<MandateSceneLoadResourceService>();
                                  loader->mandateListPayload = payload;
                                  loader->OnCompleteHander = {this, &MandateScreen::OnLoaded};
                                  loader->Load();
                                }};
  service->Get();
}

void MandateScreen::OnLoaded() {
  // The lists have to be filled before Display, whose SelectTab already counts the entries.
  mandateListPayloadRenderer->Render(*mandateListPayload);
  // Display turns the toggle back to the mandates in progress; the achieved ones may have left their own words.
  emptyMessage->Text = GameString::MandateChallengingEmptyMessage;
  Display();
  FunctionLockCheck();
}

void MandateScreen::Display() {
  changeButton->Check(false);
  SelectTab(FirstTab);
  content->SetActive(true);
  ShowSubHeaer();
}

void MandateScreen::SelectTab(int index) {
  tabGroup->Select(index);
  // With index 1, tabContents[1] is shown and becomes currentContent while the others are hidden.
  // An index without a content would leave currentContent as it was.
  for (int tab = 0; tab < std::ssize(tabContents); ++tab) {
    if (tab == index) {
      currentContent = tabContents[tab];
      currentContent->Show();
    } else {
      tabContents[tab]->Hide();
    }
  }
  ShowEmptyMessage();
}

// Before the first selection currentContent is null, and the message stays hidden.
void MandateScreen::ShowEmptyMessage() { emptyMessage->SetActive(currentContent && currentContent->ListCount() == 0); }

void MandateScreen::FunctionLockCheck() {
  const auto unlock = FunctionLockInformationRepository().Find(FunctionIdConstant::FUNCTION_ID_ORDER);
  // The popup is opened just for a record in the active status; a missing record or another status
  // ends the check quietly.
  if (!unlock || unlock->Status != GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) return;
  UnlockPopup::Open(unlock, GameString::UnLockMandate, unlock->Id, {this, &MandateScreen::OnCompleteUnlock});
}

void MandateScreen::OnCompleteUnlock(int id) { std::make_shared<SaveFunctionUnlockService>()->Save(id); }

void MandateScreen::OnTabSelect(int index) { SelectTab(index); }

// The toggle has flipped, and played its sound, before this.
void MandateScreen::OnChange() {
  if (changeButton->IsCheck()) {
    const auto achieved = GetAchievedMandateService().Get();
    emptyMessage->Text = GameString::MandateAchievedListEmptyMessage;
    // A copy, so that appending the daily-work mandates leaves the regular list of the achieved
    // payload as it is for the renderer.
    SharedList<MandateInformation> shown = achieved->RegularMandate;
    shown.insert(shown.end(), achieved->DailyWorkMandate.begin(), achieved->DailyWorkMandate.end());
    // The callback holds the achieved payload, which keeps it alive until the icons are loaded.
    // The visibility of the message is settled only then, after the render.
    LoadIconsThen(std::move(shown), {this, [this, achieved] {
                                       achievedMandateListPayloadRenderer->Render(*achieved);
                                       ShowEmptyMessage();
                                     }});
  } else {
    // Rendered at once, without loading icons: Prepare loaded those of the listing, and
    // OnRewardReceiveComplete those of a next mandate.
    challengingMandateListPayloadRenderer->Render(*GetChallengingMandateService().Get());
    emptyMessage->Text = GameString::MandateChallengingEmptyMessage;
    ShowEmptyMessage();
  }
}

// Mandates that were not in the listing, received ones and the next of a chain, may show icons not loaded yet.
void MandateScreen::LoadIconsThen(SharedList<MandateInformation> mandates, Handler<> then) {
  const auto loader = std::make_shared<MandateSceneLoadResourceService>();
  // The loader takes a whole listing, so the mandates are wrapped as its regular ones, whatever
  // their category.
  loader->mandateListPayload = Share(MandateListPayload{.RegularMandate = std::move(mandates)});
  loader->OnCompleteHander = std::move(then);
  loader->Load();
}

void MandateScreen::OnRewardReceive(const std::shared_ptr<MandateInformation>& mandate) {
  const auto service = std::make_shared<ReceiveMandateRewardService>();
  service->OnCompleteHandler = {this, &MandateScreen::OnRewardReceiveComplete};
  service->Receive(mandate->Id, mandate->Category);
}

void MandateScreen::OnRewardReceiveComplete(const std::shared_ptr<ReceiveMandateRewardResultPayload>& result) {
  SharedList<MandateInformation> next;
  // Without a next mandate the list stays empty, and the render still waits for the loader's
  // completion.
  if (result->NextMandate) next.push_back(result->NextMandate);
  LoadIconsThen(std::move(next), {this, [this, result] {
                                    // The result is rendered together with the stored listing, so
                                    // mandateListPayload must have been set by Prepare before a
                                    // reward can be collected.
                                    receiveMandateRewardResultPayloadRenderer->Render(*result, *mandateListPayload);
                                    ShowEmptyMessage();
                                  }});
}

}  // namespace Vantle
