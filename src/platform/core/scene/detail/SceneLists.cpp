/*
 * Rewrites parsed scene data as JSON text in which each repetition in a list gives way to one copy
 * of its body per entry of a list file. A recursive writer walks the tree, appending to a single
 * output string. On meeting a repetition it loads the named list, builds the values of each entry
 * and calls itself on the body with that entry at hand, which switches on the replacement of
 * names. List files, once read, are kept for the rest of the run, and the counts of copies and
 * text run across the whole file. Faults are thrown as SceneDataError with a message built up from
 * file, list and entry.
 */
#include "platform/core/scene/detail/SceneLists.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/core/scene/SceneCompiler.h"
#include "platform/core/scene/detail/SceneValue.h"
#include "platform/core/settings/JsonText.h"

namespace platform::scene_lists {
namespace {

using namespace scene_json;

// An entry's value as it goes into a copy: as a whole value, or written inside a string.
struct Value {
    // JSON text, put in for a whole {"entry": ...} value: the name Cave is held here with its
    // quotes, the number 3 as 3.
    std::string json;
    // The same value without JSON quoting or escapes, for use inside a longer string, which is
    // quoted again as a whole when it is written.
    std::string text;
};
using Entry = std::vector<std::pair<std::string, Value>>;

struct List {
    std::vector<Entry> entries;
};

// Values every copy gets from its place; an entry cannot give them itself.
constexpr std::string_view builtIns[] = {"number", "index", "x", "y"};

// ASCII test used both for an entry's keys and for what stands between braces, so any key a list
// may hold can be written as "{key}". The empty test comes first because front() needs a
// character.
bool isName(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    return !text.empty() && letter(text.front()) &&
           std::ranges::all_of(text, [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            out += code;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string numberText(double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

Value numberValue(double value) {
    const std::string text = numberText(value);
    return {text, text};
}

// Copies laid out in rows: "{x}" and "{y}" of entry i are first + step * (column, row).
struct Places {
    // Without "columns" the copies form a single column: the row equals the entry's index and x
    // stays at first[0].
    int columns = 1;
    double first[2] = {0, 0};
    double step[2] = {0, 0};

    static Places read(Element value, const std::string& at) {
        // Builds the error without throwing it, so each check below reads as a throw and gives the
        // same message.
        const auto fail = [&] {
            return SceneDataError(at + ": \"places\": expected {\"columns\": n, \"first\": [x, y], \"step\": [x, y]}, got " +
                                  describeJson(value));
        };
        // A missing key leaves the default zeros. The size is checked before the loop, so `i`
        // cannot run past the two slots of `target`.
        const auto pair = [&](std::string_view key, double (&target)[2]) {
            Element found;
            if (!findMember(value, key, found)) return;
            if (!isArray(found) || sizeOf(found) != 2) throw fail();
            int i = 0;
            for (const Element number : arrayOf(found)) {
                if (!isNumber(number)) throw fail();
                target[i++] = numberOf(number);
            }
        };
        if (!isObject(value)) throw fail();
        Places places;
        for (const auto member : objectOf(value))
            if (member.key != "columns" && member.key != "first" && member.key != "step") throw fail();
        Element columns;
        if (findMember(value, "columns", columns)) {
            // The lower bound keeps repeat() from dividing by zero; the integer test comes before
            // the cast, so 2.5 is refused and not cut to 2.
            if (!isInteger(columns) || numberOf(columns) < 1 || numberOf(columns) > 1000) throw fail();
            places.columns = static_cast<int>(numberOf(columns));
        }
        pair("first", places.first);
        pair("step", places.step);
        return places;
    }
};

// `user`: the scene file; `at`: its repetition that names the list.
List readList(const std::string& path, const std::string& user, const std::string& at) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneDataError(at + ": cannot read the list " + path + " (" + std::strerror(errno) + ")");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string where = path + " (a list of " + user + "): ";
    nlohmann::json root;
    try {
        root = parseJsonText(text.str());
    } catch (const JsonTextError& error) {
        throw SceneDataError(where + error.what());
    }
    // The order counts: operator[] on this non-const object would insert a missing "entries" as
    // null, so contains() is asked first.
    if (!root.is_object() || !root.contains("entries") || !root["entries"].is_array())
        throw SceneDataError(where + "a list holds one JSON object: {\"entries\": [...]}");
    for (const auto& member : root.items())
        if (member.key() != "entries")
            throw SceneDataError(where + "unknown key \"" + member.key() + "\" (expected entries)");
    List list;
    for (const nlohmann::json& entry : root["entries"]) {
        // Entries are counted from 1 in messages; the size is taken before this entry is added.
        const std::string at = where + "entry " + std::to_string(list.entries.size() + 1) + ": ";
        if (!entry.is_object())
            throw SceneDataError(at + "an entry is an object of names and values, got " + describeJson(entry));
        Entry& values = list.entries.emplace_back();
        for (const auto& member : entry.items()) {
            const std::string& key = member.key();
            const nlohmann::json& value = member.value();
            // Refused in every list, also where the repetition has no "places", so the values
            // repeat() appends cannot clash with an entry's own.
            if (std::ranges::find(builtIns, key) != std::end(builtIns))
                throw SceneDataError(at + "\"" + key + "\" comes from the entry's place in the list; it cannot be given");
            if (!isName(key))
                throw SceneDataError(at + "\"" + key + "\" is not a name (letters, digits and '_', not first a digit)");
            // dump() gives the quoted, escaped form and get() the bare characters. For numbers and
            // booleans the two are the same; null, arrays and objects are refused.
            if (value.is_string())
                values.emplace_back(key, Value{value.dump(), value.get<std::string>()});
            else if (value.is_number() || value.is_boolean())
                values.emplace_back(key, Value{value.dump(), value.dump()});
            else
                throw SceneDataError(at + "\"" + key + "\": expected a string, a number, true or false, got " +
                                     describeJson(value));
        }
    }
    return list;
}

// The entry a copy is made for, and where that copy is, for messages.
struct Copy {
    const Entry& entry;
    const std::string& at;
};

// Serves one run, since run() moves the output away. It holds references to the caller's strings
// and to `read`, which must outlive it.
class Expander {
public:
    Expander(const std::string& file, const std::string& folder, std::vector<std::string>& read)
        : file_(file), folder_(folder), read_(read) {}

    std::string run(Element root) {
        write(root, nullptr);
        return std::move(out_);
    }

private:
    static bool isRepeat(Element value) {
        Element ignored;
        return isObject(value) && findMember(value, "forEach", ignored);
    }

    // Writes `value` out: outside a copy with its repetitions expanded, inside one (`copy`)
    // with the entry's values put in.
    void write(Element value, const Copy* copy) {
        std::string_view name;
        if (copy && isRepeat(value))
            throw SceneDataError(copy->at + ": a \"forEach\" cannot stand inside another's repeat");
        // Tested before the general object case, which would otherwise write the marker out as an
        // ordinary object.
        if (copy && soleString(value, "entry", name)) {
            out_ += valueOf(name, "{\"entry\": \"" + std::string(name) + "\"}", *copy).json;
        } else if (isArray(value)) {
            bool first = true;
            out_ += '[';
            for (const Element element : arrayOf(value)) {
                // repeat() takes `first` by reference and sets the commas itself: a list without
                // entries writes nothing, so [a, repetition, b] becomes [a,b] with no stray comma.
                if (!copy && isRepeat(element)) {
                    repeat(element, first);
                    continue;
                }
                if (!first) out_ += ',';
                first = false;
                write(element, copy);
            }
            out_ += ']';
        } else if (isObject(value)) {
            // Reached only outside a copy and for a value that is not a list element, such as a
            // member's value or the root, where several copies would have no place.
            if (isRepeat(value))
                throw SceneDataError(file_ + ": a \"forEach\" stands only in a list, which takes its copies: got " +
                                     shortText(value));
            bool first = true;
            out_ += '{';
            for (const auto member : objectOf(value)) {
                if (!first) out_ += ',';
                first = false;
                // Keys are quoted again but never substituted: "{name}" as a key stays as written,
                // even in a copy.
                appendQuoted(out_, member.key);
                out_ += ':';
                write(member.value, copy);
            }
            out_ += '}';
        } else if (copy && isString(value)) {
            appendQuoted(out_, substituted(stringOf(value), *copy));
        } else {
            out_ += simdjson::minify(value);
        }
    }

    void repeat(Element repetition, bool& first) {
        Element name, body, placesKey;
        // The result needs no check: write() calls this after isRepeat() has found the key.
        findMember(repetition, "forEach", name);
        if (!isString(name) || !isSceneFileName(stringOf(name)))
            throw SceneDataError(file_ + ": \"forEach\": " + shortText(name) + " is not a list name (" +
                                 sceneFileNameRule + ")");
        const std::string at = file_ + ": forEach \"" + std::string(stringOf(name)) + "\"";
        for (const auto member : objectOf(repetition))
            if (member.key != "forEach" && member.key != "repeat" && member.key != "places")
                throw SceneDataError(at + ": unknown key \"" + std::string(member.key) +
                                     "\" (expected forEach, repeat, places)");
        if (!findMember(repetition, "repeat", body))
            throw SceneDataError(at + ": \"repeat\" is missing: the value each entry gets a copy of");
        std::optional<Places> places;
        if (findMember(repetition, "places", placesKey)) places = Places::read(placesKey, at);
        const List& list = load(std::string(stringOf(name)), at);
        // Added up over all repetitions of the file, the same list counting again at each use, and
        // checked before any of these copies is written. Exactly maxCopies still passes.
        copies_ += list.entries.size();
        if (copies_ > maxCopies)
            throw SceneDataError(at + ": " + std::to_string(list.entries.size()) + " copies would take the file's lists past " +
                                 std::to_string(maxCopies) + " copies");
        for (size_t i = 0; i < list.entries.size(); ++i) {
            // A copy, because the list is shared by later repetitions, which may have other places
            // or none.
            Entry entry = list.entries[i];
            entry.emplace_back("number", numberValue(static_cast<double>(i + 1)));
            entry.emplace_back("index", numberValue(static_cast<double>(i)));
            // Without "places" the entry has no x or y, and a body that names them fails in
            // valueOf().
            if (places) {
                // With 3 columns, first [10, 5] and step [2, -1], index 4 falls in column 1, row
                // 1, so x is 12 and y is 4.
                const double column = static_cast<double>(i % static_cast<size_t>(places->columns));
                const double row = static_cast<double>(i / static_cast<size_t>(places->columns));
                entry.emplace_back("x", numberValue(places->first[0] + places->step[0] * column));
                entry.emplace_back("y", numberValue(places->first[1] + places->step[1] * row));
            }
            if (!first) out_ += ',';
            first = false;
            const std::string where = at + ", entry " + std::to_string(i + 1) + entryLabel(list.entries[i]);
            const Copy copy{entry, where};
            write(body, &copy);
            // Measured on the whole output, text outside the copies included, after each copy; it
            // can therefore pass the limit by one copy before this stops it.
            if (out_.size() > maxCopiesText)
                throw SceneDataError(where + ": the copies' text passes " + std::to_string(maxCopiesText >> 20) +
                                     " MiB");
        }
    }

    // The entry's own name, when it has one, helps find it in a long list.
    static std::string entryLabel(const Entry& entry) {
        for (const auto& [key, value] : entry)
            if (key == "name") return " (" + value.json + ")";
        return {};
    }

    // The returned reference stays valid while further lists are added, as std::map does not move
    // its elements. A path goes into `read_` once per list, and after the list was read without
    // fault.
    const List& load(const std::string& name, const std::string& at) {
        if (auto found = lists_.find(name); found != lists_.end()) return found->second;
        const std::string path = folder_ + "/" + name + ".json";
        List list = readList(path, file_, at);
        read_.push_back(path);
        return lists_.emplace(name, std::move(list)).first->second;
    }

    // "{key}" is the entry's value; a brace that does not open a name stays as written.
    static std::string substituted(std::string_view text, const Copy& copy) {
        std::string result;
        size_t from = 0;
        while (from < text.size()) {
            const size_t open = text.find('{', from);
            if (open == std::string_view::npos) break;
            const size_t close = text.find('}', open + 1);
            const std::string_view name =
                close == std::string_view::npos ? std::string_view() : text.substr(open + 1, close - open - 1);
            // Steps past just the one brace, so a name opening right after it is still found: with
            // name Cave, "{{name}}" gives "{Cave}". An unclosed brace yields an empty name and
            // ends up here too.
            if (!isName(name)) {
                result.append(text.substr(from, open + 1 - from));
                from = open + 1;
                continue;
            }
            result.append(text.substr(from, open - from));
            // The search goes on in the original text, so braces inside a value that was put in
            // are not replaced in turn.
            result += valueOf(name, "\"" + std::string(text) + "\"", copy).text;
            from = close + 1;
        }
        if (from < text.size()) result.append(text.substr(from));
        return result;
    }

    // Returns a reference into the copy's entry. On an unknown name the message quotes up to 60
    // characters of `written` and lists the keys the entry has, built-in ones included.
    static const Value& valueOf(std::string_view name, std::string_view written, const Copy& copy) {
        for (const auto& [key, value] : copy.entry)
            if (key == name) return value;
        std::string keys;
        for (const auto& [key, value] : copy.entry) keys += (keys.empty() ? "" : ", ") + key;
        throw SceneDataError(copy.at + ": " + std::string(written.substr(0, 60)) + " names \"" + std::string(name) +
                             "\", which the entry has not (it has " + keys + ")");
    }

    const std::string& file_;
    const std::string& folder_;
    std::vector<std::string>& read_;
    std::map<std::string, List> lists_;
    std::string out_;
    size_t copies_ = 0;
};

}  // namespace

// A dot is not among the allowed characters, so ".." is refused, as is a name that already ends in
// ".json", which load() appends. "worlds/caves" passes; "/caves", "caves/" and "worlds//caves" do
// not.
bool isSceneFileName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string_view::npos)
        return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '/';
    });
}

// May say yes for a string value that reads "forEach"; the rewrite then finds nothing to expand. A
// key spelled with a JSON escape is not seen.
bool mayRepeat(std::string_view text) { return text.find("\"forEach\"") != std::string_view::npos; }

// Each call starts with no lists loaded and its counts at zero, so the limits hold per file. When
// it throws, `read` keeps the lists read up to then.
std::string expandLists(simdjson::dom::element root, const std::string& file, const std::string& folder,
                        std::vector<std::string>& read) {
    return Expander(file, folder, read).run(root);
}

}  // namespace platform::scene_lists
