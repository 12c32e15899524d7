#pragma once

#include "engine/widgets/Graphic.h"

namespace hearthside {

/// A picture stretched over its node, nine-sliced if it has borders; without one, a plain rectangle.
/// A node that its template gives no size takes the picture's own.
class Image : public Graphic {
public:
    enum class Side { Left, Right, Bottom, Top };

    static void Describe(Schema& schema);
    Image() { blocks = true; }

    Sprite sprite;
    /// The share that is shown, from `fillFrom`.
    float fill = 1;
    Side fillFrom = Side::Left;
    /// Keeps the picture's shape, as large as fits.
    bool fit = false;
    /// Keeps the picture's shape, as small as covers the node; the rest is cut off.
    bool cover = false;
    Blend blend = Blend::Normal;
    /// Touches pass through the pixels whose alpha is below this.
    float hitAlpha = 0;
    /// The active children of this node are holes in the image, and in what it blocks if `holesPassTouches`.
    Ref<Node> holes;
    bool holesPassTouches = false;

    /// Shows the picture at a resource path; a missing one changes nothing.
    void SetSprite(std::string_view path);
    /// Shows a picture at its own size.
    void SetSpriteAtOwnSize(std::string_view path);
    void SetSpriteAtOwnSize(Sprite picture);
    void SetNativeSize();

    void Draw(const DrawState& state, DrawList& list) override;
    bool Hits(Vec2 point) const override;

protected:
    void OnBound() override;

private:
    /// The rectangle that the whole picture covers, on a node of that area.
    Rect PictureArea(const Rect& area) const;
    Rect FilledArea(Rect area) const;
    std::vector<Rect> HoleAreas() const;
    void DrawWithin(const Rect& area, const Rect& visible, const DrawState& state, DrawList& list) const;
};

}  // namespace hearthside
