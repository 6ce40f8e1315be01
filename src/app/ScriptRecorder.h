#pragma once

#include <fstream>
#include <string>

#include "platform/services/input/InputRecorder.h"

namespace app {

// Writes what the player feeds the input as an input script: each event at the run time of
// the frame it came before, so `--headless --script FILE` with the same frame time and window
// size plays the same run frame for frame.
class ScriptRecorder final : public platform::InputRecorder {
public:
    // Throws std::runtime_error when the file cannot be written. `replay` is the command line
    // that plays the file back, written at its top.
    ScriptRecorder(const std::string& file, const std::string& replay);
    static std::string replayFlags(const std::string& scene, double frameTime, int width, int height);

    void setTime(double runTime) { runTime_ = runTime; }
    // The run's end, so the replay stops at the same frame.
    void finish();

    void key(int keyCode, bool down) override;
    void axis(std::string_view name, float value) override;
    void pointer(PointerAction action, glm::vec2 position) override;
    void finger(long long finger, FingerAction action, glm::vec2 position) override;
    void scrolled(float steps) override;
    void releasedAll() override;

private:
    void line(const std::string& event);

    std::ofstream out_;
    double runTime_ = 0;
};

}  // namespace app
