// Small scenes for trying one piece of the game in isolation: a board of blocks, a character's art, loading a
// picture, and a store of object templates by name. The game never opens them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/insets.h"
#include "engine/draw/sprite.h"
#include "engine/layout/template.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Vantle {

class FieldBlockBoard;
class Image;
class TextField;
class Toggle;

// Fills its own block board view with a fresh board of all four suits.
class TestInGameSceneSandbox : public Component {
 public:
  Ref<FieldBlockBoard> fbb;

 private:
  void OnStart() override;
};

// Places and scales a character's art every frame, so a developer can tune where it stands.
class CharacterDemo : public Component {
 public:
  enum class ViewType { None = 0, BaseOnly = 1, CharacterOnly = 2, BaseAndCharacter = 3 };

  void Bind(Binder& bind) override;
  void OnClickSubmit();

  float imageWidth() const { return IMAGE_WIDTH * IMAGE_PAR / 100; }
  float imageHeight() const { return IMAGE_HEIGHT * IMAGE_PAR / 100; }
  float IMAGE_PAR_F() const { return IMAGE_PAR / 100; }

  ViewType viewType = ViewType::BaseAndCharacter;
  float SCREEN_X = 0;
  float SCREEN_Y = 0;
  float IMAGE_WIDTH = 1300;  // The art's size in pixels.
  float IMAGE_HEIGHT = 2000;
  float IMAGE_PAR = 40;  // Percent.
  SpritePtr BaseSprite;
  SpritePtr CharacterSprite;

 private:
  void OnUpdate() override;

  Ref<Image> BaseImage;
  Ref<Image> CharacterImage;
  Ref<Image> CharacterSpriteRenderer;
};

// Shows a loaded picture and lets it go again. Loading bundles by hand is not offered: those buttons do nothing.
class AssetBundleSandboxRoot : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnLoadButtonClick() {}
  void OnAssetLoadButtonClick() {}
  void OnUnloadAssetBundleButtonClick() {}
  void OnAssetBundleLoadComplete(bool) {}
  void OnAssetLoad(const std::shared_ptr<const Asset>& loaded);
  void OnTextureDisposeButtonClick();

 private:
  void OnStart() override;

  Ref<TextField> inputUrl;
  Ref<TextField> inputAssetName;
  Ref<Toggle> allLoadObjectsToggle;
  Ref<Image> image;
};

// A button or text style made from a few values.
struct GUIStyle {
  struct State {
    SpritePtr background;
    Color textColor;
  };
  State normal, active, hover, focused;
  std::string font;
  int fontSize = 0;
  bool centred = true;
  bool wordWrap = true;
  bool richText = true;
  bool stretchWidth = true;
  bool stretchHeight = true;
  Insets padding;
};

struct GUIStyleParameter {
  SpritePtr texture;
  Color textColor;
  Color hoverTextColor;
  std::string font;
  int fontSize = 0;
  Insets rectOffset;

  GUIStyle CreateGUIStyle() const;
};

// Object templates by name, for a sandbox that builds pieces of a battle by hand. Nothing asks it for one yet.
// The nine fixed names come first, then the templates of its list, then those registered later.
class ObjectTemplateStore : public Component {
 public:
  // Found on the stage once, then kept until it is destroyed.
  static Ref<ObjectTemplateStore> Instance();

  void Bind(Binder& bind) override;
  void OnCreate() override { Initialize(); }
  void OnDestroy() override;

  // Fills the table from `templates`, each under its own name; a later duplicate replaces an earlier one.
  void Initialize();
  // Null, with an error naming the key, for a name that it does not hold.
  TemplatePtr Get(const std::string& name) const;
  void Register(const std::string& name, TemplatePtr objectTemplate);

  std::vector<TemplatePtr> templates;
  TemplatePtr ActiveSkill, gimmick_01, BattleCannon, GimmickMine, TrapNeedle, CBall, RecoveryItem, AutomataSkill,
      SampleBarricade;
  TemplatePtr RiverBarricade;  // Never answered: no name leads to it.

 private:
  std::map<std::string, TemplatePtr> table;
};

}  // namespace Vantle
