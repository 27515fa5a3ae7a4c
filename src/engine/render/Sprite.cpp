#include "engine/render/Sprite.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "engine/render/Texture.h"

namespace {

/// A page of sprites, kept packed as the content build made it, with its alpha premultiplied. Its details are its
/// width and height.
class Atlas : public Texture {
public:
    static constexpr std::string_view k_Kind = "atlas";
    static Asset<Atlas> Load(const AssetEntry& entry) { return std::make_shared<Atlas>(entry); }

    explicit Atlas(const AssetEntry& entry)
        : m_Pack(entry.pack->shared_from_this()), m_Path(entry.path), m_Name(entry.name), m_Size(SizeOf(entry)) {}

    Bitmap ReadPixels() const override {
        Bitmap whole{m_Size.x, 0, {}};
        ReadStrips(m_Size.y, [&whole](const Bitmap& strip) {
            whole.pixels.insert(whole.pixels.end(), strip.pixels.begin(), strip.pixels.end());
            whole.height += strip.height;
        });
        return whole;
    }
    std::optional<glm::ivec2> knownSize() const override {
        return m_Size.x > 0 && m_Size.y > 0 ? std::optional(m_Size) : std::nullopt;
    }
    void ReadStrips(int rows, const std::function<void(const Bitmap& strip)>& take) const override {
        Bitmap::Unpack(m_Pack->Read(m_Path), m_Size, rows, take);
    }

    /// Worked out when the page is first drawn, since a game without a window draws none.
    float density() const override {
        std::call_once(m_DensityKnown, [this] { m_Density = LeastDensity(); });
        return m_Density;
    }

private:
    /// Of the sprites that the pack cuts from this atlas.
    float LeastDensity() const;
    /// A damaged entry gives no size, which unpacking then refuses.
    static glm::ivec2 SizeOf(const AssetEntry& entry);

    std::shared_ptr<const AssetPack> m_Pack;
    std::string m_Path;
    std::string m_Name;
    glm::ivec2 m_Size;
    mutable std::once_flag m_DensityKnown;
    mutable float m_Density = 0;
};

/// The words of a sprite's details. All lengths are atlas pixels, and points are measured from the top-left.
enum Detail { AtlasName, X, Y, Width, Height, PivotX, PivotY, Density, Left, Top, Right, Bottom, Opaque };

float Atlas::LeastDensity() const {
    float least = 0;
    for (const AssetEntry* sprite : m_Pack->Entries("sprite")) {
        // Most sprites lie on other atlases, which their first word tells without splitting the rest.
        if (!std::string_view(sprite->details).starts_with(m_Name)) continue;
        const std::vector<std::string_view> words = SplitWords(sprite->details);
        if (words.empty() || words[AtlasName] != m_Name) continue;
        // A damaged entry keeps the page whole; loading the sprite itself says what is wrong with it.
        float density = 0;
        try {
            density = words.size() > Density ? Parse<float>(words[Density]) : 0;
        } catch (const std::invalid_argument&) {
        }
        if (!(density > 0)) return 0;
        least = least == 0 ? density : std::min(least, density);
    }
    return least;
}

glm::ivec2 Atlas::SizeOf(const AssetEntry& entry) {
    const std::vector<std::string_view> words = SplitWords(entry.details);
    try {
        return words.size() == 2 ? glm::ivec2(Parse<int>(words[0]), Parse<int>(words[1])) : glm::ivec2(0);
    } catch (const std::invalid_argument&) {
        return glm::ivec2(0);
    }
}

}  // namespace

Asset<Sprite> Sprite::Load(const AssetEntry& entry) {
    const std::vector<std::string_view> words = SplitWords(entry.details);
    const auto number = [&](Detail detail) { return Parse<float>(words[detail]); };
    const Asset<Atlas> atlas = words.size() > Bottom ? entry.pack->Find<Atlas>(words[AtlasName]) : nullptr;
    if (!atlas || !(number(Density) > 0)) {
        throw std::runtime_error(fmt::format("the sprite \"{}\" has a damaged index entry", entry.name));
    }

    const float density = number(Density);
    const auto length = [&](Detail detail) { return number(detail) / density; };
    return std::make_shared<Sprite>(Sprite{.name = entry.name,
                                           .size = {length(Width), length(Height)},
                                           .pivot = {length(PivotX), length(Height) - length(PivotY)},
                                           .border = {length(Left), length(Top), length(Right), length(Bottom)},
                                           .opaque = words.size() > Opaque && number(Opaque) != 0,
                                           .atlas = atlas,
                                           .atlasOrigin = {number(X), number(Y)},
                                           .density = density});
}
