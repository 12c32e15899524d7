#pragma once

namespace hearthside {

class GameControl;
struct BoardModel;

/// What the eight rule objects of a level share: the controller that owns them, whose board they read
/// and write and which owns the timed work they start. The controller outlives them.
class GameRule {
public:
    explicit GameRule(GameControl& control);
    GameRule(const GameRule&) = delete;
    GameRule& operator=(const GameRule&) = delete;
    virtual ~GameRule() = default;

protected:
    GameControl& gameControl;
    BoardModel& board;
};

}  // namespace hearthside
