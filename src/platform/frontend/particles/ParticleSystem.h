#pragma once

#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"
#include "platform/frontend/visual/ParticleSource.h"

namespace platform {

template <class T>
class TypeBuilder;

struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float age = 0;
};

// Points thrown from the object along its forward axis (within a cone of `spread` degrees)
// at `rate` a second while playing with emission on; each lives `lifetime` seconds of game
// time and falls with `gravity` (metres per second squared, downward). With `collides`, a
// particle that enters a solid box collider ends there and every enabled behaviour of this
// object gets onParticleCollision with the collider's object. With `destroyWhenDone`, the
// object goes once the system is stopped and its last particle has died: a one-off puff.
class ParticleSystem : public Behaviour, public ParticleSource {
public:
    bool emission = true;
    float rate = 10;
    float lifetime = 2;
    float startSpeed = 5;
    float spread = 10;
    float gravity = 9.81f;
    int maxParticles = 1000;
    bool collides = false;
    bool playOnAwake = true;
    bool destroyWhenDone = false;

    static void describe(TypeBuilder<ParticleSystem>& type);

    void play() { playing_ = true; }
    // Emits no more; the particles in flight live on.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void setEmission(bool enabled) { emission = enabled; }
    void clear() { particles_.clear(); }
    // `count` particles at once (within maxParticles), whether playing or not.
    void burst(int count);
    const std::vector<Particle>& particles() const { return particles_; }

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    std::size_t particleCount() const override { return particles_.size(); }
    glm::vec3 particlePosition(std::size_t index) const override { return particles_[index].position; }

private:
    void emit(float seconds);
    void move(float seconds);
    void collide();
    glm::vec3 launchDirection();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;  // particles due but not yet made: rate times time does not come out whole
    std::minstd_rand random_{7};
};

}  // namespace platform
