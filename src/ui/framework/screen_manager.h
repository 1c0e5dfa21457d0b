// Knows the screen in front, and carries the arguments from one page to the next.
#pragma once

#include <concepts>
#include <memory>

#include "base/ref.h"
#include "ui/framework/screen_arguments.h"

namespace Vantle {

class ScreenBase;

class ScreenManager {
 public:
  static ScreenManager* Instance();

  std::shared_ptr<ScreenArgumentsBase> Argments;  // Null when none are pending.
  Ref<ScreenBase> Current;

  void Initialize() {}

  // There is one slot: a second record replaces the first. The record is addressed to the page that its class names.
  template <std::derived_from<ScreenArgumentsBase> T>
  void SetArgments(T value) {
    Argments = std::make_shared<T>(std::move(value));
    addressee = T::Page;
    forReturn = false;
  }
  void SetArgments(std::nullptr_t) {
    Argments = nullptr;
    addressee = {};
    forReturn = false;
  }

  // A page change that goes ahead supersedes the arguments left for any other page, which it will never reach now;
  // those that a page left for its own return wait for the way back.
  void SupersedeArgments(SceneType opened) {
    if (Argments && !forReturn && addressee != opened) SetArgments(nullptr);
  }

  // Arguments that the page in front leaves for itself, to be shown with them when the player comes back to it. They
  // live only as long as the way back: a page opened afresh, with the history cleared, must not take them as its own.
  template <std::derived_from<ScreenArgumentsBase> T>
  void SetReturnArgments(T value) {
    SetArgments(std::move(value));
    forReturn = true;
  }
  void DropReturnArgments() {
    if (forReturn) SetArgments(nullptr);
  }
  bool IsForReturn() const { return forReturn; }

  // The pending record if it is a T, else a default one. It stays pending.
  template <class T>
  T PeekArgments() const {
    const auto* pending = dynamic_cast<const T*>(Argments.get());
    return pending ? *pending : T();
  }

  // Also chooses the music.
  void SetCurrentc(const Ref<ScreenBase>& screen);

 private:
  SceneType addressee;
  bool forReturn = false;
};

}  // namespace Vantle
