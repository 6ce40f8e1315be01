#include "harnesses/Support.h"

#include "platform/core/engine/Log.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/TestWorld.h"

namespace fuzzing {

// The bytes are a store file left by an earlier run: it is opened, read, written and closed,
// as a game session does. A store that cannot be used is moved aside, which is its own answer.
void store(Bytes input) {
    const testing_support::TempDir dir;
    dir.write("prefs.sqlite", textOf(input));
    platform::Log log;
    const auto opened = platform::PreferenceStore::open(dir.file("prefs.sqlite"), log);
    for (const char* key : {"level", "levelUnlock", "rateUs", "musicOn"}) {
        const int value = opened->getInt(key, 1);
        opened->setInt(key, value == 1 ? 2 : 1);
    }
    opened->flush();
}

}  // namespace fuzzing
