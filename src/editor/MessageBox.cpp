/*
 * Shows the editor's messages in a popup, as a plain notice or as a question with a callback. The
 * message's words are worked out first, then the box is made from its template and given both. Yes
 * closes the box and runs the callback; No leaves it uncalled.
 */
#include "editor/MessageBox.h"

#include "framework/language/LanguageMgr.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

const Registration<MessageBox> kRegistration("MessageBox");

}  // namespace

void MessageBox::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("text", &MessageBox::m_text);
    schema.Field("translation", &MessageBox::m_translation);
    schema.Field("no", &MessageBox::m_noButton);
    schema.Handler("onYesEvent", &MessageBox::onYesEvent);
    schema.Handler("onNoEvent", &MessageBox::onNoEvent);
}

void MessageBox::Init(Callback cb, std::string txt, std::string translation) {
    m_callback = std::move(cb);
    // Compared before the moves below empty both strings; a second text that is blank or equal to
    // the first is hidden.
    m_translation->GetNode().SetActive(!translation.empty() && translation != txt);
    m_translation->SetText(std::move(translation));
    m_text->SetText(std::move(txt));
    // Without a callback there is nothing to decline.
    m_noButton->SetActive(m_callback != nullptr);
}

void MessageBox::onYesEvent() {
    PlaySound("button3");
    // The callback may open another message beside this one, so this one goes first.
    const Callback callback = std::move(m_callback);
    Close();
    if (callback)
        callback();
}

void MessageBox::onNoEvent() {
    OnCloseClick();
}

EditorMessage::EditorMessage(std::string_view given, std::string_view key, std::string_view detail)
    : text(given), translation(detail) {
    constexpr std::string_view kSlot = "{0}";
    if (std::optional<std::string> words = LanguageMgr::Instance().GetStringByKey(key)) {
        // The search resumes after the inserted detail, so a detail that contains the slot cannot
        // loop forever. "Level {0}" with "12" is replaced at 6 and searched again from 8.
        for (auto at = words->find(kSlot); at != std::string::npos;
             at = words->find(kSlot, at + detail.size()))
            words->replace(at, kSlot.size(), detail);
        translation = std::move(*words);
    }
}

Ref<MessageBox> ShowMessage(std::string_view path, const NodeRef& parent, const EditorMessage& message,
                            MessageBox::Callback cb) {
    const Ref<MessageBox> box = Instantiate<MessageBox>(path, parent);
    if (box)
        box->Init(std::move(cb), message.text, message.translation);
    // Null when no box was made, and the callback is then dropped without being run.
    return box;
}

}  // namespace hearthside
