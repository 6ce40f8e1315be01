#pragma once

#include <fstream>
#include <string>

#include "platform/services/input/InputRecorder.h"

namespace platform {
class Log;
}

namespace app {

// Writes what the player feeds the input as an input script: each event at the run time of
// the frame it came before, so `--headless --script FILE` with the same frame time and window
// size plays the same run frame for frame.
class ScriptRecorder final : public platform::InputRecorder {
public:
    // Throws std::runtime_error when the file cannot be written. `replay` is the command line
    // that plays the file back, written at its top. A write that fails later is one error line
    // in `log`; the recording stops there and `failed()` tells.
    ScriptRecorder(const std::string& file, const std::string& replay, platform::Log& log);
    static std::string replayFlags(const std::string& scene, double frameTime, int width, int height);

    void setTime(double runTime) { runTime_ = runTime; }
    // The run's end, so the replay stops at the same frame; closes the file.
    void finish();
    bool failed() const { return failed_; }

    void key(int keyCode, bool down) override;
    void axis(std::string_view name, float value) override;
    void pointer(PointerAction action, glm::vec2 position) override;
    void finger(long long finger, FingerAction action, glm::vec2 position) override;
    void scrolled(float steps) override;
    void releasedAll() override;

private:
    void line(const std::string& event);
    void fail();

    std::string file_;
    platform::Log& log_;
    std::ofstream out_;
    double runTime_ = 0;
    bool failed_ = false;
};

}  // namespace app
