// The content of one page. docs/adding-a-screen.md walks through writing one.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "ui/framework/screen_manager.h"

namespace Vantle {

class ScreenBase : public Component {
 public:
  std::string HeaderTitle;

  void Bind(Binder& bind) override;

  // Once, when the page's scene has started.
  virtual void Initialize() = 0;
  virtual void Show();
  // On the way back from another page: as Show, but without the voice.
  virtual void OnFront();
  virtual void Hide() { content->SetActive(false); }
  // When another page is added on top.
  virtual void OnBackward() { content->SetActive(false); }
  virtual void Dispose() { GetNode()->Destroy(); }
  virtual void ShowFooter() = 0;
  virtual void Reload() {}
  // The game is closing on this page: sends what the page keeps on the device until it is left.
  virtual void SaveOnClosing() {}

  void ShowSubHeaer();

  // While there are any, the footer's return button runs the latest instead of leaving the page.
  void AddReturnFunction(Handler<void()> action) { returnFanctions.push_back(std::move(action)); }
  bool ExistsReturnFunction() const { return !returnFanctions.empty(); }
  void CallReturnFanction();
  void ClearReturnFunction() { returnFanctions.clear(); }

  // Takes the pending arguments, whatever their class; a default record unless they are a T. Arguments of another
  // class were meant for another page, which is logged as an error, unless a page further back left them for its own
  // return: a page opened on the way (the header's shop from a page reached through the footer) takes its defaults.
  template <class T>
  static T GetArgments() {
    if (const auto& pending = ScreenManager::Instance()->Argments;
        pending && !dynamic_cast<const T*>(pending.get()) && !ScreenManager::Instance()->IsForReturn()) {
      ReportOtherArguments(typeid(*pending), typeid(T));
    }
    T arguments = ScreenManager::Instance()->PeekArgments<T>();
    ScreenManager::Instance()->SetArgments(nullptr);
    return arguments;
  }

 protected:
  Ref<Node> content;

  static void ReportOtherArguments(const std::type_info& pending, const std::type_info& taken);

 private:
  std::vector<Handler<void()>> returnFanctions;
};

}  // namespace Vantle
