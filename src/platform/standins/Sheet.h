#pragma once

#include "engine/scene/Schema.h"

namespace hearthside {

/// A screen of a stand-in, which asks one question. It lies over the whole game, takes all input and holds
/// the game's time, so whoever asked is still there for the answer.
class Sheet : public Component {
public:
    static void Describe(Schema& schema);
    /// `decided` runs once, and the sheet stays until it is closed.
    static Sheet& Open(std::string_view path, std::function<void(Sheet&, bool isAccepted)> decided);

    void SetText(std::string_view label, std::string text) const;
    void Accept() { Decide(true); }
    void Dismiss() { Decide(false); }
    void Close() { GetNode().Destroy(); }

protected:
    void OnCreate() override;

private:
    void Decide(bool isAccepted);

    std::function<void(Sheet&, bool)> m_decided;
};

}  // namespace hearthside
