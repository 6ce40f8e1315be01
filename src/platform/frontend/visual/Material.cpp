/*
 * Loads a JSON materials file into shared materials. The bytes are read and parsed, then each
 * entry under "materials" becomes a Material that is added to the assets under its key. A `where`
 * text is passed down through the helpers, so an error deep inside still tells which entry caused
 * it. Entries are added one at a time, so those before a faulty one remain in `assets` when
 * loading throws.
 */
#include "platform/frontend/visual/Material.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/image/Texture.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/settings/JsonText.h"

namespace platform {
namespace {

using Json = nlohmann::json;

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path, const std::string& where) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw MaterialError(where + ": cannot read '" + path.string() + "' (" + std::strerror(errno) + ")");
    // The empty braces are the end-of-stream iterator; an empty file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

Color colorOf(const Json& value, const std::string& where) {
    // Checked before the conversions below, which would otherwise throw the JSON library's own
    // error type. The range of the numbers is not checked or clamped.
    const bool fits = value.is_array() && (value.size() == 3 || value.size() == 4) &&
                      std::all_of(value.begin(), value.end(), [](const Json& c) { return c.is_number(); });
    if (!fits) throw MaterialError(where + ": color: expected [r, g, b] or [r, g, b, a], got " + describeJson(value));
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() == 4 ? value[3].get<float>() : 1.0f};
}

std::shared_ptr<const Texture> textureOf(const Json& value, const std::filesystem::path& folder,
                                         const std::string& where) {
    if (!value.is_string()) throw MaterialError(where + ": texture: expected a file name, got " + describeJson(value));
    const auto bytes = readBytes(folder / value.get<std::string>(), where + ": texture");
    try {
        // Nothing is cached: two materials that name the same file each hold their own decoded
        // texture.
        return std::make_shared<Texture>(Texture::fromImageBytes(bytes, Texture::MaxAssetSize));
    } catch (const ImageError& error) {
        // Turned into a MaterialError so that callers have one type to catch for a bad picture.
        throw MaterialError(where + ": texture '" + value.get<std::string>() + "': " + error.what());
    }
}

Material materialOf(const std::string& name, const Json& entry, const std::filesystem::path& folder,
                    const std::string& where) {
    if (!entry.is_object()) throw MaterialError(where + ": expected an object, got " + describeJson(entry));
    Material material{name, {}, nullptr};
    // Both keys are optional, so {} gives the default colour and no texture. An unknown key such
    // as "colour" is an error, so a typing mistake does not pass unnoticed.
    for (const auto& [key, value] : entry.items()) {
        if (key == "color") material.color = colorOf(value, where);
        else if (key == "texture") material.texture = textureOf(value, folder, where);
        else throw MaterialError(where + ": unknown key '" + key + "' (keys: color, texture)");
    }
    return material;
}

}  // namespace

void Material::loadLibrary(const std::string& path, Assets& assets) {
    const auto bytes = readBytes(path, "materials");
    Json document;
    try {
        document = parseJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const JsonTextError& error) {
        throw MaterialError(path + ": " + error.what());
    }
    // The order matters: operator[] on this non-const document would insert a missing key as null,
    // so contains() is asked first.
    if (!document.is_object() || !document.contains("materials") || !document["materials"].is_object())
        throw MaterialError(path + ": expected {\"materials\": {\"name\": {...}, ...}}");
    const auto folder = std::filesystem::path(path).parent_path();
    for (const auto& [name, entry] : document["materials"].items()) {
        const std::string where = path + ": material \"" + name + "\"";
        assets.add(name, std::make_shared<Material>(materialOf(name, entry, folder, where)));
    }
}

}  // namespace platform
