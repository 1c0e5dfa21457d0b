// Taking an account over on the title page, with the ID and password that another device registered.
#pragma once

#include <memory>
#include <string>

#include "base/handler.h"
#include "engine/scene/component.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class ImageButton;
class TextField;
struct TakeOverResultPayload;

// What was typed stays between openings.
class BackupKeyInputPopup : public PopupBase<BackupKeyInputPopup> {
 public:
  // A callback that is not given keeps the one stored before.
  static void Open(Handler<void()> yes, Handler<void()> no = {});
  static std::string BackupKey();
  static std::string BackupPassword();

  void Bind(Binder& bind) override;
  void OnYesButtonClick();
  void OnCloseButtonClick();

 private:
  void CloseWith(Handler<void()>& callback);

  Ref<TextField> backupKey;
  Ref<TextField> backupPassword;
  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;
};

class TakeOverService : public std::enable_shared_from_this<TakeOverService> {
 public:
  void TakeOver(const std::string& backupKey, const std::string& backupPassword);

  // Called once.
  Handler<void(const TakeOverResultPayload&)> OnCompleteHandler;

 private:
  void OnCompleteSetBackupUser(bool success);
};

class TakeOverResultPayloadRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const TakeOverResultPayload& payload);

 private:
  Ref<ImageButton> takeOverButton;
};

}  // namespace Vantle
