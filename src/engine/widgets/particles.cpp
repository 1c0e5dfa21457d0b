/*
 * Simulates short-lived sprites and turns each into a draw command. Play adds the burst and starts
 * the steady emission; OnUpdate then moves and ages the particles, removes the dead and emits what
 * the rate owes. Draw reads the live list or, at a stepped rate, the copy in `shown`, which is
 * renewed when the game's clock enters a new step.
 */
#include "engine/widgets/particles.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/static_store.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

constexpr size_t MostParticles = 300;

// Apart from the game's generator: how much glitter there is must not change a battle.
StaticStore<std::minstd_rand> particleRandom;

float Between(float low, float high) { return Lerp(low, high, std::generate_canonical<float, 24>(*particleRandom)); }

}  // namespace

VANTLE_COMPONENT(ParticleSystem)
VANTLE_ELEMENT("particles", ParticleSystem)

void ParticleSystem::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("src", Sprite);
  bind.Choice("blend", Blend, {"normal", "add"});
  BIND_OPTIONAL(autoplay, burst, rate, duration, life, speed, direction, spread, gravity, spin, grow, trail, updates);
}

void ParticleSystem::OnEnable() {
  if (autoplay) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

// Particles already in the air stay. Copying the list shows the burst at once instead of at the
// next step.
void ParticleSystem::Play() {
  emitting = rate > 0;
  elapsed = owed = 0;
  Emit(burst);
  shown = particles;
  shownStep = StepNow();
}

void ParticleSystem::OnUpdate() {
  const float delta = Time::Delta();
  for (Particle& particle : particles) {
    particle.Age += delta;
    particle.Velocity.y -= gravity * delta;
    particle.Position += particle.Velocity * delta;
    particle.Angle += spin * delta;
  }
  // Removal comes before emission, so that the dead make room under MostParticles.
  std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
  if (emitting) {
    owed += rate * delta;
    Emit(static_cast<int>(owed));
    // The fraction carries over: at a rate of 50 and 0.016 seconds a frame, 0.8 emits none, then
    // 1.6 emits one and leaves 0.6.
    owed -= std::floor(owed);
    elapsed += delta;
    if (duration > 0 && elapsed >= duration) Stop();
  }
  if (updates > 0 && StepNow() != shownStep) {
    shown = particles;
    shownStep = StepNow();
  }
}

// Steps follow the game's clock, as stepped tracks do, so that the particles move in the frames in which the motions
// stepped at the same rate beside them move, not in frames of their own.
double ParticleSystem::StepNow() const { return updates > 0 ? std::floor(Time::Now() * updates + Time::Tolerance) : 0; }

void ParticleSystem::Emit(int count) {
  const Rect area = GetNode()->LocalRect();
  for (int i = 0; i < count && particles.size() < MostParticles; ++i) {
    Particle& particle = particles.emplace_back();
    particle.Position.x = Between(area.x, area.Max().x);
    particle.Position.y = Between(area.y, area.Max().y);
    // Taken to world space once, at birth; Draw then leaves out the node's transform.
    if (trail) particle.Position = GetNode()->WorldTransform().Apply(particle.Position);
    // The spread is the full angle: 60 around a direction of 90 gives headings from 60 to 120.
    const float heading = direction + Between(-spread, spread) / 2;
    particle.Velocity = Affine::From({}, heading, {1, 1}).xAxis * Between(speed.x, speed.y);
    particle.Angle = spin == 0 ? 0 : Between(0, 360);
    // The lower bound keeps Draw from dividing by zero.
    particle.Life = std::max(Between(life.x, life.y), 0.01f);
  }
}

void ParticleSystem::Draw(const PlacedGraphic& placed, DrawList& list) {
  if (!Sprite) return;
  const Vec2 half = Vec2{1, Sprite->Height() / Sprite->Width()} / 2;
  for (const Particle& particle : updates > 0 ? shown : particles) {
    const float progress = particle.Age / particle.Life;
    const float width = Lerp(grow.x, grow.y, progress);
    const Affine own = Affine::From(particle.Position, particle.Angle, {width, width});
    Vantle::Color tint = placed.Tint * Color;
    // Starts at 0.3, is full from progress 0.0875 to 0.5, then fades to nothing at death.
    tint.a *= std::min({1.0f, 0.3f + progress * 8, (1 - progress) * 2});
    list.push_back({SpriteShape{Sprite, Rect::FromCorners(-half, half), Blend}, trail ? own : placed.Transform * own,
                    tint, placed.Clip});
  }
}

}  // namespace Vantle
