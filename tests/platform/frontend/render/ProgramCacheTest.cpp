// Program binaries kept between starts, in a real offscreen GL context.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/frontend/render/ProgramCache.h"
#include "platform/frontend/render/Shader.h"
#include "platform/frontend/render/ShaderSources.h"
#include "platform/frontend/window/Window.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;
using platform::ShaderSource;
namespace programCache = platform::programCache;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class ProgramCacheTest : public testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        __lsan_disable();  // the driver's allocations outlive the test
#endif
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const char* previous = std::getenv("XDG_CACHE_HOME");
        // Unset and empty are different states, so absence is kept as nullopt and TearDown unsets
        // the variable again.
        previousCacheHome_ = previous ? std::optional<std::string>(previous) : std::nullopt;
        // Set before the window is made, so that whatever the driver caches with the context lands
        // in the test's own folder too.
        setenv("XDG_CACHE_HOME", home_.c_str(), 1);
        try {
            window_ = std::make_unique<platform::Window>(platform::WindowOptions{"test", 64, 64, false, false});
        } catch (const platform::WindowError& error) {
            GTEST_SKIP() << "no OpenGL context: " << error.what();
        }
        // The driver keeps its own cache beside ours, made when the context was.
        fs::remove_all(home_ / "construction-site");
    }

    void TearDown() override {
        // Also runs after a skipped SetUp, when window_ is null and the reset does nothing; the
        // variable and the folder still have to be put right.
        window_.reset();
        fs::remove_all(home_);
        previousCacheHome_ ? setenv("XDG_CACHE_HOME", previousCacheHome_->c_str(), 1) : unsetenv("XDG_CACHE_HOME");
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
    }

    // A good binary of `source` on disk, or skips where the driver keeps none.
    std::string cachedBinary(const ShaderSource& source) {
        // A temporary, gone at the semicolon: it is built only so that its binary is stored. An
        // empty string tells the caller that there is none.
        platform::Shader{source};
        const auto file = programCache::file(source);
        if (!file || !fs::exists(*file)) return {};
        return readAll(*file);
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path home_ = fs::temp_directory_path() / ("cs-program-cache-" + std::to_string(getpid()));
    std::optional<std::string> previousCacheHome_;
    std::unique_ptr<platform::Window> window_;
};

TEST_F(ProgramCacheTest, TheFolderFollowsTheCacheHomeElseHome) {
    EXPECT_EQ(programCache::folder(), home_ / "construction-site");
    // A relative path is passed over as if the variable were unset, so the folder falls back to
    // .cache under HOME.
    setenv("XDG_CACHE_HOME", "relative/cache", 1);
    const char* home = std::getenv("HOME");
    // With HOME missing or empty there is no fallback to compare with.
    if (home && *home) {
        EXPECT_EQ(programCache::folder(), fs::path(home) / ".cache" / "construction-site");
    }
    setenv("XDG_CACHE_HOME", home_.c_str(), 1);
}

TEST_F(ProgramCacheTest, ALinkedProgramIsLoadedAgainFromItsBinary) {
    const ShaderSource& source = platform::shaders::screen;
    if (cachedBinary(source).empty()) GTEST_SKIP() << "the driver keeps no program binaries";
    const unsigned program = programCache::load(source);
    EXPECT_NE(program, 0u);
    // Another shader's text is another file: it is never handed this binary.
    EXPECT_NE(programCache::file(platform::shaders::sky), programCache::file(source));
    platform::Shader reused(source);
    reused.use();
}

// Whatever lies in the file, the start goes on: the file is refused, dropped, and the program
// built from source is stored in its place.
TEST_F(ProgramCacheTest, ABadFileIsDroppedAndTheProgramBuiltFromSource) {
    const ShaderSource& source = platform::shaders::world;
    const std::string good = cachedBinary(source);
    if (good.empty()) GTEST_SKIP() << "the driver keeps no program binaries";
    std::string flipped = good;
    // Inverting all bits makes sure the byte changes, whatever it was.
    flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
    std::string otherFormat = good;
    // Byte 4 lies in the first 8 bytes, the header, so the program data behind it stays intact and
    // only the header can give the file away.
    otherFormat[4] = static_cast<char>(otherFormat[4] + 1);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", std::string(4096, '\x5a')},
        {"only the header", good.substr(0, 8)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"a flipped byte", flipped},
        {"another driver's format", otherFormat},
        {"garbage under the right header", good.substr(0, 8) + std::string(good.size() - 8, '\x01')},
    };
    // cachedBinary returned bytes, so there is a file name to take.
    const fs::path file = *programCache::file(source);
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        writeAll(file, bad.bytes);
        EXPECT_EQ(programCache::load(source), 0u);
        EXPECT_FALSE(fs::exists(file));
        // Written a second time, because load has just deleted it: now the Shader constructor
        // itself meets the bad file.
        writeAll(file, bad.bytes);
        EXPECT_NO_THROW(platform::Shader{source});
        // load refuses the bad bytes, as shown above, so a program here means the file has been
        // replaced by a good one.
        EXPECT_NE(programCache::load(source), 0u) << "the rebuilt program was not stored again";
    }
}

}  // namespace
