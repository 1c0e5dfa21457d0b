// The out-game navigation. Every page opens it for itself, and a change of page that starts here waits for its closing
// slide. An Open or Close during a slide is refused with a warning, and the handler of such a Close never runs.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/canvas_group.h"
#include "ui/footer/footer_buttons.h"
#include "ui/framework/scene_names.h"

namespace Vantle {

class HomeFooter : public Component {
 public:
  enum class FooterMenuPosition : int { None = 0, Bottom = 1, Low = 2, Up = 3, Top = 4 };
  enum class MissionLargeButtonPosition : int { None = 0, Out = 1, In = 2 };

  static constexpr float MOVE_TIME = 0.2f;

  static Ref<HomeFooter> Instance();

  void Bind(Binder& bind) override;

  void Initialize();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetEnableButton(bool flag);
  bool IsSliding() const { return status != FooterStatus::None; }

  void Open(SceneType scene, bool isMenuHide = false);
  // The buttons stay off until the next Open.
  void Close(SceneType nextScene, Handler<void()> closeHandler, bool isMenuHide = false);
  // Closes, and then starts over from that page with an empty history.
  void ChangeScene(SceneType scene);

  template <class T>
  void Open(bool isMenuHide = false) {
    Open(SceneNameOf<T>, isMenuHide);
  }
  template <class T>
  void Close(Handler<void()> closeHandler, bool isMenuHide = false) {
    Close(SceneNameOf<T>, std::move(closeHandler), isMenuHide);
  }
  template <class T>
  void ChangeScene() {
    ChangeScene(SceneNameOf<T>);
  }

  Vec2 GetFooterMenuPosition(FooterMenuPosition slot) const;
  Vec2 GetMissionButtonPosition(MissionLargeButtonPosition slot) const;
  template <class T>
  Ref<T> GetMenuButton() const {
    for (const auto& button : menuButtons) {
      if (auto* match = dynamic_cast<T*>(button.Get())) return match;
    }
    return nullptr;
  }
  // Where the return button leads; home when that page is not loaded.
  static SceneType GetPrevScene();

  // A count below 1 hides the badge.
  void SetMandateIcon(int completedCount);
  void SetPresentItemIcon(int count);
  void SetFriendRequestIcon(int count);
  // All three from what the device holds: completed mandates, presents on the server and friend requests.
  void ShowNoticeCounts();

  static void ClickEnter1();
  static void ClickCancel();
  void OnReturnButtonClick();
  void OnMenuButtonClick();
  void OnHomeButtonClick();
  void OnMissionButtonClick();
  void OnTeamButtonClick() { ClickTo(SceneNameOf<TeamPortalScene>); }
  void OnMemberButtonClick() { ClickTo(SceneNameOf<MemberScene>); }
  void OnItemButtonClick() { ClickTo(SceneNameOf<ItemBoxScene>); }
  void OnMandateButtonClick() { ClickTo(SceneNameOf<MandateScene>); }
  void OnPresentBoxButtonClick() { ClickTo(SceneNameOf<PresentBoxScene>); }
  void OnGachaButtonClick();

 private:
  enum class FooterStatus : int { None = 0, Open = 1, Close = 2 };

  struct Slots {
    MissionLargeButtonPosition missionButtonPosition = MissionLargeButtonPosition::None;
    FooterMenuPosition returnButtonPosition = FooterMenuPosition::None;
    FooterMenuPosition menuButtonPosition = FooterMenuPosition::None;
    FooterMenuPosition footerButtonPosition = FooterMenuPosition::None;

    bool operator==(const Slots&) const = default;
  };

  void OnUpdate() override;

  static Slots SlotsWhenOpen(SceneType scene);
  static Slots SlotsWhenClosed(SceneType nextScene);
  void SlideTo(Slots target, bool isMenuHide, Handler<void()> onArrival);
  void ClickTo(SceneType scene);
  void CloseAndReturn();

  Ref<Node> rectTransform;  // The bar.
  Ref<CanvasGroup> menuCanvasGroup;
  Ref<FooterMenuButton> menuButton;
  Ref<FooterReturnButton> returnButton;
  Ref<FooterMissionButton> missionLargeButton;
  std::vector<Ref<FooterMenuButtonBase>> menuButtons;
  std::array<Ref<FooterButtonGroup>, 2> footerButtonGroup;    // For the home page, and for the menu.
  std::array<Ref<Node>, 4> footerMenuRectTransforms;          // From Bottom to Top.
  std::array<Ref<Node>, 2> missionLargeButtonRectTransforms;  // Out and In.
  Ref<Node> mandateIcon, PresentItem, friendRequestIcon;
  Ref<Label> mandateIconNum, PresentItemNum, friendRequestIconNum;

  FooterStatus status = FooterStatus::None;
  Slots slots;
  Tween tween;
};

}  // namespace Vantle
