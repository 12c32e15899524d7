#pragma once

#include "engine/resources/Bundle.h"
#include "engine/scene/Node.h"

namespace hearthside {

/// The baked content: the common resources, the scenes, and the bundles that are opened on demand.
class Resources {
public:
    /// The files under `appData`/Resources take the place of those under `content`/Resources.
    Resources(std::filesystem::path content, const std::filesystem::path& appData);

    Bundle& Common() { return m_common; }
    Bundle& Scenes() { return m_scenes; }
    std::shared_ptr<const Template> Scene(std::string_view name) { return m_scenes.LoadTemplate(name); }
    /// By its path in the content, such as "/level0/scene1". Null, and logged, when it is missing or damaged.
    std::shared_ptr<Bundle> OpenBundle(std::string_view path);

private:
    std::filesystem::path m_content;
    Pieces m_pieces;
    Bundle m_common;
    Bundle m_scenes;
};

/// A picture of the common resources; null when it is missing.
Sprite LoadSprite(std::string_view path);

/// Makes a template of the common resources as the last child of `parent`; empty when it is missing.
Ref<Node> Instantiate(std::string_view path, const NodeRef& parent);

/// The same, giving the component on the instance's root.
template <class T>
Ref<T> Instantiate(std::string_view path, const NodeRef& parent) {
    const Ref<Node> root = Instantiate(path, parent);
    return root ? root->Get<T>() : nullptr;
}

}  // namespace hearthside
