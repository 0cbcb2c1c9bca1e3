/*
 * Copies a parsed XML text into a tree of plain values and answers lookups on it by scanning in
 * document order. Parse lets pugixml read the whole text, XmlBuilder then copies from the document
 * element downward, and the parser's own tree is dropped on return. A document ends with either a
 * root or an error, not both.
 */
#include "engine/xml/xml.hpp"

#include <pugixml.hpp>

#include "engine/core/log.hpp"

namespace engine {

const std::string* XmlElement::Attribute(std::string_view name) const {
    for (const auto& a : attributes_)
        if (a.name == name) return &a.value;
    return nullptr;
}

std::string XmlElement::AttributeOr(std::string_view name, std::string_view fallback) const {
    const std::string* v = Attribute(name);
    return v ? *v : std::string(fallback);
}

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const auto& c : children_)
        if (c.name_ == name) return &c;
    return nullptr;
}

// The pointers lead into this element's own child list, so they must not outlive it.
std::vector<const XmlElement*> XmlElement::Children(std::string_view name) const {
    std::vector<const XmlElement*> out;
    for (const auto& c : children_)
        if (c.name_ == name) out.push_back(&c);
    return out;
}

// The walk lives here so that pugixml stays out of the header.
struct XmlBuilder {
    static bool Fill(const pugi::xml_node& from, XmlElement& to, int depth) {
        // The root counts as depth 1: level 256 still passes, and one element at level 257 fails
        // the whole copy.
        if (depth > XmlDocument::kMaxDepth) return false;
        to.name_ = from.name();
        for (const pugi::xml_attribute& a : from.attributes())
            to.attributes_.push_back({a.name(), a.value()});
        for (const pugi::xml_node& c : from.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                to.text_ += c.value();
            } else if (c.type() == pugi::node_element) {
                to.children_.emplace_back();
                // The reference from back() holds during the recursion, since the call grows the
                // child's lists and not this one.
                if (!Fill(c, to.children_.back(), depth + 1)) return false;
            }
        }
        return true;
    }
};

XmlDocument XmlDocument::Parse(std::string_view text, std::string_view source) {
    XmlDocument doc;
    pugi::xml_document parsed;
    pugi::xml_parse_result r =
        parsed.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    std::string reason;
    size_t offset = 0;
    if (!r) {
        reason = r.description();
        offset = static_cast<size_t>(r.offset);
    } else if (!XmlBuilder::Fill(parsed.document_element(), doc.root_, 1)) {
        reason = "elements nested too deeply";
        // The refused copy is already partly filled, so it is replaced by an empty element.
        doc.root_ = XmlElement{};
    } else {
        doc.hasRoot_ = true;
        return doc;
    }
    doc.error_ = reason;
    doc.errorOffset_ = offset;
    std::string where = source.empty() ? std::string("XML text") : "XML file " + std::string(source);
    Log::Warning(where + " is malformed: " + reason + " at byte " + std::to_string(offset));
    return doc;
}

}  // namespace engine
