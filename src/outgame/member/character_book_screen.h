// The catalogue of all characters, in which those that the player has owned are open.
#pragma once

#include <memory>

#include "domain/member/character_book.h"
#include "ui/framework/list_view_base.h"
#include "ui/framework/payload_renderer.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CharacterIcon;
class GridLayout;
class Label;
class PossessionCount;
class RarityIcon;
struct GetCharacterBookResponseDto;

// Also notes on the device that each entry has been listed, after which it is no longer new.
class GetCharacterBookListService : public std::enable_shared_from_this<GetCharacterBookListService> {
 public:
  // The result comes through OnCompleteHandler and not as a return value, so listeners must be
  // added before the call.
  void Get();

  Handler<void(std::shared_ptr<CharacterBookListPayload>)> OnCompleteHandler;

 private:
  // Static because it needs nothing from the service: it works on the reply, the master rows, the
  // repository and the device's file.
  static std::shared_ptr<CharacterBookListPayload> OnGetCharacterBookListResponse(
      const GetCharacterBookResponseDto& reply);
};

class CharacterBookListViewItem : public ListViewItemBase {
 public:
  // The type is written with its namespace because the member bears the same name and hides it
  // within the class.
  std::shared_ptr<Vantle::CharacterBookInformation> CharacterBookInformation;

  void Bind(Binder& bind) override;
  void SetParameter(std::shared_ptr<Vantle::CharacterBookInformation> entry, const Ref<RectClip>& mask);
  // Also false for a card that has not been given an entry yet.
  bool Selectable() const { return CharacterBookInformation && CharacterBookInformation->Opened; }
  void Dispose() override;

 private:
  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> number;
  Ref<Node> newIcon;
  Ref<Node> unknownMark;
};

// Rebuilds all its cards on each CreateChilden, and keeps closed ones from being selected both by
// their touch setting and in SelectItem.
class CharacterBookListView : public ListViewBase {
 public:
  void Bind(Binder& bind) override;
  void CreateChilden(const SharedList<CharacterBookInformation>& entries);
  void SelectItem(const Item& item) override;

 private:
  Ref<GridLayout> gridLayoutGroup;
};

class CharacterBookListPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const CharacterBookListPayload& payload);

 private:
  Ref<CharacterBookListView> characterBookListView;
  // Shows how many entries are open out of those listed.
  Ref<PossessionCount> memberCount;
};

class CharacterBookScene : public StandardSubScene {};

// Show only starts the loading. Drawing happens in OnLoadAssetBundle, after both the reply and the
// pictures have arrived.
class CharacterBookScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

 private:
  void GetCharacterBookList();
  void OnGetCharacterBookListComplete(std::shared_ptr<CharacterBookListPayload> payload);
  void OnLoadAssetBundle();
  void OnSelectBookList(const ListViewBase::Item& item);

  Ref<CharacterBookListView> characterBookListView;
  Ref<CharacterBookListPayloadRenderer> characterBookListPayloadRenderer;
  // Null until the first reply; replaced by each later one and read again when the pictures are
  // ready.
  std::shared_ptr<CharacterBookListPayload> characterBookListPayload;
};

}  // namespace Vantle
