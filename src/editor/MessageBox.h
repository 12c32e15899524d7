#pragma once

#include <functional>

#include "engine/widgets/Text.h"
#include "framework/ui/Popup.h"

namespace hearthside {

/// The editor's and the test panel's small question: a message, and a yes button that runs what was asked
/// for. A message that asks nothing, such as why a save was refused, has only the yes button.
class MessageBox : public Popup {
public:
    using Callback = std::function<void()>;

    static void Describe(Schema& schema);

    /// `translation` is shown beneath the message when it says something else.
    void Init(Callback cb, std::string txt, std::string translation = {});

    /// Runs the callback, if there is one, and closes.
    void onYesEvent();
    /// Only closes.
    void onNoEvent();

    const std::string& GetMessage() const { return m_text->GetText(); }

private:
    Ref<Text> m_text;
    Ref<Text> m_translation;
    Ref<Node> m_noButton;
    Callback m_callback;
};

/// A message in the words it is given, with its translation from the language table under `key`, where
/// "{0}" stands for `detail`. Without a translation the detail is shown as it is.
struct EditorMessage {
    std::string text;
    std::string translation;

    EditorMessage(std::string_view given, std::string_view key, std::string_view detail = {});
};

/// Opens the message from its template under `parent`; a yes runs `cb`, when there is one.
Ref<MessageBox> ShowMessage(std::string_view path, const NodeRef& parent, const EditorMessage& message,
                            MessageBox::Callback cb = {});

}  // namespace hearthside
