/*
 * Checks the XML reader on one well-formed document and on a range of broken ones. A good parse
 * gives a tree walked from the root through children and attributes. A failed one gives no root,
 * but an error text, a byte offset and one log line naming the source.
 */
#include "engine/xml/xml.hpp"

#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"

using namespace engine;

TEST(Xml, ReadsElementsAttributesChildrenAndText) {
    auto doc = XmlDocument::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<Sounds version="2">
  <Animal name="Taxi" loop="true">
    <Anim name="Idle">beep &amp; <![CDATA[<honk>]]></Anim>
    <Anim name="Tap"/>
  </Animal>
  <Animal name="Jeep"/>
</Sounds>)");
    ASSERT_TRUE(doc.ok());
    const XmlElement* root = doc.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Sounds");
    EXPECT_EQ(root->AttributeOr("version", "1"), "2");
    EXPECT_EQ(root->AttributeOr("missing", "dflt"), "dflt");
    auto animals = root->Children("Animal");
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_EQ(*animals[1]->Attribute("name"), "Jeep");
    ASSERT_EQ(animals[0]->attributes().size(), 2u);
    EXPECT_EQ(animals[0]->attributes()[1].name, "loop");
    // Child returns the first match: of the two "Anim" elements it is "Idle", as its text shows.
    const XmlElement* idle = animals[0]->Child("Anim");
    ASSERT_NE(idle, nullptr);
    // The entity is decoded, the CDATA content is taken literally, and both join into one text.
    EXPECT_EQ(idle->text(), "beep & <honk>");
    EXPECT_EQ(animals[0]->children().size(), 2u);
    EXPECT_EQ(root->Child("Nothing"), nullptr);
    EXPECT_FALSE(idle->HasAttribute("loop"));
}

TEST(Xml, MalformedTextIsAnEmptyDocumentWithAnOffset) {
    Log::SetQuiet(true);
    EventLog::Get().SetCapture(true);
    struct Case {
        // A std::string, because one case holds a zero byte that would end a C string early.
        std::string text;
        // Counted from 0: in the first case 8 is where the mismatched closing name starts.
        size_t offset;
    } cases[] = {
        {"<a><b></a>", 8},
        {"", 0},
        {"<a x=1/>", 5},
        {"<a>unterminated", 14},
        {std::string("<a>\0</a>", 8), 3},
        {std::string(300, '<'), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        // Cleared per case so that the single expected line belongs to this parse.
        EventLog::Get().ClearCaptured();
        auto doc = XmlDocument::Parse(c.text, "Sounds/Sound.xml");
        EXPECT_FALSE(doc.ok());
        EXPECT_EQ(doc.root(), nullptr);
        EXPECT_FALSE(doc.error().empty());
        EXPECT_EQ(doc.errorOffset(), c.offset);
        ASSERT_EQ(EventLog::Get().Lines().size(), 1u);
        EXPECT_NE(EventLog::Get().Lines()[0].find("Sounds/Sound.xml"), std::string::npos);
    }
    // These elements are properly closed; 1000 levels of nesting alone must make the parse fail.
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "<a>";
    for (int i = 0; i < 1000; ++i) deep += "</a>";
    auto doc = XmlDocument::Parse(deep);
    EXPECT_FALSE(doc.ok());
    EventLog::Get().SetCapture(false);
    Log::SetQuiet(false);
}
