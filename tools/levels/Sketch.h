#pragma once

#include "levels/Drawing.h"
#include "levels/Feature.h"

namespace hearthside::levels {

/// A level in the making. It takes features by name, and writes them as the editor would have.
class Sketch {
public:
    /// The weight in the colour bag of a colour that is fully in play.
    static constexpr int kFullWeight = 20;

    /// An empty board with the holes and teleports of a drawing.
    explicit Sketch(const Drawing& outline);

    /// A big feature is placed by its upper left cell. Only cartons and time bombs take the colour.
    void Place(Feature feature, Cell cell, int hits = 1, PieceType colour = PieceType::Colour1);
    void PlacePiece(Cell cell, PieceType colour);
    void LeaveEmpty(Cell cell);
    void Supply(PieceType type, int weight = kFullWeight);

    /// Whether the cell will hold a random piece with nothing over it.
    bool IsPlain(Cell cell) const;
    const MapData& Map() const { return m_map; }

    /// The level. It adds what follows from the rest: the links of chains, and exits for ducks.
    MapData Finish(std::vector<Target> targets) const;

private:
    void LayTeleports(const Drawing& outline, char entranceSign, char exitSign);

    MapData m_map;
};

/// The upper left cells of the squares of two by two that the cells of this sign form.
std::vector<Cell> BlockAnchors(const Drawing& drawing, char sign);

}  // namespace hearthside::levels
