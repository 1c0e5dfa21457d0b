/*
 * Fills the cards, pictures, stars and introduction text that the draw effect animates.
 * SetupFallinCard prepares all the cards at once for the draw, while SetupCharacter stores the
 * current member that ShowEffect and PlayNewCharacterMessage read later, so it must run first. The
 * message types itself out in a routine that ends when the text is complete or a skip is flagged.
 * HideMessage then brings back what the message had covered.
 */
#include "outgame/gacha/gacha_effect_targets.h"

#include "assets/bundles/typed_asset_bundles.h"
#include "base/text.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "domain/member/member_information.h"
#include "engine/layout/binder.h"
#include "engine/layout/template.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

// Seconds for the message to fade from clear to opaque.
constexpr float IntroductionFadeTime = 0.6f;
// Seconds a skipped text stays before its callback runs; without a callback no delay is started.
constexpr float SkippedIntroductionHoldTime = 1;

}  // namespace

VANTLE_COMPONENT(RarityStarListViewItem)
VANTLE_COMPONENT(RarityStarListView)
VANTLE_COMPONENT(FallingCard)
VANTLE_COMPONENT(GachaEffectTargets)

void RarityStarListView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(listViewItemPrefab, content);
}

void RarityStarListView::CreateChilden(int count) {
  // The list is reused for each member, so a member of three stars after one of five must not end
  // up with eight.
  Clear();
  for (int i = 0; i < count; ++i) list.push_back(listViewItemPrefab->Instantiate<RarityStarListViewItem>(content));
}

void RarityStarListView::Clear() {
  // Destroys the nodes before the list forgets them; clearing the list alone would leave the stars
  // without a handle for removing them.
  for (const auto& star : list) star->GetNode()->Destroy();
  list.clear();
}

void FallingCard::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(cardBack, effectGold, effectRainbow);
}

// A null member stands for a card that the draw doesn't fill. The card itself stays active, but
// its back and both glows are off. Rarity4 and Rarity5 glow gold, Rarity6 rainbow, and lower ones
// not at all.
void FallingCard::Setup(const MemberInformation* member) {
  SetActive(true);
  cardBack->SetActive(member != nullptr);
  effectGold->SetActive(member && (member->Rarity == Rarity::Rarity4 || member->Rarity == Rarity::Rarity5));
  effectRainbow->SetActive(member && member->Rarity == Rarity::Rarity6);
}

void GachaEffectTargets::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(cards, cardOpenStandImage, cardOpenSilhouette, cardOpenJokerStandImage, cardOpenJokerSilhouette,
              characterAppearStandImage, characterAppearSilhouette, characterAppearNewTelop);
  BIND_FIELDS(rarityStarListView, bg2, newCharacterMessage, newCharacterName, newCharacterMessageText);
  BIND_ACTIONS(SkipMessage, KillWaitTween);
}

void GachaEffectTargets::SetupFallinCard(const SharedList<GachaResultCharacterPayload>& members) {
  // Goes by the cards, not the members. A draw of one fills the first card and passes null to the
  // others, and members beyond the last card get none.
  for (size_t i = 0; i < cards.size(); ++i)
    cards[i]->Setup(i < members.size() ? members[i]->MemberInformation.get() : nullptr);
}

void GachaEffectTargets::SetupCharacter(std::shared_ptr<MemberInformation> member) {
  currentMember = std::move(member);
  // One loaded sprite goes to the default opening, the joker opening and the appearance, so it
  // doesn't matter here which opening will play.
  CharacterAssetBundle().LoadStandImageSync(currentMember->CharacterId, {this, [this](const SpritePtr& sprite) {
                                                                           cardOpenStandImage->Sprite =
                                                                               cardOpenJokerStandImage->Sprite =
                                                                                   characterAppearStandImage->Sprite =
                                                                                       sprite;
                                                                         }});
  CharacterAssetBundle().LoadSilhouetteImageSync(currentMember->CharacterId,
                                                 {this, [this](const SpritePtr& sprite) {
                                                    cardOpenSilhouette->Sprite = cardOpenJokerSilhouette->Sprite =
                                                        characterAppearSilhouette->Sprite = sprite;
                                                  }});
}

void GachaEffectTargets::ShowEffect() { characterAppearNewTelop->SetActive(Deref(currentMember).IsNew); }

Routine GachaEffectTargets::PlayNewCharacterMessage() {
  // Made clear before SetupNewCharacter activates it, so the message doesn't flash up before its
  // fade.
  newCharacterMessage->Alpha = 0;
  co_await NextFrame();
  Animate(newCharacterMessage).Fade(1, IntroductionFadeTime).SetEase(Ease::OutQuart);
  // Clears the flags of the previous new member; otherwise the loop below would end before typing
  // a single character.
  isSkipMessage = messageComplete = false;
  SetupNewCharacter(Deref(currentMember));
  while (!messageComplete && !isSkipMessage) {
    AddNextCharacter();
    co_await WaitSeconds(MESSAGE_SPEED);
  }
  // The skip flag is looked at between steps, so after a tap the full text can come up to one
  // MESSAGE_SPEED later.
  if (isSkipMessage) SkipMessageText();
}

void GachaEffectTargets::SetupNewCharacter(const MemberInformation& member) {
  newCharacterName->Text = member.Name;
  newCharacterMessage->SetActive(true);
  // Hidden while the message is up; HideMessage turns it on again.
  characterAppearSilhouette->SetActive(false);
  textIndex = 0;
  newCharacterMessageText->Text.clear();
  const auto message = MasterMessageRepository().FindByCharacterIdAndMessageCategoryId(
      member.CharacterId, GameConstant::MESSAGE_CATEGORY_ID_SCOUT_FIRST_MESSAGE);
  // A character without a message gets an empty text. The first step then completes it, since the
  // index rises to 1 and the length is 0.
  characterMessage = message ? message->comment : "";
}

void GachaEffectTargets::AddNextCharacter() {
  // The prefix is taken before the index rises, so the first step shows nothing. A text of length
  // 2 shows 0, 1 and then 2 units, and is complete when the index reaches 3. Testing for equality
  // with the length instead would stop before the last character.
  newCharacterMessageText->Text = Utf16Prefix(characterMessage, textIndex++);
  messageComplete = textIndex > Utf16Length(characterMessage);
}

void GachaEffectTargets::SkipMessageText(Handler<void()> callback) {
  // An earlier delay is ended first, so its callback can't fire in the middle of a later message.
  KillWaitTween();
  newCharacterMessageText->Text = characterMessage;
  textIndex = 0;
  if (callback) waitTween = Delay(SkippedIntroductionHoldTime, std::move(callback));
}

// Called both when moving on to the next member and at the end of the show, so it must also work
// when no message was shown.
void GachaEffectTargets::HideMessage() {
  newCharacterMessage->SetActive(false);
  bg2->SetActive(true);
  characterAppearSilhouette->SetActive(true);
}

}  // namespace Vantle
