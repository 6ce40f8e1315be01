#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/EngineSystem.h"
#include "support/TestWorld.h"

namespace behaviour_testing {

struct Counter : platform::EngineSystem {};
struct SpecialCounter : Counter {};
struct Missing : platform::EngineSystem {};

class Holder : public platform::Behaviour {};

// A behaviour finds systems through its own accessors, as the engine does: the first one
// added that is of the type asked for, by its own type or a base.
TEST(Behaviour, FindsTheEnginesSystemsByTypeInTheOrderAdded) {
    testing_support::TestWorld world;
    platform::Engine& engine = world.engine();
    Counter& plain = engine.addSystem(std::make_unique<Counter>());
    SpecialCounter& special = engine.addSystem(std::make_unique<SpecialCounter>());
    const Holder& holder = engine.createObject("Holder").addComponent<Holder>();

    EXPECT_EQ(&holder.system<Counter>(), &plain);
    EXPECT_EQ(&holder.system<SpecialCounter>(), &special);
    EXPECT_EQ(holder.findSystem<Missing>(), nullptr);
    try {
        holder.system<Missing>();
        FAIL() << "no Missing system was added";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "this engine has no behaviour_testing::Missing system");
    }
}

}  // namespace behaviour_testing
