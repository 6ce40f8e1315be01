#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Only getJson names the JSON type; the library itself stays in Settings.cpp.
#include <nlohmann/json_fwd.hpp>

namespace platform {

class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const std::string& what) : std::runtime_error(what) {}
};

// The default of an object setting, written as JSON text so that this header needs no JSON library.
struct JsonObjectText {
    std::string text;
};

// The numbers a number setting takes; an end is included unless it is excluded.
struct SettingRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minExcluded = false;
    bool maxExcluded = false;
};

// One known key: its default fixes the value's type (an integer default takes integers only,
// a floating default any number, an object default any object, replaced whole); a non-empty
// `choices` limits a string to those words, a `range` a number to that range.
struct SettingDefinition {
    std::string key;
    std::variant<bool, int, double, std::string, JsonObjectText> defaultValue;
    std::vector<std::string> choices;
    std::optional<SettingRange> range = std::nullopt;
};

// What the build leaves open: a flat map of dotted keys, defaults in code, overridden by a
// settings file and then by command-line flags. The table holds no keys of its own: each owner
// declares its keys beside the code that reads them, during its install, before the file and
// flags are applied, so an unknown key there is still an error that lists every key.
class Settings {
public:
    Settings();
    explicit Settings(std::vector<SettingDefinition> definitions);

    // Adds keys. A key declared twice, a bad default, or a declaration once a file or --set is
    // applied is the programmer's fault: std::logic_error (std::invalid_argument for a default)
    // naming the key.
    void declare(std::vector<SettingDefinition> definitions);
    // Adds entries to the default of an object key another owner declared: the input declares
    // its bindings, the game adds its axes. An entry that is already there, or a key that is no
    // object, is a std::logic_error. A file or flag still replaces the whole object.
    void addToDefault(std::string_view key, const JsonObjectText& entries);

    // A copy shares the key table until either declares more, and copies only the values.
    Settings(const Settings& other);
    Settings& operator=(const Settings& other);
    Settings(Settings&& other) noexcept;
    Settings& operator=(Settings&& other) noexcept;
    ~Settings();

    // Applies a JSON object file; throws SettingsError naming the file and the key.
    void loadFile(const std::string& path);
    // Applies "KEY=VALUE" from --set; throws SettingsError naming the flag and the key.
    void set(std::string_view assignment);

    const std::string& getString(std::string_view key) const;
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    double getDouble(std::string_view key) const;
    const nlohmann::json& getJson(std::string_view key) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
