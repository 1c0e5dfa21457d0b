#include "devtools/sandboxes.h"

#include "base/log.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/view/field/field_block_board.h"
#include "core/catalogues/all_attribute.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_field.h"

namespace Vantle {

VANTLE_COMPONENT(TestInGameSceneSandbox)
VANTLE_COMPONENT(CharacterDemo)
VANTLE_COMPONENT(AssetBundleSandboxRoot)

void TestInGameSceneSandbox::OnStart() {
  fbb = GetNode()->GetComponent<FieldBlockBoard>();
  fbb->Initialize();
  const BoardPtr board = PuzzleBoardFactory().Create(PuzzleBlockAttributeSpecification(AllAttribute::Get()), {});
  fbb->SetBlock(board->Blocks, board->UnusedBlocks);
}

void CharacterDemo::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(SCREEN_X, SCREEN_Y, IMAGE_PAR, BaseSprite, CharacterSprite, BaseImage, CharacterImage,
              CharacterSpriteRenderer);
  bind.Choice("viewType", viewType, {"None", "BaseOnly", "CharacterOnly", "BaseAndCharacter"});
  BIND_ACTIONS(OnClickSubmit);
}

void CharacterDemo::OnUpdate() {
  const bool showsBase = viewType == ViewType::BaseOnly || viewType == ViewType::BaseAndCharacter;
  const bool showsCharacter = viewType == ViewType::CharacterOnly || viewType == ViewType::BaseAndCharacter;
  BaseImage->GetNode()->SetActive(showsBase);
  CharacterImage->GetNode()->SetActive(showsCharacter);
  if (showsBase) BaseImage->Sprite = BaseSprite;
  if (showsCharacter) CharacterImage->Sprite = CharacterSprite;
  for (const Ref<Image>& picture : {BaseImage, CharacterImage, CharacterSpriteRenderer}) {
    picture->GetNode()->Scale = {IMAGE_PAR_F(), IMAGE_PAR_F(), 0};
    picture->GetNode()->SetWorldPosition({SCREEN_X, SCREEN_Y, 0});
  }
}

void CharacterDemo::OnClickSubmit() {
  Log::Info("## キャラクターデモ ##\n[screenX:{0}] [screenY:{1}] [ImagePar:{2}]", SCREEN_X, SCREEN_Y, IMAGE_PAR_F());
}

void AssetBundleSandboxRoot::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(inputUrl, inputAssetName, allLoadObjectsToggle, image);
  BIND_ACTIONS(OnLoadButtonClick, OnAssetLoadButtonClick, OnUnloadAssetBundleButtonClick, OnTextureDisposeButtonClick);
}

void AssetBundleSandboxRoot::OnStart() { Log::Info("Start"); }

// A picture is shown whole, from its lower left corner.
void AssetBundleSandboxRoot::OnAssetLoad(const std::shared_ptr<const Asset>& loaded) {
  Log::Info("Loaded {0}", loaded ? loaded->Name() : std::string("nothing"));
  if (const auto sprite = std::dynamic_pointer_cast<const Sprite>(loaded)) {
    image->Sprite = sprite->Crop(0, 0, sprite->Width(), sprite->Height());
  }
}

void AssetBundleSandboxRoot::OnTextureDisposeButtonClick() {
  if (image->Sprite) image->Sprite = nullptr;
  Resources::UnloadUnused();
}

GUIStyle GUIStyleParameter::CreateGUIStyle() const {
  GUIStyle style;
  style.normal = style.active = {texture, textColor};
  style.hover = style.focused = {texture, hoverTextColor};
  style.font = font;
  style.fontSize = fontSize;
  style.padding = rectOffset;
  return style;
}

}  // namespace Vantle
