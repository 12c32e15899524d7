#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"

namespace hearthside {

/// The base of a screen that opens over another: its child "bg" pops in when it starts, at the size
/// that a wide screen has room for, and it closes by destroying itself. It serves as it is for a
/// notice that only has to close.
class Popup : public Component {
public:
    /// Has the handler "OnCloseClick".
    static void Describe(Schema& schema);

    /// Plays "button3" and closes.
    virtual void OnCloseClick();

protected:
    void OnStart() override;

    /// The node at a path below the popup.
    Ref<Node> Find(std::string_view path) const { return GetNode().Find(path); }
    /// Pops the node at that path in to scale 1.
    void PopIn(std::string_view path, double delay) const;

    /// Opens a template under the popup's parent, so that it outlives the popup.
    Ref<Node> OpenBeside(std::string_view path) const { return Instantiate(path, GetNode().Parent()); }
    template <class T>
    Ref<T> OpenBeside(std::string_view path) const {
        return Instantiate<T>(path, GetNode().Parent());
    }

    void Close() { GetNode().Destroy(); }
    /// For a popup of the queue: closes, and raises `ON_NEXT_UI` so that the next one shows.
    void CloseAndShowNext();
};

}  // namespace hearthside
