/*
 * Turns input callbacks into script lines of a time and an event. The caller sets the run time
 * with setTime; each callback formats its event and hands it to line(), which puts that time in
 * front and flushes. The first failed write sets failed_, and line() writes nothing from then on.
 * finish() comes last, as it closes the file.
 */
#include "app/ScriptRecorder.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/core/engine/Log.h"
#include "platform/services/input/KeyCode.h"

namespace app {

namespace {

// Rounded down: a time written a hair late would fall behind its frame on replay.
std::string timeText(double runTime) {
    char text[32];
    // 1/60 s would print as 0.016667, just after its frame; the floor makes it 0.016666.
    std::snprintf(text, sizeof text, "%.6f", std::floor(runTime * 1e6) / 1e6);
    return text;
}

std::string number(float value) {
    char text[32];
    // Nine significant digits bring any finite float back to exactly the same value.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string at(glm::vec2 position) { return number(position.x) + " " + number(position.y); }

const char* actionName(platform::InputRecorder::PointerAction action) {
    switch (action) {
        case platform::InputRecorder::PointerAction::Down: return "down";
        case platform::InputRecorder::PointerAction::Move: return "move";
        case platform::InputRecorder::PointerAction::Up: return "up";
        case platform::InputRecorder::PointerAction::Cancel: return "cancel";
    }
    return "move";
}

// Means something only if errno was zeroed before the write, so callers clear it first; a stream
// that fails without setting errno gives the general text.
std::string reason() { return errno ? std::strerror(errno) : "write failed"; }

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& file, const std::string& replay, platform::Log& log)
    : file_(file), log_(log) {
    errno = 0;
    out_.open(file);
    if (out_) out_ << "# Recorded in a window; plays the same run with: " << replay << " --script " << file << '\n';
    // A full disk takes the file but not its first line: the run would record nothing.
    if (!out_.flush()) throw std::runtime_error("cannot write '" + file + "' (" + reason() + ")");
}

std::string ScriptRecorder::replayFlags(const std::string& scene, double frameTime, int width, int height) {
    char step[32];
    // Seventeen digits keep a double exact, so the replay steps by the very same frame time and
    // rounding does not build up over a long run.
    std::snprintf(step, sizeof step, "%.17g", frameTime);
    return "--headless --scene \"" + scene + "\" --fixed-dt " + step + " --width " + std::to_string(width) +
           " --height " + std::to_string(height);
}

void ScriptRecorder::line(const std::string& event) {
    if (failed_) return;
    errno = 0;
    out_ << timeText(runTime_) << ' ' << event << '\n';
    // A run may end by a crash or a kill; what was played so far stays.
    if (!out_.flush()) fail();
}

void ScriptRecorder::finish() {
    line("quit");
    // The quit line itself may have failed; fail() has then logged it, and a second error line
    // would follow without this check.
    if (failed_) return;
    errno = 0;
    out_.close();
    if (!out_) fail();
}

void ScriptRecorder::fail() {
    // Set once and never cleared, which keeps a full disk from logging an error for every later
    // event.
    failed_ = true;
    log_.error("--record: cannot write '" + file_ + "' (" + reason() + "); the recording stops here");
}

void ScriptRecorder::key(int keyCode, bool down) {
    line(std::string(down ? "keydown " : "keyup ") + platform::keyCodeName(keyCode));
}

void ScriptRecorder::axis(std::string_view name, float value) { line("axis " + std::string(name) + " " + number(value)); }

void ScriptRecorder::pointer(PointerAction action, glm::vec2 position) {
    line(std::string("pointer ") + actionName(action) + " " + at(position));
}

void ScriptRecorder::finger(long long finger, FingerAction action, glm::vec2 position) {
    const char* name = action == FingerAction::Down ? "down " : action == FingerAction::Move ? "move " : "up ";
    line(std::string("finger ") + name + std::to_string(finger) + " " + at(position));
}

void ScriptRecorder::scrolled(float steps) { line("scroll " + number(steps)); }

void ScriptRecorder::releasedAll() { line("release"); }

}  // namespace app
