/*
 * Parses small XML texts, walks them through path queries and child lookups, and checks the text,
 * attributes and error messages that come back. Failures are expected as XmlError, and the helper
 * xmlError turns the thrown message into a string for comparison. Several tests share one feed,
 * whose odd spacing, signs and mixed content are what the expectations depend on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/services/xml/XmlDocument.h"

using namespace platform;

namespace {

// The padded " 2 " and the signed "+2" must both read as the number 2, and the second promoText
// mixes plain text, a child element, CDATA and an entity.
const char* const Feed = R"(<?xml version="1.0"?>
<games>
  <count id=" 2 "/>
  <game id="1"><promoText>First</promoText><Link>http://a</Link></game>
  <game id="+2">
    <promoText>  Big <b>bold</b> <![CDATA[<deal>]]> &amp; more  </promoText>
  </game>
</games>)";

// The message of the XmlError `action` throws; fails the test when it throws none.
template <class Action>
std::string xmlError(Action action) {
    try {
        action();
    } catch (const XmlError& error) {
        return error.what();
    }
    // ADD_FAILURE does not leave the function, so an empty string is still returned and the
    // caller's own check runs as well.
    ADD_FAILURE() << "no XmlError";
    return {};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Xml, PathQueriesSelectElementsInDocumentOrder) {
    const auto document = XmlDocument::parse(Feed);
    const auto games = document.selectNodes("games/game");
    // An ASSERT, because the lines below index the result and must not run on a shorter one.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].attribute("id"), "1");
    EXPECT_EQ(games[1].int16Attribute("id"), 2);
    EXPECT_EQ(document.selectNodes("games/count")[0].int16Attribute("id"), 2);
    EXPECT_TRUE(document.selectNodes("games/nothing").empty());
    EXPECT_TRUE(contains(xmlError([&] { document.selectNodes("games/["); }), "games/["));
}

TEST(Xml, InnerTextIsAllDescendantTextUntrimmed) {
    const auto games = XmlDocument::parse(Feed).selectNodes("games/game");
    EXPECT_EQ(games[1].child("promoText").innerText(), "  Big bold <deal> & more  ");
    // White space between elements is text too.
    EXPECT_EQ(XmlDocument::parse("<a> <b>x</b>\n<c/> </a>").selectNodes("a")[0].innerText(), " x\n ");
}

TEST(Xml, NodesKeepTheirDocumentAlive) {
    // The parsed document is a temporary that is gone after this statement, so the nodes
    // themselves have to keep its data.
    const auto games = XmlDocument::parse(Feed).selectNodes("games/game");
    EXPECT_EQ(games[0].child("Link").innerText(), "http://a");
}

TEST(Xml, UsingWhatIsMissingThrowsAndSaysWhat) {
    const auto games = XmlDocument::parse(Feed).selectNodes("games/game");
    // A missing child is an empty node, not an error. It remembers its path, so a later read can
    // say what was absent, even through a further child call.
    const auto link = games[1].child("Link");
    EXPECT_TRUE(link.empty());
    EXPECT_EQ(xmlError([&] { link.innerText(); }), "no element /games/game[2]/Link: cannot read its inner text");
    EXPECT_EQ(xmlError([&] { link.child("x").attribute("id"); }),
              "no element /games/game[2]/Link/x: cannot read its attribute 'id'");
    EXPECT_EQ(xmlError([&] { games[0].attribute("name"); }), "element /games/game[1] has no attribute 'name'");
    // There is a single count element, so the expected path carries no position, unlike game[2]
    // above; positions start at one.
    const auto bad = XmlDocument::parse(R"(<games><count id="4x"/></games>)").selectNodes("games/count");
    EXPECT_EQ(xmlError([&] { bad[0].int16Attribute("id"); }),
              "attribute 'id' of element /games/count is '4x', not a 16-bit integer (-32768 to 32767)");
}

TEST(Xml, HostileFeedsGiveShortErrorsAndNoDeepRecursion) {
    // About a million digits: the message may quote the beginning of the value but has to stay
    // under 200 characters.
    const std::string longId(1 << 20, '7');
    const auto counts = XmlDocument::parse("<games><count id=\"" + longId + "\"/></games>").selectNodes("games/count");
    const std::string message = xmlError([&] { counts[0].int16Attribute("id"); });
    EXPECT_TRUE(contains(message, "is '7777777777")) << message;
    EXPECT_LT(message.size(), 200u);

    // Deep enough to overflow the stack of a recursive walk.
    constexpr int Depth = 200'000;
    std::string deep = "<games><game><promoText>a";
    for (int level = 0; level < Depth; ++level) deep += "<b>";
    deep += "z";
    for (int level = 0; level < Depth; ++level) deep += "</b>";
    deep += "<![CDATA[!]]></promoText></game></games>";
    const auto games = XmlDocument::parse(deep).selectNodes("games/game");
    // The a stands before the nested elements, the z inside the innermost one and the ! after them
    // all, so the walk must go down and come back up in order.
    EXPECT_EQ(games[0].child("promoText").innerText(), "az!");
}

TEST(Xml, MalformedDocumentsSayWhereAndWhy) {
    const std::string message = xmlError([] { XmlDocument::parse("<games>\n  <game id=\"1\">\n</games>"); });
    EXPECT_TRUE(contains(message, "malformed XML at line 3")) << message;
    EXPECT_TRUE(contains(message, "mismatch")) << message;
    EXPECT_TRUE(contains(xmlError([] { XmlDocument::parse(""); }), "No document element")) << "empty body";
}

TEST(Xml, ParseInt16) {
    // An empty optional means rejected, which keeps "" and " " distinct from a real 0. The cases
    // sit on both sides of the 16-bit limits, and the twenty digit one exceeds 64 bits too.
    const struct {
        const char* text;
        std::optional<std::int16_t> value;
    } cases[] = {
        {" 42 ", 42},     {"+7", 7},          {"-32768", -32768}, {"32767", 32767}, {"\t-0\n", 0},
        {"32768", {}},    {"-32769", {}},     {"4x", {}},         {"", {}},         {" ", {}},
        {"+-5", {}},      {"--5", {}},        {"4 2", {}},        {"0x10", {}},     {"99999999999999999999", {}},
    };
    for (const auto& example : cases) EXPECT_EQ(parseInt16(example.text), example.value) << '"' << example.text << '"';
}

}  // namespace
