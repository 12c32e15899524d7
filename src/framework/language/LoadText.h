#pragma once

#include "engine/scene/Fields.h"

namespace hearthside {

/// A key of the language table, as a field of a template; the content check makes sure that it exists.
struct TextKey {
    static constexpr std::string_view kMentionKind = "text";

    std::string key;
};

void Parse(std::string_view text, Binder& binder, TextKey& value);

/// Keeps the label on its node in the player's language. It fills the label as soon as it is bound,
/// so a screen that then writes its own text there keeps it.
class LoadText : public Component {
public:
    static void Describe(Schema& schema);

    /// Makes the label follow another key.
    void SetKey(std::string key);

protected:
    void OnBound() override;

private:
    void ChangeLanguage();

    TextKey m_key;
};

}  // namespace hearthside
