// The page on which a player prepares the account's move to another device.
#pragma once

#include "domain/backup/backup_payloads.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/widgets/input_fields.h"

namespace Vantle {

class ImageButton;
class Label;

class GenerateBackupKeyService : public std::enable_shared_from_this<GenerateBackupKeyService> {
 public:
  void Generate(int backupType, const std::string& password);

  Handler<void(const GenerateBackupKeyResultPayload&)> OnCompleteHandler;
};

// Its button can be pressed only while the password is valid.
class BackupPasswordInputField : public CustomInputFIeldBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  void OnSuccess();
  void OnError();

  Ref<ImageButton> Button;
  Ref<Label> labelText;  // The button's label, which dims with it.
  Color disabledColor;
};

// The take-over ID's field: the length check and its state label, and nothing more.
class BackupIdInputField : public CustomInputFIeldBase {
  void OnStart() override { Initialize(); }
};

class BackupScene : public StandardSubScene {};

class BackupScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

 private:
  void ShowCredentials(const std::string& id, const std::string& password);
  void OnGenerateButtonClick();
  void CreateBuckupId();
  void OnCreateBackupId(const GenerateBackupKeyResultPayload& payload);
  void OnBackupIDCopyButtonClick();
  void OnPasswordCopyButtonClick();
  void OnBackupButtonClick();

  Ref<Label> idText, upperFrameMessage, centerMessage, Notes, registerLabel;
  Ref<Label> idHint;  // Stands in the empty ID box until a password is registered.
  Ref<TextField> passwordInputField;
  bool hasPassword = false;
};

}  // namespace Vantle
