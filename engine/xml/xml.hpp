// A read-only XML tree (parsed by pugixml, copied into plain values): elements with names,
// attributes in document order, child elements and their own text. Malformed input gives an empty
// document, an error text and the byte offset where parsing stopped; it never throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name, value;
};

class XmlElement {
  public:
    const std::string& name() const { return name_; }
    // The character data directly inside this element (text and CDATA, joined; children's not included).
    const std::string& text() const { return text_; }
    const std::vector<XmlAttribute>& attributes() const { return attributes_; }
    const std::vector<XmlElement>& children() const { return children_; }

    bool HasAttribute(std::string_view name) const { return Attribute(name) != nullptr; }
    // The first attribute of that name, or nullptr.
    const std::string* Attribute(std::string_view name) const;
    std::string AttributeOr(std::string_view name, std::string_view fallback) const;
    // The first child element of that name, or nullptr.
    const XmlElement* Child(std::string_view name) const;
    // Every child element of that name, in document order.
    std::vector<const XmlElement*> Children(std::string_view name) const;

  private:
    friend struct XmlBuilder;
    std::string name_, text_;
    std::vector<XmlAttribute> attributes_;
    std::vector<XmlElement> children_;
};

class XmlDocument {
  public:
    // Parses `text` (UTF-8, or UTF-16/32 with a byte-order mark). On failure logs a warning naming
    // `source` (when given), the reason and the byte offset, and returns an empty document.
    static XmlDocument Parse(std::string_view text, std::string_view source = "");

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    size_t errorOffset() const { return errorOffset_; }
    // The document element; nullptr for an empty (failed) document.
    const XmlElement* root() const { return hasRoot_ ? &root_ : nullptr; }

    // Nesting deeper than this is refused as malformed (keeps the copy from exhausting the stack).
    static constexpr int kMaxDepth = 256;

  private:
    XmlElement root_;
    bool hasRoot_ = false;
    std::string error_;
    size_t errorOffset_ = 0;
};

}  // namespace engine
