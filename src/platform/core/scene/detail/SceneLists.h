#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

// Lists: files of entries that a scene repeats a value over. An element of any list of scene
// data may be {"forEach": "<list>", "repeat": <value>, "places"?: {...}}: it stands for one
// copy of <value> per entry, in the list's order, with "{key}" in its strings replaced by the
// entry's value as text, and {"entry": "key"} by the value itself (a number stays a number).
// So a thing listed once, the game's levels, lays out every object, reference and text that
// follows from it.
namespace platform::scene_lists {

// A file name under the scenes folder without ".json": letters, digits, '-', '_', parts joined
// by '/', so no scene opens a file outside that folder.
bool isSceneFileName(std::string_view name);
inline constexpr const char* sceneFileNameRule =
    "a path under the scenes folder without \".json\": letters, digits, '-' and '_', parts joined by '/'";

// The most copies one file's repetitions make, and the most text they write out: a short list
// file and a short repeat must not stand for more than a scene could hold.
inline constexpr size_t maxCopies = 1'000'000;
inline constexpr size_t maxCopiesText = size_t{64} << 20;

// Cheap test on the file's text: only files that name "forEach" pay for the rewrite.
bool mayRepeat(std::string_view text);

// The JSON text of `root` with every repetition replaced by its copies. `file` names the file
// in messages; list names are under `folder`. Each list file read is added to `read`.
// Throws SceneDataError naming the file, the list and the entry.
std::string expandLists(simdjson::dom::element root, const std::string& file, const std::string& folder,
                        std::vector<std::string>& read);

}  // namespace platform::scene_lists
