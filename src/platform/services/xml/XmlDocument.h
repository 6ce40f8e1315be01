#pragma once

#include <memory>
#include <string_view>

#include "platform/services/xml/XmlNode.h"

namespace platform {

// A parsed XML document. White-space-only text is kept (it is part of an element's inner text);
// entities that XML does not define are kept as written.
class XmlDocument {
public:
    // Throws XmlError with the parser's description and the place of the fault.
    static XmlDocument parse(std::string_view text);

    // The elements an XPath query selects from the document ("games/game"), in document order.
    // Throws XmlError for a malformed query.
    XmlNodeList selectNodes(std::string_view xpath) const;

private:
    explicit XmlDocument(std::shared_ptr<const XmlTree> tree) : tree_(std::move(tree)) {}

    std::shared_ptr<const XmlTree> tree_;
};

}  // namespace platform
