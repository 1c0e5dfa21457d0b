// A character's full-body picture, and the places that it takes on each page.
#pragma once

#include <string>

#include "engine/widgets/image.h"

namespace Vantle {

// Shows one stand picture at a time. Colour, fade and node scale are separate from loading:
// neither LoadImage nor Clear resets them, so a faded picture needs its alpha restored by the
// caller.
class CharacterStandImage : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Image> GetImage() const { return image; }
  // Does nothing for a tag that no bundle has.
  void LoadImage(const std::string& tagName);
  void LoadImage(int bundleId);
  void Clear();
  // The tween is returned and not kept, so chaining or stopping it is up to the caller.
  Tween StartFade(float endValue, float duration) { return Animate(image).Fade(endValue, duration); }
  void SetColor(Color color) { image->Color = color; }
  void RestlocalScale() { GetNode()->Scale = {1, 1, 0}; }

 protected:
  void OnCreate() override;

 private:
  static std::string GetStandImageAssetName(int bundleId);
  void OnLoadFromAssetBundle(const AssetPtr& asset);

  Ref<Image> image;  // The node's own picture unless bound.
  // 0 stands for no bundle. It is set when a load is requested, so it can name a picture that is
  // not showing yet.
  int assetBundleId = 0;
};

// Pairs of local position and size for the stand picture. The home page and the left bust-up use
// equal values, so a picture can pass from one to the other without a jump.
struct CharacterStandImageSettings {
  static constexpr Vec2 HomeCharacterPpsition{-150, -250};
  static constexpr Vec2 HomeCharacterSizeDelta{1040, 1600};
  static constexpr Vec2 GachaCharacterPpsition{0, -25};
  // The width is 0.65 of the height in each size here: 676 by 1040, 1040 by 1600 and 650 by 1000.
  // A size with another ratio would change the picture's shape between pages.
  static constexpr Vec2 GachaCharacterSizeDelta{676, 1040};
  static constexpr Vec2 MmemberDetailCharacterBustupLeftPpsition{-150, -250};
  static constexpr Vec2 MmemberDetailCharacterBustupCenterPpsition{0, -250};
  static constexpr Vec2 MemberDetailCharacterBustupSizeDelta{1040, 1600};
  static constexpr Vec2 MemberDetailCharacterFullPpsition{0, 0};
  static constexpr Vec2 MemberDetailCharacterFullSizeDelta{650, 1000};

  static void SetupHomeCharacter(const Ref<Image>& image);
  static void SetupGachaCharacter(const Ref<Image>& image);
  static void SetupDetailCharacterBustupLeft(const Ref<Image>& image);
  static void SetupDetailCharacterBustupCenter(const Ref<Image>& image);
  static void SetupDetailCharacterFull(const Ref<Image>& image);
  static void Setup(const Ref<Node>& node, Vec2 position, Vec2 size);

  static void MoveDetailCharacterBustupLeft(const Ref<Image>& image, float changeTime);
  static void MoveDetailCharacterBustupCenter(const Ref<Image>& image, float changeTime);
  static void MoveDetailCharacterFull(const Ref<Image>& image, float changeTime);
  static void Move(const Ref<Node>& node, float changeTime, Vec2 position, Vec2 size);
};

// Places the roots of the effects that carry a stand image.
class CharacterStandImageSetupService {
 public:
  // The positions repeat those of CharacterStandImageSettings as plain numbers, so a change there
  // has to be made here too. The scales match its sizes for a base of 1300 by 2000: 0.8 gives 1040
  // by 1600, 0.52 gives 676 by 1040 and 0.5 gives 650 by 1000.
  void SetupHomeCharacterStandImage(const Ref<Node>& root) const { Setup(root, 0.8f, -150, -250); }
  void SetupCharacterDetailBustupCharacterStandImage(const Ref<Node>& root) const { Setup(root, 0.8f, -150, -250); }
  void SetupCharacterDetailFullCharacterStandImage(const Ref<Node>& root) const { Setup(root, 0.5f, 0, 0); }
  void SetupGachaCharacterStandImage(const Ref<Node>& root) const { Setup(root, 0.52f, 0, -25); }
  void SetupTrainingCharacterStandImage(const Ref<Node>& root) const { Setup(root, 0.52f, 0, -25); }
  void SetupAwakeningCharacterStandImage(const Ref<Node>& root) const { Setup(root, 0.52f, 0, -25); }
  void Setup(const Ref<Node>& root, float par, float x, float y) const;
};

}  // namespace Vantle
