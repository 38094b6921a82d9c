#pragma once

#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Graphics/Visual.h"
#include "Engine/Physics/FlatCollider.h"

struct ParticleBurst {
    float time = 0;
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

/// Emits short-lived sprites in its object's own space. Each Vec2 setting is a range that every particle draws from,
/// and each "over life" list is a curve of evenly spaced keys.
class ParticleSystem : public Visual {
public:
    /// In every frame in which it plays, before its particles move.
    Event<> Updating;
    /// For each particle that ends on a collider, with that collider's object.
    Event<Handle<SceneObject>> Collided;
    /// In every frame in which a particle is inside one of its trigger areas.
    Event<> Triggered;
    /// When the emission is over and the last particle is gone.
    Event<> Stopped;

    /// Starts the emission from its beginning. Particles that are in the air stay.
    void Play();
    /// Ends the emission.
    void Stop() { _emitting = false; }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    /// The seconds that one play of the effect lasts.
    float Duration() const { return _duration; }
    void SetStartColor(Color color) { _startColor = color; }

    void Paint(DrawList& drawList, const Brush& brush) const override;

private:
    struct Particle {
        Handle<Sprite> sprite;
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float width;
        Color color;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Box LocalBounds() const override;
    void PaintParticle(DrawList& drawList, const Brush& brush, const Particle& particle) const;

    void Advance(float seconds);
    void AdvanceEmission(float seconds);
    void Emit(int count);
    void Collide();
    bool TouchesTrigger() const;
    Vec2 WorldPosition(const Particle& particle) const { return GetTransform().ToWorld(Vec3(particle.position, 0)); }

    std::vector<Handle<Sprite>> _sprites;  ///< Each particle takes one at random.
    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    std::vector<ParticleBurst> _bursts;
    float _rate = 0;       ///< Particles a second...
    float _rateShare = 1;  ///< ...during this first share of the duration.
    Vec2 _area;            ///< The width and height of the box that particles start in.
    Vec2 _lifetime{1};
    Vec2 _speed;
    Vec2 _direction{90};  ///< Degrees anticlockwise from the right.
    Vec2 _size{1};        ///< The width, in world units.
    Vec2 _angle;
    Vec2 _spin;
    Vec2 _acceleration;  ///< A vector, not a range.
    float _drag = 0;
    Color _startColor;
    std::vector<Color> _palette;  ///< Tints the particles in turn.
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;
    std::vector<Color> _colorOverLife;
    float _glow = 0;  ///< The share of each particle's alpha that adds its light to what is behind, not covers it.
    LayerMask _collidesWith;
    std::vector<OptionalHandle<FlatCollider>> _triggerAreas;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _stopIsDue = false;  ///< It has been played, and Stopped has not been raised since.
    float _time = 0;
    float _owedParticles = 0;
    std::size_t _emitted = 0;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Visual), (Play, SetStartColor), (),
                         (_sprites, _duration, _loop, _playOnEnable, _bursts, _rate, _rateShare, _area, _lifetime,
                          _speed, _direction, _size, _angle, _spin, _acceleration, _drag, _startColor, _palette,
                          _sizeOverLife, _alphaOverLife, _colorOverLife, _glow, _collidesWith, _triggerAreas,
                          _emitting))
};
