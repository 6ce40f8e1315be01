/*
 * Keeps a table of known keys and one JSON value per key, and lets a settings file and
 * command-line assignments replace the values. Declarations come first and fix each key's kind
 * from its default; the first loadFile or set closes the table, even when it fails. File values
 * and flag texts then go through the same assign, which checks kind, choices and range before it
 * stores. Each kind is stored as one JSON type, and the getters rely on that, since they compare
 * types exactly.
 */
#include "platform/core/settings/Settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/settings/JsonDepth.h"
#include "platform/core/settings/JsonText.h"

namespace platform {

namespace {

using Json = nlohmann::json;

enum class Kind { Bool, Int, Number, String, Object };

// Floats are tested before numbers in general, because is_number is true for both: a default of 3
// gives Int, 3.0 gives Number.
Kind kindOf(const Json& defaultValue) {
    if (defaultValue.is_boolean()) return Kind::Bool;
    if (defaultValue.is_number_float()) return Kind::Number;
    if (defaultValue.is_number()) return Kind::Int;
    if (defaultValue.is_object()) return Kind::Object;
    return Kind::String;
}

std::string expected(Kind kind) {
    switch (kind) {
        case Kind::Bool: return "true or false";
        case Kind::Int: return "an integer";
        case Kind::Number: return "a number";
        case Kind::Object: return "a JSON object";
        case Kind::String: break;
    }
    return "a string";
}

// The unsigned case must come first: read as a signed 64-bit integer, 18446744073709551615 would
// turn into -1 and seem to fit an int. The value must already be an integer.
bool fitsInt(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool hasKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Bool: return value.is_boolean();
        case Kind::Int: return value.is_number_integer() && fitsInt(value);
        case Kind::Number: return value.is_number();
        case Kind::Object: return value.is_object();
        case Kind::String: break;
    }
    return value.is_string();
}

Json defaultJson(const SettingDefinition& definition) {
    return std::visit(
        [&](const auto& value) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, JsonObjectText>) {
                Json object = Json::parse(value.text);
                if (!object.is_object())
                    throw std::invalid_argument("the default of " + definition.key + " is not a JSON object");
                return object;
            } else {
                return value;
            }
        },
        definition.defaultValue);
}

// JSON parses 3 as unsigned and lets 3 stand for 3.0: store each kind as one JSON type.
Json normalized(Json value, Kind kind) {
    // The kind and the int range are checked before this, so neither conversion can overflow.
    // Without it a file's 3 would stay unsigned and getInt would refuse it.
    if (kind == Kind::Int) return value.get<int>();
    if (kind == Kind::Number) return value.get<double>();
    return value;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

// The shortest text that reads back as the same number: 0.001, not 0.001000.
std::string shortest(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

bool inRange(double value, const SettingRange& range) {
    const bool aboveMin = range.minExcluded ? value > range.min : value >= range.min;
    const bool belowMax = range.maxExcluded ? value < range.max : value <= range.max;
    return aboveMin && belowMax;
}

// An infinite end is left out: from 0 excluded to 1 gives "more than 0 and at most 1", a lone
// maximum of 5 gives "at most 5".
std::string describe(const SettingRange& range) {
    std::string text;
    if (std::isfinite(range.min)) text = (range.minExcluded ? "more than " : "at least ") + shortest(range.min);
    if (std::isfinite(range.max))
        text += (text.empty() ? "" : " and ") + std::string(range.maxExcluded ? "below " : "at most ") +
                shortest(range.max);
    return text;
}

// from_chars stops quietly at the first character it cannot use, so "12px" yields 12 with no
// error; comparing stop with the end refuses it. Empty text and numbers too large for the type
// come back as errors.
template <class Number>
bool parseWhole(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

// A --set value as the key's type; null when the text is not one.
Json parseText(std::string_view text, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            if (text == "true") return true;
            if (text == "false") return false;
            return nullptr;
        case Kind::Int: {
            int number = 0;
            return parseWhole(text, number) ? Json(number) : Json(nullptr);
        }
        case Kind::Number: {
            double number = 0;
            // from_chars also reads "inf" and "nan", which JSON has no way to write.
            return parseWhole(text, number) && std::isfinite(number) ? Json(number) : Json(nullptr);
        }
        case Kind::Object: {
            // Throws JsonDepthError, which set catches. The parse after it runs without
            // exceptions: malformed text gives a discarded value, which is no object and so ends
            // as null.
            checkJsonDepth(text);
            Json object = Json::parse(text, nullptr, false);
            return object.is_object() ? object : Json(nullptr);
        }
        case Kind::String: break;
    }
    return std::string(text);
}

std::string readFile(const std::string& path, const std::string& source) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(source + ": cannot read it (" + std::strerror(errno) + ")");
    std::error_code ignored;
    // On some systems a stream opens a directory without complaint, so that is checked apart. With
    // the error code, a failed query counts as no directory instead of throwing.
    if (std::filesystem::is_directory(path, ignored)) throw SettingsError(source + ": is a directory, not a file");
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

struct Settings::Impl {
    struct Definition {
        std::string key;
        Kind kind;
        std::vector<std::string> choices;
        std::optional<SettingRange> range;
    };

    const Definition& definition(std::string_view key, std::string_view source) const;
    void checkStillDeclaring(std::string_view action) const;
    void assign(const Definition& entry, Json value, std::string_view where);
    const Json& value(std::string_view key, Json::value_t type) const;

    // Shared by copies; a declaration makes a new table rather than change a shared one.
    std::shared_ptr<const std::vector<Definition>> definitions = std::make_shared<const std::vector<Definition>>();
    // Holds the same keys as definitions: declare adds to both, and assign only replaces the
    // values of declared keys.
    Json values = Json::object();
    // Once a file or flag is applied, a late declaration would miss them.
    bool applied = false;
};

Settings::Settings() : impl_(std::make_unique<Impl>()) {}

Settings::Settings(std::vector<SettingDefinition> definitions) : Settings() { declare(std::move(definitions)); }

void Settings::declare(std::vector<SettingDefinition> definitions) {
    impl_->checkStillDeclaring("declare");
    auto table = std::make_shared<std::vector<Impl::Definition>>(*impl_->definitions);
    Json values = impl_->values;
    for (auto& entry : definitions) {
        // Looks in the local copy, which grows with each entry, so a key repeated within one call
        // is caught too.
        if (values.contains(entry.key))
            throw std::logic_error("setting '" + entry.key + "' is declared twice: each key has one owner");
        Json value = defaultJson(entry);
        const Kind kind = kindOf(value);
        // Refusing a range on anything but a number lets assign read a ranged value as a double.
        // The kind is tested first because get<double> throws for a string.
        if (entry.range && !((kind == Kind::Int || kind == Kind::Number) && inRange(value.get<double>(), *entry.range)))
            throw std::invalid_argument("the default of " + entry.key + " is not a number in its range");
        table->push_back({entry.key, kind, std::move(entry.choices), entry.range});
        values[entry.key] = std::move(value);
    }
    // Nothing changes unless every key could be declared.
    impl_->definitions = std::move(table);
    impl_->values = std::move(values);
}

void Settings::addToDefault(std::string_view key, const JsonObjectText& entries) {
    impl_->checkStillDeclaring("add to the default of");
    const auto found = impl_->values.find(key);
    if (found == impl_->values.end() || !found->is_object())
        throw std::logic_error("cannot add to the default of setting '" + std::string(key) +
                               "': no object setting of that name is declared");
    const Json added = defaultJson({std::string(key), JsonObjectText{entries.text}, {}});
    // Every name is checked before the update, so a refused addition changes nothing. With {"a":1}
    // in place, {"b":2} joins it, while another "a" throws even if its value is equal.
    for (const auto& [name, value] : added.items())
        if (found->contains(name))
            throw std::logic_error("setting '" + std::string(key) + "' is given '" + name + "' twice");
    found->update(added);
}

// Copying Impl shares the table through its pointer, duplicates the values and carries the applied
// flag over, so a copy made after a file was loaded takes no declarations either.
Settings::Settings(const Settings& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

// The new Impl is complete before the old one is released, so assigning an object to itself works
// and a failed copy leaves this one unchanged.
Settings& Settings::operator=(const Settings& other) {
    impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}

// Defaulted here rather than in the header because unique_ptr can destroy Impl only where its
// definition is visible. A moved-from Settings has no Impl and is fit only to be assigned to or
// destroyed.
Settings::Settings(Settings&& other) noexcept = default;
Settings& Settings::operator=(Settings&& other) noexcept = default;
Settings::~Settings() = default;

void Settings::loadFile(const std::string& path) {
    impl_->applied = true;
    const std::string source = "settings file '" + path + "'";
    const std::string text = readFile(path, source);
    Json document;
    try {
        document = parseJsonText(text);
    } catch (const JsonTextError& error) {
        throw SettingsError(source + ": " + error.what());
    }
    if (!document.is_object())
        throw SettingsError(source + ": expected a JSON object of settings, got " + document.type_name());
    // Values go in one at a time, in the library's sorted key order: when one is refused, those
    // before it stay applied.
    for (const auto& [key, value] : document.items())
        impl_->assign(impl_->definition(key, source), value, source + ": " + key);
}

void Settings::set(std::string_view assignment) {
    impl_->applied = true;
    // The first '=' splits, so "a=b=c" gives key a the text "b=c".
    auto equals = assignment.find('=');
    const std::string shown =
        assignment.size() > 60 ? std::string(assignment.substr(0, 57)) + "..." : std::string(assignment);
    const std::string source = "--set '" + shown + "'";
    if (equals == std::string_view::npos || equals == 0) throw SettingsError(source + ": expected KEY=VALUE");
    const auto& entry = impl_->definition(assignment.substr(0, equals), source);
    auto text = assignment.substr(equals + 1);
    Json value;
    try {
        value = parseText(text, entry.kind);
    } catch (const JsonDepthError& error) {
        throw SettingsError(source + ": " + error.what());
    }
    if (value.is_null())
        throw SettingsError(source + ": " + entry.key + " must be " + expected(entry.kind) + ", got '" +
                            std::string(text.substr(0, 40)) + (text.size() > 40 ? "...'" : "'"));
    impl_->assign(entry, std::move(value), source + ": " + entry.key);
}

const Settings::Impl::Definition& Settings::Impl::definition(std::string_view key, std::string_view source) const {
    for (const auto& entry : *definitions)
        if (entry.key == key) return entry;
    std::vector<std::string> known;
    for (const auto& entry : *definitions) known.push_back(entry.key);
    // In the order of the installs the list would be scattered; sorted, a reader finds a key.
    std::ranges::sort(known);
    throw SettingsError(std::string(source) + ": unknown key '" + std::string(key) +
                        "' (known keys: " + joined(known) + ")");
}

void Settings::Impl::checkStillDeclaring(std::string_view action) const {
    if (applied)
        throw std::logic_error("cannot " + std::string(action) +
                               " settings once a settings file or --set is applied: owners declare their keys in "
                               "their install, before the application reads the command line");
}

// Both loadFile and set end here. The kind is checked first, since the later steps count on it
// when they read the value as a string or a number; the value is stored only once every check has
// passed.
void Settings::Impl::assign(const Definition& entry, Json value, std::string_view where) {
    const Kind kind = entry.kind;
    if (!hasKind(value, kind))
        throw SettingsError(std::string(where) + " must be " + expected(kind) + ", got " + shortJson(value));
    // Without choices the test ends early, so get_ref, which throws for anything but a string
    // here, does not run for numbers or objects.
    const bool listed = entry.choices.empty() ||
                        std::ranges::find(entry.choices, value.get_ref<const std::string&>()) != entry.choices.end();
    if (!listed)
        throw SettingsError(std::string(where) + " must be one of " + joined(entry.choices) + ", got " +
                            shortJson(value));
    if (entry.range && !inRange(value.get<double>(), *entry.range))
        throw SettingsError(std::string(where) + " must be " + describe(*entry.range) + ", got " + shortJson(value));
    values[entry.key] = normalized(std::move(value), kind);
}

// Compares the exact stored type, with no conversion: getDouble on a setting declared with 3
// throws, while one declared with 3.0 still works after a file sets it to 4, as assign stored that
// 4 as a float.
const Json& Settings::Impl::value(std::string_view key, Json::value_t type) const {
    auto found = values.find(key);
    if (found == values.end()) throw SettingsError("unknown setting '" + std::string(key) + "'");
    if (found->type() != type)
        throw SettingsError("setting '" + std::string(key) + "' is " + found->type_name() + ", not " +
                            Json(type).type_name());
    return *found;
}

// The reference leads into the stored values, as does getJson's. A later set or loadFile of the
// same key replaces what it refers to, so a caller that needs the old value must copy it.
const std::string& Settings::getString(std::string_view key) const {
    return impl_->value(key, Json::value_t::string).get_ref<const std::string&>();
}

bool Settings::getBool(std::string_view key) const { return impl_->value(key, Json::value_t::boolean).get<bool>(); }

int Settings::getInt(std::string_view key) const { return impl_->value(key, Json::value_t::number_integer).get<int>(); }

const nlohmann::json& Settings::getJson(std::string_view key) const { return impl_->value(key, Json::value_t::object); }

double Settings::getDouble(std::string_view key) const {
    return impl_->value(key, Json::value_t::number_float).get<double>();
}

}  // namespace platform
