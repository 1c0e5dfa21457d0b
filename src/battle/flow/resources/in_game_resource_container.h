// The pictures and models of the running battle, each under the decimal text of its asset bundle id.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/log.h"
#include "core/scene/mono_singleton_base.h"
#include "engine/draw/sprite.h"

namespace Vantle {

// A getter answers null, with a warning, for a key that it does not hold. A later picture replaces an earlier one;
// of two models the first stays.
class InGameResourceContainer : public MonoSingletonBase<InGameResourceContainer> {
 public:
  void Bind(Binder& bind) override;

  // Refills the tables from the presets, by their names. A preset named like a bundle id stands in for that bundle.
  void Initialize();

  // Replaces a preset of the same key too. The loading asks ExistIcon first, so there a preset or
  // an earlier picture stays.
  void AddIcon(const std::string& key, const SpritePtr& image) { iconTable.insert_or_assign(key, image); }
  // Asks without logging, unlike GetIcon, which warns when the key is missing.
  bool ExistIcon(const std::string& key) const { return iconTable.contains(key); }
  SpritePtr GetIcon(const std::string& key) const { return FindOrWarn(iconTable, key, "Not Found Icon:"); }

  void AddCutinImage(const std::string& key, const SpritePtr& image) { cutinImageTable.insert_or_assign(key, image); }
  bool ExistCutinImage(const std::string& key) const { return cutinImageTable.contains(key); }
  SpritePtr GetCutinImage(const std::string& key) const { return FindOrWarn(cutinImageTable, key, "Not Found CutIn:"); }

  // try_emplace leaves an entry that is there untouched: a preset named "205" outlives a model
  // added later under "205".
  void AddCharacter(const std::string& key, const TemplatePtr& model) { characterTable.try_emplace(key, model); }
  bool ExistCharacter(const std::string& key) const { return characterTable.contains(key); }
  TemplatePtr GetCharacter(const std::string& key) const {
    return FindOrWarn(characterTable, key, "Not Found Character:");
  }

  void AddGimmick(const std::string& key, const TemplatePtr& model) { gimmickTable.try_emplace(key, model); }
  bool ExistGimmick(const std::string& key) const { return gimmickTable.contains(key); }
  TemplatePtr GetGimmick(const std::string& key) const { return FindOrWarn(gimmickTable, key, "Not Found Gimmick:"); }

  // Takes the same key as the gimmick's model, since both come from one bundle id; only the table
  // tells them apart.
  void AddGimmickBreakEffect(const std::string& key, const TemplatePtr& model) {
    gimmickBreakEffectTable.try_emplace(key, model);
  }
  bool ExistGimmickBreakEffect(const std::string& key) const { return gimmickBreakEffectTable.contains(key); }
  TemplatePtr GetGimmickBreakEffect(const std::string& key) const {
    return FindOrWarn(gimmickBreakEffectTable, key, "Not Found GimmickBreakEffect:");
  }

  void AddBarricade(const std::string& key, const TemplatePtr& model) { barricadeTable.try_emplace(key, model); }
  bool ExistBarricade(const std::string& key) const { return barricadeTable.contains(key); }
  TemplatePtr GetBarricade(const std::string& key) const {
    return FindOrWarn(barricadeTable, key, "Not Found Barricade:");
  }

  void AddFieldItem(const std::string& key, const TemplatePtr& model) { fieldItemTable.try_emplace(key, model); }
  bool ExistFieldItem(const std::string& key) const { return fieldItemTable.contains(key); }
  TemplatePtr GetFieldItem(const std::string& key) const {
    return FindOrWarn(fieldItemTable, key, "Not Found FieldItem:");
  }

  // The loading uses the id of the effect's prefab bundle as the key, so stage effects that share
  // a prefab share one entry here.
  void AddSkillStageEffect(const std::string& key, const TemplatePtr& model) {
    skillEffectTable.try_emplace(key, model);
  }
  bool ExistSkillStageEffect(const std::string& key) const { return skillEffectTable.contains(key); }
  TemplatePtr GetSkillStageEffect(const std::string& key) const {
    return FindOrWarn(skillEffectTable, key, "Not Found SkillStageEffect:");
  }

  // A single slot and not a table: there is one background at a time, and a new one takes the
  // place of the layout's.
  void AddBackGroundImage(const SpritePtr& image) { backGround = image; }
  // True as soon as the layout brings a background, so it does not tell whether the area's own
  // picture has been loaded.
  bool ExistBackGroundImage() const { return backGround != nullptr; }
  SpritePtr GetBackGroundImage() const { return backGround; }

  // Null beyond the preset list.
  SpritePtr GetStatusIcon(int index) const;

 private:
  template <class Resource>
  using Table = std::map<std::string, Resource>;

  // Looks up with find and not with operator[], which would insert a null entry for a missing key
  // and make the Exist functions report it as held.
  template <class Resource>
  static Resource FindOrWarn(const Table<Resource>& table, const std::string& key, const char* warning) {
    const auto found = table.find(key);
    if (found != table.end()) return found->second;
    // The key is a std::string, so this joins the two texts, as in "Not Found Icon:205".
    Log::Warning(warning + key);
    return nullptr;
  }

  // The presets, from the scene's layout.
  std::vector<SpritePtr> icons;
  std::vector<SpritePtr> cutinImages;
  std::vector<TemplatePtr> characters;
  std::vector<TemplatePtr> gimmicks;
  std::vector<TemplatePtr> barricades;
  std::vector<TemplatePtr> fieldItems;
  std::vector<TemplatePtr> skillEffects;
  // Found by position and not by name, so the order in the layout is what GetStatusIcon's index
  // means. No table is built from it.
  std::vector<SpritePtr> statusIcons;
  // Bound from the layout and overwritten by AddBackGroundImage. Initialize does not touch it, so
  // it does not bring the layout's picture back.
  SpritePtr backGround;

  // The tables are empty until Initialize copies the presets in; the Add functions then write here
  // and leave the preset lists as they were.
  Table<SpritePtr> iconTable;
  Table<SpritePtr> cutinImageTable;
  Table<TemplatePtr> characterTable;
  Table<TemplatePtr> gimmickTable;
  // Has no preset list beside it: its entries come from AddGimmickBreakEffect alone.
  Table<TemplatePtr> gimmickBreakEffectTable;
  Table<TemplatePtr> barricadeTable;
  Table<TemplatePtr> fieldItemTable;
  Table<TemplatePtr> skillEffectTable;
};

}  // namespace Vantle
