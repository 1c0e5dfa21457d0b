/*
 * Drives the sandboxes from the engine's component hooks: Bind ties fields and button actions to
 * the layout, and OnStart or OnUpdate works the views. The template store also has a slot shared
 * by the whole process, which the first store to initialise claims, which a stage search fills if
 * it is still empty, and which is cleared when its holder is destroyed. Lookups in the store try
 * the fixed fields before the table that Initialize and Register fill.
 */
#include "devtools/sandboxes.h"

#include "base/log.h"
#include "base/static_store.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/view/field/field_block_board.h"
#include "core/catalogues/all_attribute.h"
#include "core/random/random_generator.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_field.h"

namespace Vantle {
namespace {

StaticStore<Ref<ObjectTemplateStore>> templateStore;

}  // namespace

VANTLE_COMPONENT(TestInGameSceneSandbox)
VANTLE_COMPONENT(CharacterDemo)
VANTLE_COMPONENT(AssetBundleSandboxRoot)
VANTLE_COMPONENT(ObjectTemplateStore)

void TestInGameSceneSandbox::OnStart() {
  // The board view is taken from this component's own node and used without a check, so the node
  // must carry one. It is initialised before it is given blocks.
  fbb = GetNode()->GetComponent<FieldBlockBoard>();
  fbb->Initialize();
  RandomGenerator colours;  // A board to look at, of no battle.
  const BoardPtr board =
      PuzzleBoardFactory().Create(colours, PuzzleBlockAttributeSpecification(AllAttribute::Get()), {});
  fbb->SetBlock(board->Blocks, board->UnusedBlocks);
}

void CharacterDemo::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(SCREEN_X, SCREEN_Y, IMAGE_PAR, BaseSprite, CharacterSprite, BaseImage, CharacterImage,
              CharacterSpriteRenderer);
  // The names stand in the order of ViewType's values, 0 to 3, so a new view type needs its name
  // at the matching place.
  bind.Choice("viewType", viewType, {"None", "BaseOnly", "CharacterOnly", "BaseAndCharacter"});
  BIND_ACTIONS(OnClickSubmit);
}

void CharacterDemo::OnUpdate() {
  const bool showsBase = viewType == ViewType::BaseOnly || viewType == ViewType::BaseAndCharacter;
  const bool showsCharacter = viewType == ViewType::CharacterOnly || viewType == ViewType::BaseAndCharacter;
  BaseImage->GetNode()->SetActive(showsBase);
  CharacterImage->GetNode()->SetActive(showsCharacter);
  // A sprite is assigned only while its image is shown; a hidden image keeps the one it had and
  // takes up a changed sprite when it is shown again.
  if (showsBase) BaseImage->Sprite = BaseSprite;
  if (showsCharacter) CharacterImage->Sprite = CharacterSprite;
  for (const Ref<Image>& picture : {BaseImage, CharacterImage, CharacterSpriteRenderer}) {
    // IMAGE_PAR is a percentage, so its default of 40 gives a scale of 0.4 on both axes. Hidden
    // images are scaled and moved too, which leaves them in place when the view type changes.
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
  // The cast gives null both for a null asset and for one that is not a sprite, and the image then
  // keeps its current picture.
  if (const auto sprite = std::dynamic_pointer_cast<const Sprite>(loaded)) {
    image->Sprite = sprite->Crop(0, 0, sprite->Width(), sprite->Height());
  }
}

void AssetBundleSandboxRoot::OnTextureDisposeButtonClick() {
  // The image lets go of its sprite before the unload, so that this reference no longer keeps the
  // picture in use.
  if (image->Sprite) image->Sprite = nullptr;
  Resources::UnloadUnused();
}

GUIStyle GUIStyleParameter::CreateGUIStyle() const {
  GUIStyle style;
  // The pressed state shares the normal look and the focused state the hover look, so only the
  // text colour tells the two pairs apart.
  style.normal = style.active = {texture, textColor};
  style.hover = style.focused = {texture, hoverTextColor};
  style.font = font;
  style.fontSize = fontSize;
  style.padding = rectOffset;
  return style;
}

Ref<ObjectTemplateStore> ObjectTemplateStore::Instance() {
  // An empty slot is searched for again on each call, so a store that joins the stage later can
  // still be found.
  if (!*templateStore) *templateStore = Stage::FindFirst<ObjectTemplateStore>();
  return *templateStore;
}

void ObjectTemplateStore::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(templates, ActiveSkill, gimmick_01, BattleCannon, GimmickMine, TrapNeedle, CBall, RecoveryItem,
              AutomataSkill, SampleBarricade, RiverBarricade);
}

void ObjectTemplateStore::OnDestroy() {
  // Only the holder clears the slot; destroying a second store leaves the first one in service.
  if (templateStore->Get() == this) *templateStore = {};
}

void ObjectTemplateStore::Initialize() {
  for (const TemplatePtr& objectTemplate : templates) {
    // Null entries are skipped because the key is read from the template itself.
    if (objectTemplate) table.insert_or_assign(objectTemplate->Name(), objectTemplate);
  }
  if (!*templateStore) *templateStore = Ref(this);
}

TemplatePtr ObjectTemplateStore::Get(const std::string& name) const {
  // A fixed name answers with its field even when that is null, without trying the table. A
  // template registered as "CBall" is therefore never returned in place of the field.
  for (const auto& [fixedName, objectTemplate] : {std::pair{"ActiveSkill", ActiveSkill},
                                                  {"gimmick_01", gimmick_01},
                                                  {"BattleCannon", BattleCannon},
                                                  {"GimmickMine", GimmickMine},
                                                  {"TrapNeedle", TrapNeedle},
                                                  {"CBall", CBall},
                                                  {"RecoveryItem", RecoveryItem},
                                                  {"AutomataSkill", AutomataSkill},
                                                  {"SampleBarricade", SampleBarricade}}) {
    if (name == fixedName) return objectTemplate;
  }
  if (const auto found = table.find(name); found != table.end()) return found->second;
  Log::Error("Not found object template: {0}", name);
  return nullptr;
}

void ObjectTemplateStore::Register(const std::string& name, TemplatePtr objectTemplate) {
  // This also replaces a template of the same name that came from the list.
  table.insert_or_assign(name, std::move(objectTemplate));
}

}  // namespace Vantle
