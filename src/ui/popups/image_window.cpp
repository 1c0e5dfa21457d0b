/*
 * Shows a set of pictures page by page while they are still being loaded. SetParameter resets the
 * window and starts the first load; each picture that arrives, from the cache or the network,
 * becomes a page and starts the next load. Because loads run in order and stop at the first
 * failure, the entry at index i of the list is the picture of page i.
 */
#include "ui/popups/image_window.h"

#include "assets/sound/sound_play_manager.h"
#include "assets/web/web_image_cache.h"
#include "assets/web/web_resource_loader.h"
#include "base/log.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/binder.h"
#include "engine/platform/directories.h"

namespace Vantle {
namespace {

constexpr Vec2 PictureSize{500, 800};
constexpr Vec2 PicturePosition{0, 55};
constexpr float ArrowX = 300;
constexpr float NudgedArrowX = 320;
constexpr float ArrowY = 63;
constexpr float NudgePauseSeconds = 0.8f;
constexpr float NudgeSeconds = 0.2f;

// Turns "a/b.png?v=2" into "a/b.png"; without a question mark, find gives npos and the whole
// address stays. The result is a view into the argument, which must outlive it.
std::string_view WithoutQuery(std::string_view address) { return address.substr(0, address.find('?')); }

WebImageCache UnlockImageCache() { return WebImageCache(Format("{0}/UnLock/", Directories::TemporaryCache())); }

}  // namespace

VANTLE_COMPONENT(ImageWindow)

void ImageWindow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(pageCount, leftButton, rightButton);
  BIND_ACTIONS(OnLeftBUttonClick, OnRightButtonClick);
}

void ImageWindow::SetParameter(const FunctionLockInformation& info) {
  // Ends a load still running for the former set, whose picture would otherwise land among the new
  // ones.
  Clear();
  dialogImageUrlList = info.DialogImageUrl;
  maxCount = static_cast<int>(dialogImageUrlList.size());
  imageIndex = pageIndex = 0;
  leftTween = StartNudging(leftButton, -1);
  rightTween = StartNudging(rightButton, 1);
  ShowPage();
  LoadImageStart();
}

Tween ImageWindow::StartNudging(const Ref<ImageButton>& arrow, float side) {
  // A side of -1 mirrors the arrow: it rests at -300, moves out to -320 and returns. One round
  // takes 0.8 + 0.2 + 0.2 = 1.2 seconds.
  const Vec3 rest{side * ArrowX, ArrowY};
  arrow->GetNode()->SetLocalPosition(rest);
  return Sequence()
      .AppendInterval(NudgePauseSeconds)
      .Append(Animate(arrow).MoveLocal({side * NudgedArrowX, ArrowY}, NudgeSeconds))
      .Append(Animate(arrow).MoveLocal(rest, NudgeSeconds))
      .SetLoops(-1);
}

void ImageWindow::LoadImageStart() {
  // The index moves on before the load begins, since a cached picture completes inside this call
  // and comes back here for the next one.
  if (imageIndex < maxCount) LoadImage(dialogImageUrlList[imageIndex++]);
}

// A picture that cannot be had ends the loading; those before it stay.
void ImageWindow::LoadImage(const std::string& address) {
  if (!WebImageCache::Accepts(WithoutQuery(address)))
    return Log::Warning("The address of an unlock picture has no usable file name");
  // The cache goes by the address without its query, while the download below uses the full
  // address.
  if (SpritePtr cached = UnlockImageCache().Find(WithoutQuery(address))) return LoadImageComplete(std::move(cached));
  loader = WebResourceLoader::Create();
  loader->OnCompleteHandler = {this, &ImageWindow::OnDownload};
  loader->LoadResource(address);
}

void ImageWindow::OnDownload(const WebDownload& download) {
  SpritePtr picture = UnlockImageCache().StoreAs(WithoutQuery(download.Url()), download);
  // Must precede LoadImageComplete, which may set up the next loader; disposing afterwards would
  // end that one.
  Dispose();
  if (picture) LoadImageComplete(std::move(picture));
}

void ImageWindow::LoadImageComplete(SpritePtr picture) {
  // The index has already moved on, so the first picture is named Image1 though its page index is
  // 0.
  const Ref<Image> image = Image::Create(Format("Image{0}", imageIndex), GetNode(), std::move(picture));
  image->Fit = ImageFit::Contain;
  const Ref<Node> page = image->GetNode();
  page->SetSize(PictureSize);
  page->AnchoredPosition = PicturePosition;
  page->SetSiblingIndex(imageIndex);
  list.push_back(page);
  ShowPage();
  LoadImageStart();
}

void ImageWindow::TurnPage(int step) {
  SoundPlayManager::PlaySEClickEnter1Button();
  // A step past either end is ignored: with 3 pages, the index stays within 0 to 2.
  if (pageIndex + step >= 0 && pageIndex + step < maxCount) pageIndex += step;
  ShowPage();
}

// A page whose picture has not arrived stays empty until it does.
void ImageWindow::ShowPage() {
  for (int i = 0; i < std::ssize(list); ++i) list[i]->SetActive(i == pageIndex);
  leftButton->SetActive(pageIndex > 0);
  rightButton->SetActive(pageIndex < maxCount - 1);
  pageCount->Text = Format("{0} / {1}", pageIndex + 1, maxCount);
}

void ImageWindow::Clear() {
  Dispose();
  for (const Ref<Node>& page : std::exchange(list, {})) page->DestroyNow();
  leftTween.Kill();
  rightTween.Kill();
  leftButton->Hide();
  rightButton->Hide();
}

void ImageWindow::Dispose() {
  // The field is emptied before the loader is disposed of, so a repeated call finds nothing left
  // to do.
  if (loader) std::exchange(loader, nullptr)->Dispose();
}

}  // namespace Vantle
