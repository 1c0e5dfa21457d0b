// Pages through explanatory pictures, which it downloads one after the other and keeps in the cache folder.
#pragma once

#include <string>
#include <vector>

#include "ui/widgets/image_button.h"

namespace Vantle {

class WebDownload;
class WebResourceLoader;
struct FunctionLockInformation;

class ImageWindow : public Component {
 public:
  void Bind(Binder& bind) override;

  void SetParameter(const FunctionLockInformation& info);
  void OnLeftBUttonClick() { TurnPage(-1); }
  void OnRightButtonClick() { TurnPage(1); }
  // Removes the pictures and ends the loading.
  void Clear();
  void Dispose();

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  Tween StartNudging(const Ref<ImageButton>& arrow, float side);
  void LoadImageStart();
  void LoadImage(const std::string& address);
  void OnDownload(const WebDownload& download);
  void LoadImageComplete(SpritePtr picture);
  void TurnPage(int step);
  void ShowPage();

  Ref<WebResourceLoader> loader;
  std::vector<Ref<Node>> list;
  std::vector<std::string> dialogImageUrlList;
  int maxCount = 0;
  int imageIndex = 0;  // How many loads have started.
  int pageIndex = 0;
  Tween leftTween;
  Tween rightTween;
  Ref<Label> pageCount;
  Ref<ImageButton> leftButton;
  Ref<ImageButton> rightButton;
};

}  // namespace Vantle
