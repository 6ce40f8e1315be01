#include <gtest/gtest.h>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/engine/TypeRegistry.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class Vehicle : public Behaviour {};
class Truck : public Vehicle {};
class Tipper : public Truck {};
// Derived from a registered type without being registered itself.
class Van : public Vehicle {};
class Sign : public Behaviour {};
// Not a component at all: found only on components that also derive from it.
class Drivable {
public:
    virtual ~Drivable() = default;
};
class Cart : public Behaviour, public Drivable {};

class GetComponent : public ::testing::Test {
protected:
    GetComponent() {
        world.types().add<Vehicle>("Vehicle");
        world.types().add<Truck>("Truck");
        world.types().add<Tipper>("Tipper");
        world.types().add<Sign>("Sign");
        world.types().add<Cart>("Cart");
    }
    TestWorld world;
};

// Each lookup is asked twice: the first answer is learnt, the second comes from what was learnt.
TEST_F(GetComponent, FindsWhatDynamicCastWouldForEveryClassInTheHierarchy) {
    SceneObject& object = world.createObject("Yard");
    Sign& sign = object.addComponent<Sign>();
    Tipper& tipper = object.addComponent<Tipper>();
    Van& van = object.addComponent<Van>();
    Cart& cart = object.addComponent<Cart>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(object.getComponent<Transform>(), &object.transform());
        EXPECT_EQ(object.getComponent<Component>(), &object.transform());
        EXPECT_EQ(object.getComponent<Behaviour>(), &sign);
        EXPECT_EQ(object.getComponent<Sign>(), &sign);
        EXPECT_EQ(object.getComponent<Vehicle>(), &tipper);
        EXPECT_EQ(object.getComponent<Truck>(), &tipper);
        EXPECT_EQ(object.getComponent<Tipper>(), &tipper);
        EXPECT_EQ(object.getComponent<Van>(), &van);
        EXPECT_EQ(object.getComponent<Drivable>(), static_cast<Drivable*>(&cart));
        EXPECT_EQ(object.getComponents<Vehicle>(), (std::vector<Vehicle*>{&tipper, &van}));
        EXPECT_EQ(object.getComponents<Behaviour>().size(), 4u);
    }
}

// A base asked about on one object must not answer for a derived type on the next.
TEST_F(GetComponent, WhatIsLearntFromOneTypeDoesNotAnswerForAnother) {
    SceneObject& plain = world.createObject("Plain");
    Vehicle& vehicle = plain.addComponent<Vehicle>();
    EXPECT_EQ(plain.getComponent<Truck>(), nullptr);
    EXPECT_EQ(plain.getComponent<Vehicle>(), &vehicle);

    SceneObject& loaded = world.createObject("Loaded");
    Truck& truck = loaded.addComponent<Truck>();
    EXPECT_EQ(loaded.getComponent<Truck>(), &truck);
    EXPECT_EQ(loaded.getComponent<Tipper>(), nullptr);
    EXPECT_EQ(plain.getComponent<Truck>(), nullptr);
    EXPECT_EQ(plain.getComponentInChildren<Vehicle>(), &vehicle);
}

}  // namespace
