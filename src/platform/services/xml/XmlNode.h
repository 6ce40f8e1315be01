#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/xml/XmlError.h"

namespace platform {

struct XmlTree;

// A signed 16-bit decimal integer: white space around it and a leading + or - are allowed;
// anything else, or a value outside -32768 ... 32767, gives nullopt.
std::optional<std::int16_t> parseInt16(std::string_view text);

// An element of an XmlDocument, or an empty node where a looked-up child was missing. A node
// keeps its document alive. Reading an empty node's attribute or inner text throws XmlError
// naming the element that was missing.
class XmlNode {
public:
    bool empty() const { return node_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    // "game"; "" for an empty node.
    std::string name() const;
    // Where the node is, for messages: "/games/game[2]/Link" (an index only among namesakes).
    std::string path() const;

    // The first child element named `name`, or an empty node.
    XmlNode child(std::string_view name) const;
    // Throws XmlError when the node is empty or has no such attribute.
    std::string attribute(std::string_view name) const;
    // The attribute as parseInt16 reads it; throws XmlError when it is missing or not one.
    std::int16_t int16Attribute(std::string_view name) const;
    // All text below the element, in document order, as written (not trimmed). Throws XmlError
    // when the node is empty.
    std::string innerText() const;

private:
    friend class XmlDocument;

    XmlNode(std::shared_ptr<const XmlTree> tree, void* node, std::string missingPath);

    std::shared_ptr<const XmlTree> tree_;
    // The parser's node, kept opaque so its headers stay out of game code.
    void* node_ = nullptr;
    std::string missingPath_;
};

using XmlNodeList = std::vector<XmlNode>;

}  // namespace platform
