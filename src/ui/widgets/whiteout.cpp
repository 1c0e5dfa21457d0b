/*
 * Whitens the view and clears it again, either by fading an image and then calling
 * OnCompleteHandler, or by replaying an animator from the start.
 */
#include "ui/widgets/whiteout.h"

#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float WhitenSeconds = 0.8f;
constexpr float UncoverSeconds = 0.5f;

}  // namespace

VANTLE_COMPONENT(WhiteoutCurtain)
VANTLE_COMPONENT(WhiteOutInEffect)

void WhiteoutCurtain::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image);
}

void WhiteoutCurtain::Show() {
  SetActive(true);
  image->Color = Color::White;
}

void WhiteoutCurtain::FadeOut() {
  image->SetActive(true);
  image->Color = Color::White.WithAlpha(0);
  Animate(image).Fade(1, WhitenSeconds).OnComplete([this] { OnCompleteHandler(); });
}

void WhiteoutCurtain::FadeIn() {
  // An image that is not shown has nothing to fade, but the handler must still run or a caller
  // waiting for it would never go on.
  if (!image->GetNode()->IsActiveInHierarchy()) return OnCompleteHandler();
  image->Color = Color::White;
  Animate(image).Fade(0, UncoverSeconds).SetEase(Ease::InQuad).OnComplete([this] {
    // Hidden before the handler runs: if the handler starts FadeOut again, this line cannot undo
    // it.
    image->SetActive(false);
    OnCompleteHandler();
  });
}

void WhiteOutInEffect::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(whiteOutInEffect);
}

void WhiteOutInEffect::FadeIn() {
  whiteOutInEffect->SetActive(false);
  whiteOutInEffect->SetActive(true);
  whiteOutInEffect->Restart("Play");
}

}  // namespace Vantle
