/*
 * Parses text into a shared tree and runs XPath queries on it, turning parser and query failures
 * into XmlError. Each node handed out shares ownership of the tree and so may outlive the
 * document.
 */
#include "platform/services/xml/XmlDocument.h"

#include <algorithm>
#include <string>

#include "platform/services/xml/XmlTree.h"

namespace platform {

namespace {

std::string placeOf(std::string_view text, std::ptrdiff_t offset) {
    const auto end = offset < 0 ? 0 : std::min(static_cast<std::size_t>(offset), text.size());
    const auto before = text.substr(0, end);
    const auto line = 1 + std::ranges::count(before, '\n');
    const auto lineStart = before.rfind('\n');
    const auto column = 1 + before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (offset " +
           std::to_string(offset) + ")";
}

}  // namespace

XmlDocument XmlDocument::parse(std::string_view text) {
    auto tree = std::make_shared<XmlTree>();
    // load_buffer parses a copy, so `text` need not outlive the call.
    const auto result =
        tree->document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        throw XmlError("malformed XML at " + placeOf(text, result.offset) + ": " + result.description());
    return XmlDocument(std::move(tree));
}

XmlNodeList XmlDocument::selectNodes(std::string_view xpath) const {
    pugi::xpath_node_set selected;
    try {
        selected = tree_->document.select_nodes(std::string(xpath).c_str());
    } catch (const pugi::xpath_exception& error) {
        throw XmlError("bad path query '" + std::string(xpath) + "': " + error.what());
    }
    // select_nodes does not promise document order.
    selected.sort();
    XmlNodeList nodes;
    // Queries can also select attributes or text; those are dropped.
    for (const auto& found : selected)
        if (found.node().type() == pugi::node_element)
            nodes.push_back(XmlNode(tree_, found.node().internal_object(), {}));
    return nodes;
}

}  // namespace platform
