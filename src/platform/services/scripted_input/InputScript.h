#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

struct ScriptEvent {
    double time = 0;
    std::string verb;
    std::vector<std::string> arguments;
    int line = 0;
};

// Input read from text instead of a device, one event a line: "<seconds> <verb> [arguments]",
// seconds of run time since start. "#" starts a comment; double quotes keep spaces and "#"
// inside one argument. Lines need not be sorted: events come out in time order, ties in file
// order. The verbs are the application's: it registers them before parsing.
class InputScript {
public:
    // Checks a verb's arguments when parsing; throws std::invalid_argument saying what is wrong.
    using ArgumentCheck = std::function<void(const std::vector<std::string>& arguments)>;

    // The verb takes exactly as many arguments as it has names; the names go into messages.
    void addVerb(std::string name, std::vector<std::string> argumentNames, ArgumentCheck check = {});

    // Replaces the events. Throws ScriptError "<sourceName>:<line>: <what is wrong>".
    void parse(std::string_view text, std::string sourceName);
    // Reads and parses a file; throws ScriptError naming it when it cannot be read.
    void load(const std::string& path);
    const std::string& sourceName() const { return sourceName_; }

    // The events due by runTime that were not returned before.
    std::vector<ScriptEvent> pollDue(double runTime);

private:
    struct Verb {
        std::string name;
        std::vector<std::string> argumentNames;
        ArgumentCheck check;
    };

    ScriptEvent parseLine(std::string_view line, int number) const;
    const Verb& verb(std::string_view name, int number) const;
    [[noreturn]] void fail(int line, const std::string& message) const;

    std::vector<Verb> verbs_;
    std::string sourceName_;
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace platform
