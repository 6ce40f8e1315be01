/*
 * Reads elements through an opaque pointer that nodeOf turns back into a pugixml node. Looking up
 * a missing child does not throw but gives an empty node that remembers the path it would have
 * had, so a chain of child calls can run to its end. Reading an attribute or text from that node
 * then throws and names the path. Each child shares the tree pointer, which keeps the parsed
 * memory alive.
 */
#include "platform/services/xml/XmlNode.h"

#include <charconv>
#include <limits>

#include "platform/services/xml/XmlTree.h"

namespace platform {

namespace {

constexpr std::string_view Blanks = " \t\r\n\v\f";

pugi::xml_node nodeOf(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

// 1-based place among same-named siblings; 0 when the element has no namesake.
int namesakeIndex(pugi::xml_node node) {
    // Among siblings a, b, a the second a has one namesake before it and gets 2, while b has none
    // and gets 0.
    int before = 0, after = 0;
    for (auto sibling = node.previous_sibling(node.name()); sibling; sibling = sibling.previous_sibling(node.name()))
        ++before;
    for (auto sibling = node.next_sibling(node.name()); sibling; sibling = sibling.next_sibling(node.name())) ++after;
    return before + after == 0 ? 0 : before + 1;
}

// In document order, walked without recursion: a feed may nest elements without limit.
void appendText(pugi::xml_node root, std::string& text) {
    for (auto node = root.first_child(); node;) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        // Back at the root, the whole subtree is done; going on would take in text from the root's
        // own siblings.
        if (node == root) return;
        node = node.next_sibling();
    }
}

// A value in a message, cut between characters: a feed may hold megabytes of it.
std::string shortened(const std::string& text) {
    if (text.size() <= 40) return text;
    // 37 bytes and three dots make 40. A UTF-8 continuation byte has 10 as its top bits, so the
    // cut moves back to the start of the character it would split.
    std::size_t end = 37;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

}  // namespace

std::optional<std::int16_t> parseInt16(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign; only digits may follow the one allowed.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Wider than the result, so that 40000 is read and then refused by the range check, and
    // "-32768" passes although 32768 alone would not. Longer digit runs that overflow even this
    // come back as an error.
    long long magnitude = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    // A stop before the end means trailing characters, as in "12a" or "1 2".
    if (error != std::errc() || stop != end) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

XmlNode::XmlNode(std::shared_ptr<const XmlTree> tree, void* node, std::string missingPath)
    : tree_(std::move(tree)), node_(node), missingPath_(std::move(missingPath)) {}

std::string XmlNode::name() const { return empty() ? std::string() : nodeOf(node_).name(); }

std::string XmlNode::path() const {
    if (empty()) return missingPath_;
    std::string path;
    // Climbs to the document node, which is not an element, and puts each name in front.
    for (auto node = nodeOf(node_); node.type() == pugi::node_element; node = node.parent()) {
        const int index = namesakeIndex(node);
        path = "/" + std::string(node.name()) + (index ? "[" + std::to_string(index) + "]" : "") + path;
    }
    return path;
}

XmlNode XmlNode::child(std::string_view name) const {
    // pugixml needs a terminated string, which a string_view does not promise.
    const std::string wanted(name);
    const auto found = empty() ? pugi::xml_node() : nodeOf(node_).child(wanted.c_str());
    // On an empty node path() returns the missing path, so further lookups extend it: /games/Link,
    // then /games/Link/x.
    return XmlNode(tree_, found.internal_object(), found ? std::string() : path() + "/" + wanted);
}

std::string XmlNode::attribute(std::string_view name) const {
    const std::string wanted(name);
    if (empty()) throw XmlError("no element " + path() + ": cannot read its attribute '" + wanted + "'");
    const auto found = nodeOf(node_).attribute(wanted.c_str());
    if (!found) throw XmlError("element " + path() + " has no attribute '" + wanted + "'");
    return found.value();
}

std::int16_t XmlNode::int16Attribute(std::string_view name) const {
    // Throws by itself when the element or attribute is missing, so the error below is only about
    // the value.
    const std::string text = attribute(name);
    if (auto value = parseInt16(text)) return *value;
    throw XmlError("attribute '" + std::string(name) + "' of element " + path() + " is '" + shortened(text) +
                   "', not a 16-bit integer (-32768 to 32767)");
}

std::string XmlNode::innerText() const {
    if (empty()) throw XmlError("no element " + path() + ": cannot read its inner text");
    std::string text;
    appendText(nodeOf(node_), text);
    return text;
}

}  // namespace platform
