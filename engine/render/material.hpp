// Materials: how a drawer's triangles are coloured. Named parameters (colours, floats, textures with
// offset and scale) like a shader's; "_Color" tints, "_MainTex" is the picture. The colour adjustments
// "_Hue" (degrees), "_Brightness" (added), "_Saturation" and "_Contrast" (factors) are done on the CPU:
// on vertex colours when there is no picture, else on a cached adjusted copy of the picture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct ColorAdjust {
    float hue = 0, brightness = 0, saturation = 1, contrast = 1;
    bool neutral() const { return hue == 0 && brightness == 0 && saturation == 1 && contrast == 1; }
    Color Apply(Color c) const;  // alpha unchanged
    bool operator==(const ColorAdjust&) const = default;
};

enum class BlendMode { Alpha, Additive };

class Material {
  public:
    Material();
    explicit Material(std::string materialName);
    // A copy that can be changed without touching this one (a drawer's own instance).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    std::string shader;  // a label content may switch (drawing does not depend on it)
    BlendMode blend = BlendMode::Alpha;
    // Mesh drawers: each vertex colour carries a colour adjustment of the picture instead of a tint
    // (brightness 2r - 1, saturation 2g, contrast 2b), so one mesh can hold pieces of several looks.
    bool adjustFromVertexColor = false;

    bool HasProperty(const std::string& p) const;
    void SetColor(const std::string& p, Color c);
    Color GetColor(const std::string& p) const;  // white when unset
    void SetFloat(const std::string& p, float v);
    float GetFloat(const std::string& p, float fallback = 0) const;
    void SetTexture(const std::string& p, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(const std::string& p) const;
    void SetTextureOffset(const std::string& p, Vec2 o);
    Vec2 GetTextureOffset(const std::string& p) const;
    void SetTextureScale(const std::string& p, Vec2 s);
    Vec2 GetTextureScale(const std::string& p) const;

    // The parameters drawing reads, kept beside the named ones so that a frame looks up no names.
    Color color() const { return color_; }
    void SetColor(Color c) { SetColor("_Color", c); }
    const std::shared_ptr<Texture>& mainTexture() const { return main_.texture; }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vec2 mainTextureOffset() const { return main_.offset; }
    void SetMainTextureOffset(Vec2 o) { SetTextureOffset("_MainTex", o); }
    Vec2 mainTextureScale() const { return main_.scale; }
    void SetMainTextureScale(Vec2 s) { SetTextureScale("_MainTex", s); }

    const ColorAdjust& adjust() const { return adjust_; }
    // Changes whenever a named parameter does (a copy keeps it): equal stamps, equal parameters.
    uint64_t stamp() const { return stamp_; }
    // The picture with this material's colour adjustments applied (the picture itself when neutral).
    std::shared_ptr<Texture> AdjustedTexture(const std::shared_ptr<Texture>& t) const;
    // The picture with adjustment a. Copies are shared by every material asking for the same picture and
    // look (a few are kept), so many pieces of one picture cost one copy.
    static std::shared_ptr<Texture> AdjustedTexture(const std::shared_ptr<Texture>& t, ColorAdjust a);
    // The adjustment a vertex colour carries (see adjustFromVertexColor), and back.
    static ColorAdjust DecodeAdjust(Color c) { return {0, c.r * 2 - 1, c.g * 2, c.b * 2}; }
    static Color EncodeAdjust(float brightness, float saturation, float contrast) {
        return {(brightness + 1) * 0.5f, saturation * 0.5f, contrast * 0.5f, 1};
    }

    // A shared plain white material for drawers given none (in line: every drawer asks every frame).
    static const std::shared_ptr<Material>& Default() {
        static const std::shared_ptr<Material> m = std::make_shared<Material>("Default");
        return m;
    }

  private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vec2 offset{0, 0}, scale{1, 1};
    };
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TextureSlot> textures_;
    Color color_ = Color::White();
    TextureSlot main_;
    ColorAdjust adjust_;
    uint64_t stamp_;
};

}  // namespace engine
