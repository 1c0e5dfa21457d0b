// The question after a change made from the protagonist's page: back to the team, two pages back, or to the
// protagonist, one page back.
#pragma once

#include <utility>

#include "base/require.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

// T states its `Message` and whether its buttons play the enter sound (`ButtonSound`). It binds the protagonist's
// button under its own name, calling ReturnToProtagonist.
template <class T>
class ReturnChoicePopup : public PopupBase<T> {
 public:
  // The message is set the first time only.
  static void Open() {
    const auto popup = NotNull(PopupBase<T>::GetInstance(), "the question of where to go back to");
    if (!std::exchange(popup->initialized, true)) popup->message->Text = T::Message;
    popup->Show();
  }

  void Bind(Binder& bind) override {
    PopupBase<T>::Bind(bind);
    BIND_FIELDS(message);
    BIND_ACTIONS(OnOrganizationButtonClick);
  }

  void OnOrganizationButtonClick() {
    if (T::ButtonSound) this->OnEnter1();
    SubSceneManager::Instance()->ReturnLastAt(2);
    this->Hide();
  }

 protected:
  void ReturnToProtagonist() {
    if (T::ButtonSound) this->OnEnter1();
    SubSceneManager::Instance()->Return();
    this->Hide();
  }

 private:
  Ref<Label> message;
  bool initialized = false;
};

}  // namespace Vantle
