/*
 * Draws a picture as quads and decides which touches it takes. `Draw` cuts the node's area down to
 * its filled part, subtracts the holes and hands each remaining rectangle to `DrawWithin`, which
 * lays out the whole picture and emits only what falls inside that rectangle. The picture's layout
 * comes from the full area, so filling and holes uncover or hide parts of it without stretching
 * it. `Hits` uses the same layout and the same holes, so touches agree with what is drawn there.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Image> kRegistration("image");

/// Replaces each of `rects` by the up to four that remain of it around `hole`.
void Subtract(std::vector<Rect>& rects, const Rect& hole) {
    std::vector<Rect> rest;
    for (const Rect& rect : rects) {
        const Rect cut = rect.Intersection(hole);
        if (cut.IsEmpty()) {
            rest.push_back(rect);
            continue;
        }
        // The bands below and above the hole take the full width, and the pieces to its left and
        // right only its height. None overlap, so a translucent image isn't drawn twice anywhere.
        // A hole at an edge leaves empty pieces, which are erased at the end.
        rest.push_back({rect.min, {rect.max.x, cut.min.y}});
        rest.push_back({{rect.min.x, cut.max.y}, rect.max});
        rest.push_back({{rect.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
        rest.push_back({{cut.max.x, cut.min.y}, {rect.max.x, cut.max.y}});
    }
    std::erase_if(rest, std::mem_fn(&Rect::IsEmpty));
    rects = std::move(rest);
}

/// The four lines along each axis that divide a sliced picture: on the node, and as fractions of the picture.
struct Slices {
    std::array<Vec2, 4> lines;
    std::array<Vec2, 4> fractions;
};

Slices Slice(const Picture& picture, const Rect& area) {
    const Vec2 low{picture.slice.left, picture.slice.bottom};
    const Vec2 high{picture.slice.right, picture.slice.top};
    // Where the borders don't fit, they all shrink alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3F);
    // Borders of 20 and 20 on a node 30 wide give 0.75, so each is drawn 15 wide and nothing is
    // left between them. The fractions don't shrink, since the same part of the picture is shown,
    // only smaller.
    const float shrink = std::min({1.0F, room.x, room.y});
    return {{area.min, area.min + low * shrink, area.max - high * shrink, area.max},
            {Vec2{0}, low / picture.size, 1.0F - high / picture.size, Vec2{1}}};
}

}  // namespace

void Image::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("sprite", &Image::sprite);
    schema.Field("fill", &Image::fill);
    schema.Choice("fillFrom", &Image::fillFrom, {"left", "right", "bottom", "top"});
    schema.Field("fit", &Image::fit);
    schema.Field("cover", &Image::cover);
    schema.Choice("blend", &Image::blend, {"normal", "add"});
    schema.Field("hitAlpha", &Image::hitAlpha);
    schema.Field("holes", &Image::holes).isLink = false;
    schema.Field("holesPassTouches", &Image::holesPassTouches);
}

void Image::OnBound() {
    const Node& node = GetNode();
    if (node.sizeDelta == Vec2{0} && node.anchorMin == node.anchorMax)
        SetNativeSize();
}

// A path that yields no sprite leaves the old one in place.
void Image::SetSprite(std::string_view path) {
    if (Sprite found = LoadSprite(path))
        sprite = std::move(found);
}

void Image::SetSpriteAtOwnSize(std::string_view path) {
    SetSprite(path);
    SetNativeSize();
}

void Image::SetSpriteAtOwnSize(Sprite picture) {
    sprite = std::move(picture);
    SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite)
        GetNode().SetSize(sprite->size);
}

// A picture of 100 by 50 on a node of 200 by 200 has room 2 and 4: `fit` takes 2 and gives 200 by
// 100, `cover` takes 4 and gives 400 by 200, which reaches beyond the node. `fit` wins if both are
// set.
Rect Image::PictureArea(const Rect& area) const {
    if (!sprite || (!fit && !cover))
        return area;
    const Vec2 room = area.Size() / sprite->size;
    const Vec2 half = sprite->size * 0.5F * (fit ? std::min(room.x, room.y) : std::max(room.x, room.y));
    return {area.Centre() - half, area.Centre() + half};
}

// The side opposite `fillFrom` moves in: a fill of 0.25 from the left on a width of 200 takes 150
// off the right. Fills outside 0 to 1 are clamped.
Rect Image::FilledArea(Rect area) const {
    const Vec2 missing = area.Size() * (1 - std::clamp(fill, 0.0F, 1.0F));
    switch (fillFrom) {
    case Side::Left: area.max.x -= missing.x; break;
    case Side::Right: area.min.x += missing.x; break;
    case Side::Bottom: area.max.y -= missing.y; break;
    case Side::Top: area.min.y += missing.y; break;
    }
    return area;
}

// `holes` must be set. The areas are brought into this node's own space by way of the world, as
// the holes may lie elsewhere in the tree.
std::vector<Rect> Image::HoleAreas() const {
    std::vector<Rect> areas;
    const Transform fromWorld = GetNode().ToWorld().Inverse();
    for (const Ref<Node>& hole : holes->Children()) {
        if (hole->IsActive())
            areas.push_back(fromWorld * hole->ToWorld() * hole->Area());
    }
    return areas;
}

void Image::Draw(const DrawState& state, DrawList& list) {
    const Rect area = GetNode().Area();
    const Rect filled = FilledArea(area);
    // Nothing is queued for an image that is fully transparent or wholly outside the clip.
    if (colour.a <= 0 || (state.toWindow * filled).Intersection(state.clip).IsEmpty())
        return;
    if (!holes)
        return DrawWithin(area, filled, state, list);
    std::vector<Rect> visible{filled};
    // Each hole cuts what the earlier ones left, so holes may overlap.
    for (const Rect& hole : HoleAreas())
        Subtract(visible, hole);
    for (const Rect& rect : visible)
        DrawWithin(area, rect, state, list);
}

void Image::DrawWithin(const Rect& area, const Rect& visible, const DrawState& state, DrawList& list) const {
    const auto addQuad = [&](const Rect& whole, const Rect& fractions) {
        const Rect shown = whole.Intersection(visible);
        if (shown.IsEmpty())
            return;
        // The part of the quad that is left picks the same part of the picture. The quad has a
        // size here, since its intersection isn't empty.
        const Vec2 low = fractions.At((shown.min - whole.min) / whole.Size());
        const Vec2 high = fractions.At((shown.max - whole.min) / whole.Size());
        const Rect& region = sprite ? sprite->region : kUnitRect;
        // Node heights run upwards and the region's downwards, so the vertical fractions are
        // flipped: the lowest quarter, 0 to 0.25, reads 0.75 to 1 of the region.
        const Rect source{region.At({low.x, 1 - high.y}), region.At({high.x, 1 - low.y})};
        list.commands.push_back(
            {sprite, {}, state.toWindow, shown, source, colour * state.tint, blend, state.clip});
    };
    // A picture that keeps its shape is drawn in one piece even if it has borders.
    if (!sprite || fit || cover || sprite->slice == Borders{})
        return addQuad(PictureArea(area), kUnitRect);
    const auto [lines, fractions] = Slice(*sprite, PictureArea(area));
    // Neighbouring lines bound the nine cells; those that have shrunk to nothing or lie outside
    // the visible part are dropped by `addQuad`.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            addQuad({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                    {{fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y}});
        }
    }
}

// The tests run from cheap to costly, and the picture's alpha is looked up only when `hitAlpha`
// asks for it. The fill plays no part, so the unfilled share takes touches too.
bool Image::Hits(Vec2 point) const {
    if (!blocks)
        return false;
    const auto isInHole = [&](const Rect& hole) { return hole.Contains(point); };
    if (holes && holesPassTouches && std::ranges::any_of(HoleAreas(), isInHole))
        return false;
    if (hitAlpha <= 0 || !sprite)
        return true;
    const Rect area = PictureArea(GetNode().Area());
    const Vec2 fraction = (point - area.min) / area.Size();
    // The area is tested first, so the alpha is never asked for outside the picture, such as in
    // the margins that `fit` leaves.
    return area.Contains(point) && App().GetHost().graphics.AlphaAt(
                                       *sprite, sprite->region.At({fraction.x, 1 - fraction.y})) >= hitAlpha;
}

}  // namespace hearthside
