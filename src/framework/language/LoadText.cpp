/*
 * Fills a label from its key when bound, when the key changes and when the language does.
 */
#include "framework/language/LoadText.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Text.h"
#include "framework/core/EventMgr.h"
#include "framework/language/LanguageMgr.h"

namespace hearthside {
namespace {

const Registration<LoadText> kRegistration("LoadText");

}  // namespace

void Parse(std::string_view text, Binder& binder, TextKey& value) {
    binder.Mention(TextKey::kMentionKind, text);
    value.key = text;
}

void LoadText::Describe(Schema& schema) {
    schema.KeyField("key", &LoadText::m_key);
}

void LoadText::OnBound() {
    // The first lookup may load the table and raise the event. Listening afterwards spares this
    // label a second update.
    ChangeLanguage();
    Listen(EventType::ON_CHANGE_LANGUAGE, this, &LoadText::ChangeLanguage);
}

void LoadText::SetKey(std::string key) {
    m_key.key = std::move(key);
    ChangeLanguage();
}

void LoadText::ChangeLanguage() {
    Text& label = *GetNode().Get<Text>();
    // A key without a text leaves the label's present text in place.
    label.SetText(TextOr(m_key.key, label.GetText()));
}

}  // namespace hearthside
