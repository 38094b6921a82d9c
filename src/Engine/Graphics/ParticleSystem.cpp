/*
 * Runs a particle effect in its object's local space. In a frame in which it plays, OnFrame raises
 * Updating, emits and moves particles, removes those that strike a collider and then tests the
 * trigger areas against those that are left. Play and Stop only switch the emission, so the effect
 * goes on until its last particle is gone. Size, colour and alpha over life are not stored but
 * worked out from the age when they are needed.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace {

constexpr std::size_t kMostParticles = 2000;

float Draw(Vec2 range) {
    return Random::Range(range.x, range.y);
}

float Lerp(float from, float to, float share) {
    return std::lerp(from, to, share);
}

template <class Key>
Key Sample(const std::vector<Key>& curve, float share, Key neutral) {
    if (curve.empty()) return neutral;
    // With 3 keys, a share of 0.75 gives 1.5, which is halfway between keys 1 and 2. At a share of
    // 1 the index is already the last key, and the `min` below keeps its neighbour inside the
    // list.
    const float along = share * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(along);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], along - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Play() {
    _emitting = IsRunning();
    // On a component that is not running nothing starts, so no Stopped is owed either.
    _stopIsDue = _emitting;
    _time = 0;
    _owedParticles = 0;
}

void ParticleSystem::OnEnable() {
    _emitting = false;
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    _particles.clear();
    // Otherwise a system cut short here would raise Stopped in its first frame after being enabled
    // again.
    _stopIsDue = false;
}

void ParticleSystem::OnFrame() {
    if (IsPlaying()) {
        Updating.Raise();
        Advance(Time::Delta());
        if (_collidesWith.value != 0) Collide();
        if (TouchesTrigger()) Triggered.Raise();
    }
    // Asked afresh, since the block above may have removed the last particle. The flag is cleared
    // before the event is raised, so a handler that calls Play keeps the flag that Play sets.
    if (!IsPlaying() && std::exchange(_stopIsDue, false)) Stopped.Raise();
}

void ParticleSystem::Advance(float seconds) {
    // Emission comes first, so new particles already move and age by this whole frame.
    if (_emitting) AdvanceEmission(seconds);
    // The exponential makes the damping independent of the frame rate: two half frames slow a
    // particle as much as one whole frame.
    const float damping = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * damping + _acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // What survives has an age below its lifetime, which keeps the share of life under 1 and its
    // division away from zero.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float from = std::exchange(_time, _time + seconds);
    for (const ParticleBurst& burst : _bursts) {
        // The start of the span counts and its end does not, so a burst that falls on the border
        // of two frames is emitted once.
        if (burst.time >= from && burst.time < _time) Emit(burst.count);
    }
    if (from < _duration * _rateShare) {
        // At a rate of 24 and a frame of 0.0625 seconds, 1.5 particles are owed: one is emitted,
        // 0.5 carries over, and the next such frame emits two. The clamp also keeps the conversion
        // to int in range.
        _owedParticles = std::clamp(_owedParticles + _rate * seconds, 0.f, static_cast<float>(kMostParticles));
        const int due = static_cast<int>(_owedParticles);
        _owedParticles -= static_cast<float>(due);
        Emit(due);
    }
    if (_time < _duration) return;
    // Starting again from exactly 0 lets bursts at time 0 fire in the next round of a loop.
    _time = 0;
    _emitting = _loop;
}

void ParticleSystem::Emit(int count) {
    // Whatever exceeds the limit is dropped, not owed. `_emitted` runs on through later plays, so
    // the palette's turn does too.
    for (; count > 0 && !_sprites.empty() && _particles.size() < kMostParticles; --count, ++_emitted) {
        const float direction = glm::radians(Draw(_direction));
        // The initialisers run in the order written, and so do their random draws. Reordering them
        // changes what a given seed produces.
        _particles.push_back(
            {.sprite = _sprites[Random::Range(0, static_cast<int>(_sprites.size()))],
             .position = _area * Vec2{Random::Range(-.5f, .5f), Random::Range(-.5f, .5f)},
             .velocity = Vec2(std::cos(direction), std::sin(direction)) * Draw(_speed),
             .angle = Draw(_angle),
             .spin = Draw(_spin),
             .width = Draw(_size),
             .color = _palette.empty() ? _startColor : _startColor * _palette[_emitted % _palette.size()],
             .lifetime = Draw(_lifetime)});
    }
}

// A handler may clear the particles, so none is called before they have all been looked at.
void ParticleSystem::Collide() {
    std::vector<Handle<SceneObject>> struck;
    for (const Handle<FlatCollider>& collider : FlatCollider::OnLayers(_collidesWith)) {
        const auto isInside = [&](const Particle& particle) { return collider->Contains(WorldPosition(particle)); };
        // The number of erased particles is the number of copies added, so an object that three
        // particles strike is reported three times. An erased particle cannot strike a second
        // collider.
        struck.insert(struck.end(), std::erase_if(_particles, isInside), &collider->Owner());
    }
    for (const Handle<SceneObject>& object : struck) Collided.Raise(object);
}

bool ParticleSystem::TouchesTrigger() const {
    return std::ranges::any_of(_triggerAreas, [this](const Handle<FlatCollider>& area) {
        const auto isInside = [&](const Particle& particle) { return area->Contains(WorldPosition(particle)); };
        // `isInside` follows the handle, so the test for an empty one has to come first.
        return area && area->IsRunning() && std::ranges::any_of(_particles, isInside);
    });
}

Box ParticleSystem::LocalBounds() const {
    Box bounds;
    for (const Particle& particle : _particles) {
        const Vec2 reach(particle.width * Sample(_sizeOverLife, particle.age / particle.lifetime, 1.f) / 2);
        bounds = bounds.Including({particle.position - reach, 0}).Including({particle.position + reach, 0});
    }
    return bounds;
}

void ParticleSystem::Paint(DrawList& drawList, const Brush& brush) const {
    for (const Particle& particle : _particles) {
        if (particle.sprite) PaintParticle(drawList, brush, particle);
    }
}

// The glow is added over the cover, so that the light of a particle in front is not dimmed by its own cover.
void ParticleSystem::PaintParticle(DrawList& drawList, const Brush& brush, const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const Color tint = brush.tint * particle.color * Sample(_colorOverLife, life, kWhite);
    const float alpha = tint.a * Sample(_alphaOverLife, life, 1.f);
    // Moving before turning makes the particle spin about its own centre.
    const Mat4 matrix = glm::rotate(glm::translate(brush.matrix, Vec3(particle.position, 0)),
                                    glm::radians(particle.angle), Vec3(0, 0, 1));
    const Vec2 pixels = particle.sprite->PixelSize();
    // The width sets the scale and the sprite's proportions give the height: 200 by 100 pixels at
    // a width of 1 give a half size of 0.5 by 0.25.
    const Vec2 half = pixels * (particle.width * Sample(_sizeOverLife, life, 1.f) / pixels.x / 2);
    const Rect rect = Rect::Between(-half, half);
    const Texture* texture = &particle.sprite->GetTexture();
    const auto add = [&](float share, Blend blend) {
        if (share > 0)
            drawList.Add({matrix, {tint.r, tint.g, tint.b, alpha * share}, brush.clip, blend}, rect, texture);
    };
    // A glow of 0.25 paints two quads, with 0.75 and 0.25 of the alpha. At 0 or 1 one share is
    // zero and its quad is skipped.
    add(1 - _glow, _blend);
    add(_glow, Blend::Additive);
}
