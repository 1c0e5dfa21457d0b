// Throws out small sprites that grow, turn and fade.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/widgets/graphic.h"

namespace Vantle {

class ParticleSystem : public Graphic {
 public:
  SpritePtr Sprite;
  BlendMode Blend = BlendMode::Additive;

  void Bind(Binder& bind) override;
  void Draw(const PlacedGraphic& placed, DrawList& list) override;

  // Starts over with the burst. Unless told otherwise, it also does so whenever its node is activated.
  void Play();
  // Ends the emission; what is in the air lives on.
  void Stop() { emitting = false; }
  void Clear() {
    particles.clear();
    shown.clear();
  }
  bool IsPlaying() const { return emitting || !particles.empty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Angle = 0;
    float Age = 0;
    float Life = 0;
  };

  void OnUpdate() override;
  void Emit(int count);
  double StepNow() const;

  bool autoplay = true;
  int burst = 0;
  float rate = 0;         // A second.
  float duration = 0;     // Of the steady emission; 0 for endless.
  Vec2 life{0.6f, 0.6f};  // These two are ranges, from x to y.
  Vec2 speed{60, 160};
  float direction = 90;  // Degrees, anticlockwise from the right.
  float spread = 360;
  float gravity = 0;
  float spin = 0;
  Vec2 grow{32, 8};    // The width at birth and at death.
  bool trail = false;  // Particles stay behind when the node moves.
  // Shows the particles where they are only so many times a second; 0 for every frame. They live, move and are born
  // in between as ever, so that lives, speeds and the emission a second stay as they are.
  float updates = 0;

  std::vector<Particle> particles;
  std::vector<Particle> shown;  // As last shown, at a rate.
  double shownStep = 0;         // Of the game's clock, at `updates` a second.
  bool emitting = false;
  float elapsed = 0;
  float owed = 0;
};

}  // namespace Vantle
