// What the title page does besides drawing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/handler.h"
#include "domain/organization/title_call_file_names.h"
#include "engine/resources/asset.h"

namespace Vantle {

// Has a member of the team call the game's name, if that voice is on the device. Otherwise the built-in voice does.
class TitleCallService : public TitleCallFileNames {
 public:
  void Play() const;

 private:
  static void OnLoadSoundComplete(const AssetPtr& asset);
};

class GameStartService : public std::enable_shared_from_this<GameStartService> {
 public:
  // Logs in.
  void Start();
  void Complete() const { OnComplete(); }

  Handler<void()> OnComplete;

 private:
  void OnLoginSuccess() const { Complete(); }
};

// Builds the address of the support desk's page for this device, without logging in.
class InquireService : public std::enable_shared_from_this<InquireService> {
 public:
  // Only a device that has logged in before has anything to be identified by. One whose user file is damaged has,
  // and its player needs the desk most.
  static bool IsShow() { return CheckUserLocalData(); }

  // Puts each value into the "%s" of one "&"-separated piece. Nothing unless there are as many pieces as values.
  static std::optional<std::string> FillTemplate(const std::string& uriTemplate,
                                                 const std::vector<std::string>& values);

  void GetUrl() { GetDomain(); }

  Handler<void(const std::optional<std::string>&)> OnSuccessHandler;

 private:
  static bool CheckUserLocalData();
  void GetDomain();
  void GetGameComfig();
  void CreateUrl() const;
  void ExecuteOnSuccessHandler(const std::optional<std::string>& url) const { OnSuccessHandler(url); }
};

}  // namespace Vantle
