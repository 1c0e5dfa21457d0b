/*
 * Loads a character's stand picture from an asset bundle into an image, and sets the places and
 * sizes that the picture takes. A load by tag resolves to a bundle id; a load by id hides the
 * image, registers a handler with the loader and asks for the asset, and the handler shows the
 * result. The id of the last request is kept, so that a repeat with its picture still in place
 * loads nothing. The settings functions either place a node at once or tween it to the same
 * targets.
 */
#include "ui/widgets/character_stand_image.h"

#include "assets/bundles/asset_bundle_loaders.h"
#include "core/texts/asset_names.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterStandImage)

void CharacterStandImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(image);
}

void CharacterStandImage::OnCreate() {
  if (!image) image = GetComponent<Image>();
}

void CharacterStandImage::LoadImage(const std::string& tagName) {
  if (const auto bundle = MasterAssetbundleRepository().Find(tagName)) LoadImage(bundle->id);
}

void CharacterStandImage::LoadImage(int bundleId) {
  // The id alone is not enough, since it is set before the picture arrives: a repeat call in
  // between finds no sprite and asks for the asset again.
  if (bundleId == assetBundleId && image->Sprite) return SetActive(true);
  assetBundleId = bundleId;
  // Disabled until a sprite arrives, so that the former picture does not stand in for the new one.
  image->SetEnabled(false);
  image->Sprite = nullptr;
  const auto loader = AssetBundleSyncLoader::GetInstance();
  // Set before LoadAsset, so that the handler is in place even if the load ends within that call.
  loader->OnLoadCompleteHandler = {this, &CharacterStandImage::OnLoadFromAssetBundle};
  loader->LoadAsset(bundleId, GetStandImageAssetName(bundleId));
}

std::string CharacterStandImage::GetStandImageAssetName(int bundleId) {
  const auto bundle = MasterAssetbundleRepository().Find(bundleId);
  return bundle ? bundle->fileName + GameString::CharacterAssetBundleStandImageSuffix : "";
}

void CharacterStandImage::OnLoadFromAssetBundle(const AssetPtr& asset) {
  image->Sprite = AssetAs<Sprite>(asset);
  if (image->Sprite) {
    image->SetEnabled(true);
  } else {
    // No picture came: the id returns to 0, as after Clear, and the image stays disabled although
    // the node is activated below.
    assetBundleId = 0;
  }
  SetActive(true);
}

// With the sprite gone, the next LoadImage by id goes to the loader, even for the same bundle.
void CharacterStandImage::Clear() {
  image->Sprite = nullptr;
  assetBundleId = 0;
}

void CharacterStandImageSettings::SetupHomeCharacter(const Ref<Image>& image) {
  Setup(image->GetNode(), HomeCharacterPpsition, HomeCharacterSizeDelta);
}

void CharacterStandImageSettings::SetupGachaCharacter(const Ref<Image>& image) {
  Setup(image->GetNode(), GachaCharacterPpsition, GachaCharacterSizeDelta);
}

void CharacterStandImageSettings::SetupDetailCharacterBustupLeft(const Ref<Image>& image) {
  Setup(image->GetNode(), MmemberDetailCharacterBustupLeftPpsition, MemberDetailCharacterBustupSizeDelta);
}

void CharacterStandImageSettings::SetupDetailCharacterBustupCenter(const Ref<Image>& image) {
  Setup(image->GetNode(), MmemberDetailCharacterBustupCenterPpsition, MemberDetailCharacterBustupSizeDelta);
}

void CharacterStandImageSettings::SetupDetailCharacterFull(const Ref<Image>& image) {
  Setup(image->GetNode(), MemberDetailCharacterFullPpsition, MemberDetailCharacterFullSizeDelta);
}

void CharacterStandImageSettings::Setup(const Ref<Node>& node, Vec2 position, Vec2 size) {
  node->SetSize(size);
  node->SetLocalPosition(position);
}

void CharacterStandImageSettings::MoveDetailCharacterBustupLeft(const Ref<Image>& image, float changeTime) {
  Move(image->GetNode(), changeTime, MmemberDetailCharacterBustupLeftPpsition, MemberDetailCharacterBustupSizeDelta);
}

// The left and centre places differ only in x, -150 against 0, so going from one to the other is a
// purely sideways move.
void CharacterStandImageSettings::MoveDetailCharacterBustupCenter(const Ref<Image>& image, float changeTime) {
  Move(image->GetNode(), changeTime, MmemberDetailCharacterBustupCenterPpsition, MemberDetailCharacterBustupSizeDelta);
}

void CharacterStandImageSettings::MoveDetailCharacterFull(const Ref<Image>& image, float changeTime) {
  Move(image->GetNode(), changeTime, MemberDetailCharacterFullPpsition, MemberDetailCharacterFullSizeDelta);
}

void CharacterStandImageSettings::Move(const Ref<Node>& node, float changeTime, Vec2 position, Vec2 size) {
  // Two tweens of equal length run side by side, so place and size are reached together. From the
  // centre bust-up to the full view, y goes from -250 to 0 while the size shrinks from 1040 by
  // 1600 to 650 by 1000.
  Tweener(node).MoveLocal(position, changeTime);
  Tweener(node).Resize(size, changeTime);
}

void CharacterStandImageSetupService::Setup(const Ref<Node>& root, float par, float x, float y) const {
  // The root is scaled and not resized, so what hangs below it shrinks along: at 0.52 a child 1000
  // units high is drawn 520 high.
  root->Scale = {par, par, 0};
  root->SetLocalPosition({x, y});
}

}  // namespace Vantle
