/*
 * Checks that the progress record and the key-value store under it agree, on a store the fixture
 * opens anew for each test. Values go in on one side and are looked up on the other: the record's
 * setters against getInt, the store's setInt against the record's getters. A record holds what it
 * read when Instance() was called, so a test has to write to the store before it asks for the
 * record it wants to check.
 */
#include <gtest/gtest.h>

#include "game/flow/Preferences.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/TestWorld.h"

using game::Preferences;
using testing_support::TestWorld;

namespace {

const char* const keys[] = {"level",   "levelUnlock",  "score",        "rateUs",
                            "control", "swordSelected", "sword1Unlock", "sword2Unlock"};

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() { world.usePrefs(); }
    platform::PreferenceStore& store() { return world.prefs(); }
    TestWorld world;
};

TEST_F(PreferencesTest, FirstRunGivesTheDefaults) {
    const auto prefs = Preferences::Instance();
    EXPECT_EQ(prefs->Level(), 1);
    EXPECT_EQ(prefs->LevelUnlock(), 1);
    EXPECT_EQ(prefs->Score(), 0);
    EXPECT_EQ(prefs->RateUs(), 1);
    EXPECT_EQ(prefs->SwordSelected(), 1);
    EXPECT_EQ(prefs->Sword1Unlock(), 0);
    EXPECT_EQ(prefs->Sword2Unlock(), 0);
    EXPECT_EQ(prefs->Control(), 1);
    // getInt returns the fallback it is given when a key is missing. No default equals -99, so
    // getting it back proves the key was not written.
    for (const char* key : keys) EXPECT_EQ(store().getInt(key, -99), -99) << "reading writes nothing: " << key;
}

TEST_F(PreferencesTest, AnyWriteSavesAllEightKeys) {
    Preferences::Instance()->Level(4);
    EXPECT_EQ(store().getInt("level", -1), 4);
    EXPECT_EQ(store().getInt("levelUnlock", -1), 1);
    EXPECT_EQ(store().getInt("rateUs", -1), 1);
    for (const char* key : keys) EXPECT_NE(store().getInt(key, -99), -99) << key;
}

TEST_F(PreferencesTest, EveryAccessReadsTheStoreAfresh) {
    const auto held = Preferences::Instance();
    store().setInt("levelUnlock", 6);
    EXPECT_EQ(Preferences::Instance()->LevelUnlock(), 6);
    EXPECT_EQ(held->LevelUnlock(), 1) << "an old record keeps what it read";
    EXPECT_EQ(Preferences::_instance->LevelUnlock(), 6);
    // A raise is a read and a write through two accesses.
    Preferences::Instance()->RateUs(Preferences::Instance()->RateUs() + 1);
    // rateUs was not saved before, so the raise starts from the default 1 and stores 2.
    EXPECT_EQ(Preferences::Instance()->RateUs(), 2);
}

TEST_F(PreferencesTest, ValuesAreTakenUnchecked) {
    store().setInt("level", -5);
    EXPECT_EQ(Preferences::Instance()->Level(), -5);
}

TEST_F(PreferencesTest, ResetEmptiesTheWholeStore) {
    store().setInt("somethingElse", 3);
    Preferences::Instance()->LevelUnlock(5);
    const auto prefs = Preferences::Instance();
    prefs->Reset();
    // The same record was read while levelUnlock was 5, so Reset has to put its fields back as
    // well as empty the store.
    EXPECT_EQ(prefs->LevelUnlock(), 1);
    EXPECT_EQ(store().getInt("somethingElse", -1), -1);
    for (const char* key : keys) EXPECT_EQ(store().getInt(key, -99), -99) << key;
}

TEST_F(PreferencesTest, WritesAreFlushedToTheFile) {
    Preferences::Instance()->Level(3);
    // A second store on the same file sees only what has reached the file, so the setter alone
    // must have written it out.
    auto reopened = platform::PreferenceStore::open(world.dir().file("prefs.sqlite"), world.log());
    EXPECT_EQ(reopened->getInt("level", -1), 3);
}

}  // namespace
