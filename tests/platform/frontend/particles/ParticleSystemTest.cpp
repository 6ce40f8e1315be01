/*
 * Runs a particle system on a test object and checks how many particles live, when they die and
 * what they hit. The fixture sets even emission of 10 a second, with no gravity and no spread, so
 * counts and positions follow from the time run. HitCounter sits on the emitter and records the
 * names of the objects hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/particles/ParticleSystem.h"
#include "platform/services/physics/BoxCollider.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class HitCounter : public Behaviour {
public:
    void onParticleCollision(SceneObject& other) override { hits.push_back(other.name()); }
    std::vector<std::string> hits;
};

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        particles.rate = 10;
        particles.lifetime = 10;
        particles.gravity = 0;
        particles.spread = 0;
    }
    // Declared in the order they are built: the emitter is made in world and particles lives on
    // the emitter.
    TestWorld world;
    SceneObject& emitter = world.createObject("Concrete");
    ParticleSystem& particles = emitter.addComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhileEmissionIsOnAndParticlesDie) {
    world.run(1);
    EXPECT_EQ(particles.particles().size(), 10u);
    particles.setEmission(false);
    world.run(1);
    EXPECT_EQ(particles.particles().size(), 10u);
    // The particles are 1 to 2 s old here and 2 to 3 s old after the next run; that all are gone
    // shows a shorter lifetime also reaches particles already flying.
    particles.lifetime = 1.5f;
    world.run(1);
    EXPECT_TRUE(particles.particles().empty());
    particles.setEmission(true);
    // Stopping wins over the emission switch, which was just turned on.
    particles.stop();
    world.run(1);
    EXPECT_TRUE(particles.particles().empty());
}

// A puff: thrown all at once from a stopped system, which goes with its last particle.
TEST_F(ParticleSystemTest, ABurstOfAStoppedOneOffSystemGoesWithItsLastParticle) {
    particles.stop();
    particles.lifetime = 0.5f;
    particles.maxParticles = 20;
    particles.destroyWhenDone = true;
    particles.burst(30);
    EXPECT_EQ(particles.particles().size(), 20u) << "within maxParticles";
    world.run(0.3);
    EXPECT_EQ(particles.particles().size(), 20u) << "no more than the burst";
    EXPECT_GT(particles.particles().front().position.z, 1) << "thrown along the forward axis";
    // At 0.6 s the burst is past its 0.5 s lifetime, and the object goes too.
    world.run(0.3);
    EXPECT_FALSE(world.find("Concrete"));
}

TEST_F(ParticleSystemTest, ParticlesEnteringABoxCallTheEmittersBehaviours) {
    auto& counter = emitter.addComponent<HitCounter>();
    particles.collides = true;
    SceneObject& target = world.createObject("con");
    target.transform().setPosition({0, 0, 3});
    target.addComponent<BoxCollider>();
    world.run(1);
    ASSERT_FALSE(counter.hits.empty());
    EXPECT_EQ(counter.hits.front(), "con");
    for (const Particle& particle : particles.particles()) EXPECT_LT(particle.position.z, 2.5f);

    target.getComponent<BoxCollider>()->setEnabled(false);
    const size_t before = counter.hits.size();
    world.run(1);
    EXPECT_EQ(counter.hits.size(), before);
}

}  // namespace
