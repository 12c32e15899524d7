#pragma once

// The codes that level files, the board and the editor's palettes share. The values are the stored ones.

namespace hearthside {

enum class Difficulty { Normal = 0, Hard = 1, SuperHard = 2 };

/// Every value but `Playable` is a hole, and gravity tells the three apart.
enum class BoardValue {
    Playable = 0,
    /// Falling pieces pass through it.
    CanFill = -1,
    /// The playable cell below it makes new pieces.
    CanCreate = -2,
    /// It cuts the supply, as a blocker does.
    NotFillCreate = -3,
};

/// What a level asks the player to collect. Its icon is "m3game/target/" followed by the value.
enum class Goal {
    /// Shown during the win bonus; no level asks for it.
    Coins = 0,
    Colour1 = 1,
    Colour2 = 2,
    Colour3 = 3,
    Colour4 = 4,
    Colour5 = 5,
    Colour6 = 6,
    Bottle = 7,
    Wood = 8,
    Sand = 9,
    Grass = 10,
    Ball = 11,
    Soup = 12,
    Duck = 13,
    Cake = 14,
    Jelly = 15,
    BreadMachine = 16,
    Lamp = 17,
    Bubble = 18,
    GrassStone = 19,
    /// Oil and jam.
    Oil = 20,
    Cloth = 21,
    Jewelry = 22,
    Flowerpot = 23,
    ButtonChain = 24,
};

enum class PieceKind {
    /// A coloured piece, a special or a bottle, as its type says.
    Plain = 0,
    Ball = 1,
    Jelly = 2,
    Soup = 3,
    GrassBag = 4,
    TimeBomb = 5,
    Duck = 6,
    Stone = 7,
    JamJar = 8,
    /// A level file places it among the obstacles. In `objBoxes`, it and every unlisted kind is a random
    /// piece.
    GiftBox = 10,
};

/// What a piece matches as.
enum class PieceType {
    /// A special.
    None = -1,
    Colour1 = 1,
    Colour2 = 2,
    Colour3 = 3,
    Colour4 = 4,
    Colour5 = 5,
    Colour6 = 6,
    /// Balls match each other like a seventh colour.
    Ball = 7,
    /// A bottle; also the type of every other kind of piece that has no colour.
    Bottle = 8,
};

enum class StoneType { Stone = 1, GrassStone = 2 };

enum class SpecialType {
    No_Clear = 0,
    Row_Clear = 1,
    Col_Clear = 2,
    Area_Clear = 3,
    Color_Clear = 4,
    Fly_Clear = 5,
};

enum class ObstacleKind {
    /// Its type is a `PlainObstacleType`. In a level file, every unlisted kind is a plain obstacle too.
    Plain = 0,
    /// Two cells by two, placed by the upper left one. Its type is a `BigObstacleType`.
    Big = 1,
    BreadMachine = 2,
    ToyBox = 3,
    /// Becomes a piece, not an obstacle.
    GiftBox = 4,
    IceMachine = 5,
    Jewelry = 6,
    ColourCarton = 7,
    Flowerpot = 8,
    /// In a level file its type is its hits, and its level a `ChainLink`.
    ButtonChain = 9,
};

enum class PlainObstacleType { Wood = 1, Lamp = 2 };

/// Any other type places nothing.
enum class BigObstacleType { Cake = 1, ClothSet = 2, BubbleMachine = 3 };

/// The neighbours that a button chain is joined to. Any other value is no link.
enum class ChainLink { None = 1, Right = 2, Up = 3, RightAndUp = 4 };

/// The type of an `objFloor` entry. Any other is oil too.
enum class FloorType { Sand = 1, Oil = 2 };

/// The kind of an `objRubber` entry. Any other is rubber too.
enum class RubberKind { Rubber = 0, Bubble = 1 };

/// The kind of an `objIce` entry. Any other does nothing.
enum class IceKind { Ice = 0, EmptyCell = 1, Bubble = 2 };

/// The type of an `objTp` entry, whose level is the number of the pair. Any other does nothing.
enum class TeleportType { Entrance = 0, Exit = 1, DuckExit = 2 };

constexpr bool IsHole(BoardValue value) {
    return value < BoardValue::Playable;
}

constexpr bool IsColour(PieceType type) {
    return type >= PieceType::Colour1 && type <= PieceType::Colour6;
}

/// The goal that counts the pieces of one of the six colours.
constexpr Goal GoalOfColour(PieceType colour) {
    return static_cast<Goal>(colour);
}

}  // namespace hearthside
