#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const std::string& what) : std::runtime_error(what) {}
};

// One known key: its default fixes the value's JSON type (an integer default takes integers
// only, a floating default any number, an object default any object, replaced whole); a
// non-empty `choices` limits a string to those words.
struct SettingDefinition {
    std::string key;
    nlohmann::json defaultValue;
    std::vector<std::string> choices;
};

// What the build leaves open: a flat map of dotted keys, defaults in code, overridden by a
// settings file and then by command-line flags.
class Settings {
public:
    explicit Settings(std::vector<SettingDefinition> definitions);
    // The game's keys with their defaults.
    static Settings defaults();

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
    const SettingDefinition& definition(std::string_view key, std::string_view source) const;
    void assign(const SettingDefinition& definition, nlohmann::json value, std::string_view source);
    const nlohmann::json& value(std::string_view key, nlohmann::json::value_t type) const;

    std::vector<SettingDefinition> definitions_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
