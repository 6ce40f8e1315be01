/*
 * Turns script text into events sorted by time and hands them out as run time passes. Verbs must
 * be registered with addVerb before parsing, because each line's verb is looked up there and its
 * arguments are checked at once. Parsing splits a line into words, validates them and builds one
 * event; a bad line ends the parse with a ScriptError. pollDue then walks the sorted list with a
 * position that only a successful parse resets.
 */
#include "platform/services/scripted_input/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace platform {

namespace {

// Summed frame times fall a hair short of round values; an event at 1 s must still fire in
// the frame that starts at 1 s.
constexpr double DueTolerance = 1e-9;

struct Tokens {
    std::vector<std::string> words;
    bool unterminatedQuote = false;
};

// Whitespace-separated words up to a "#"; double quotes group and are dropped.
Tokens tokenize(std::string_view line) {
    Tokens tokens;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote counts as the start of a word even with nothing inside it, so "" yields an
            // empty argument instead of vanishing.
            inWord = true;
        } else if (quoted) {
            word += c;
        } else if (c == '#') {
            // Reached only outside quotes; it ends the line even in the middle of a word, so abc#d
            // gives abc.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) tokens.words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it must be cleared before the next
            // word is collected.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) tokens.words.push_back(std::move(word));
    // Still true here only when the line ended inside quotes, since a comment cannot start there.
    tokens.unterminatedQuote = quoted;
    return tokens;
}

bool parseSeconds(const std::string& text, double& seconds) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // The whole word must be a number: "1.5s" stops before the end and is refused. from_chars also
    // accepts "inf" and "nan", which the finite check turns away.
    return error == std::errc() && stop == end && std::isfinite(seconds) && seconds >= 0;
}

std::string joined(const std::vector<std::string>& words, std::string_view separator) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : std::string(separator)) + word;
    return text;
}

// "no arguments", "1 argument (PATH)", "3 arguments (PATH COMPONENT METHOD)".
std::string argumentsWanted(const std::vector<std::string>& names) {
    if (names.empty()) return "no arguments";
    return std::to_string(names.size()) + (names.size() == 1 ? " argument (" : " arguments (") + joined(names, " ") +
           ")";
}

}  // namespace

void InputScript::addVerb(std::string name, std::vector<std::string> argumentNames, ArgumentCheck check) {
    verbs_.push_back(Verb{std::move(name), std::move(argumentNames), std::move(check)});
}

void InputScript::parse(std::string_view text, std::string sourceName) {
    // Set before any line is parsed because fail() puts it into its messages.
    sourceName_ = std::move(sourceName);
    std::vector<ScriptEvent> events;
    int number = 0;
    while (!text.empty()) {
        auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Without a newline this was the last line, and the emptied text ends the loop. A "\r"
        // left by Windows line ends is treated as a blank by tokenize().
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Counts from 1 and includes blank and comment lines, so messages match the line numbers
        // of an editor.
        ScriptEvent event = parseLine(line, ++number);
        if (!event.verb.empty()) events.push_back(std::move(event));
    }
    std::ranges::stable_sort(events, {}, &ScriptEvent::time);
    // Swapped in only after every line has parsed: if one throws, the earlier events and the
    // position in them stay as they were.
    events_ = std::move(events);
    next_ = 0;
}

void InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError("script '" + path + "': cannot read it (" + std::strerror(errno) + ")");
    std::error_code ignored;
    // On some platforms a directory opens as a stream and reads as nothing, which would pass for
    // an empty script. The error_code overload keeps the test itself from throwing.
    if (std::filesystem::is_directory(path, ignored))
        throw ScriptError("script '" + path + "': is a directory, not a file");
    parse(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

// Relies on the sort: it stops at the first event that is not due. With events at 0.5, 1 and 2, a
// call with 1 returns the first two and a second call with 1 returns none; a long frame can return
// several.
std::vector<ScriptEvent> InputScript::pollDue(double runTime) {
    std::vector<ScriptEvent> due;
    while (next_ < events_.size() && events_[next_].time <= runTime + DueTolerance) due.push_back(events_[next_++]);
    return due;
}

// An empty verb in the result marks a line with no event (blank or comment).
ScriptEvent InputScript::parseLine(std::string_view line, int number) const {
    Tokens tokens = tokenize(line);
    if (tokens.unterminatedQuote) fail(number, "a double quote is not closed");
    if (tokens.words.empty()) return {};
    ScriptEvent event;
    event.line = number;
    if (!parseSeconds(tokens.words[0], event.time))
        fail(number, "bad time '" + tokens.words[0] + "': expected seconds since start, a number of 0 or more");
    if (tokens.words.size() < 2) fail(number, "expected a verb after the time");
    const Verb& known = verb(tokens.words[1], number);
    event.verb = known.name;
    // Words 0 and 1 are the time and the verb; the size check above guarantees that both exist.
    event.arguments.assign(tokens.words.begin() + 2, tokens.words.end());
    if (event.arguments.size() != known.argumentNames.size())
        fail(number, known.name + " takes " + argumentsWanted(known.argumentNames) + ", got " +
                         std::to_string(event.arguments.size()));
    if (known.check) {
        try {
            known.check(event.arguments);
        } catch (const std::invalid_argument& error) {
            // Adds the source and line to the check's message. Exceptions of other types pass
            // through unchanged.
            fail(number, known.name + ": " + error.what());
        }
    }
    return event;
}

// If a name was registered twice, the first registration wins. The reference points into verbs_,
// so it holds only until a verb is added.
const InputScript::Verb& InputScript::verb(std::string_view name, int number) const {
    for (const auto& known : verbs_)
        if (known.name == name) return known;
    std::vector<std::string> names;
    for (const auto& known : verbs_) names.push_back(known.name);
    fail(number, "unknown verb '" + std::string(name) + "' (known verbs: " + joined(names, ", ") + ")");
}

void InputScript::fail(int line, const std::string& message) const {
    throw ScriptError(sourceName_ + ":" + std::to_string(line) + ": " + message);
}

}  // namespace platform
