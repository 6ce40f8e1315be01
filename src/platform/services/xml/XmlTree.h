#pragma once

#include <pugixml.hpp>

namespace platform {

// The parsed document that XmlDocument and its nodes share. Internal to the xml folder.
struct XmlTree {
    pugi::xml_document document;
};

}  // namespace platform
