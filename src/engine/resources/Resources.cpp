/*
 * Sets up the bundles that the game draws on and opens further ones on request. The common bundle
 * looks in a writable overlay before the shipped content, and the others fall back to it for
 * pictures. The free functions at the end serve callers from the running application's common
 * bundle.
 */
#include "engine/resources/Resources.h"

#include "engine/Application.h"
#include "engine/scene/Template.h"

namespace hearthside {
namespace {

/// The overlay is made now, so that a file written into it later is found at once.
std::shared_ptr<const Archive> OpenOverlay(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // If the folder couldn't be made, this gives null and Bundle drops it, leaving just the
    // shipped content.
    return Archive::Open(folder);
}

}  // namespace

Resources::Resources(std::filesystem::path content, const std::filesystem::path& appData)
    : m_content(std::move(content)),
      m_pieces([this](const std::string& path) { return m_common.FindElements(path); }),
      m_common("Resources", {OpenOverlay(appData / "Resources"), Archive::Open(m_content / "Resources")},
               m_pieces, nullptr),
      m_scenes("scenes", {Archive::Open(m_content / "scenes")}, m_pieces, &m_common) {
    // This bundle is needed only while the piece files are read into m_pieces; a file that fails
    // is reported and skipped.
    const Bundle pieces("pieces", {Archive::Open(m_content / "pieces")}, m_pieces, nullptr);
    for (const std::string& path : pieces.List(".xml")) {
        if (const auto elements = pieces.FindElements(path))
            m_pieces.Define(*elements);
        else
            ReportProblem("{}", elements.Reason());
    }
}

std::shared_ptr<Bundle> Resources::OpenBundle(std::string_view path) {
    // Joining an absolute path would discard m_content, so "/scenes/a" is first cut to "scenes/a".
    const std::filesystem::path name = std::filesystem::path(path).relative_path();
    auto archive = Archive::Open(m_content / name);
    if (!archive) {
        LogError("the bundle {} is missing or damaged", path);
        return nullptr;
    }
    return std::make_shared<Bundle>(name, std::vector{std::move(archive)}, m_pieces, &m_common);
}

Sprite LoadSprite(std::string_view path) {
    return App().GetResources().Common().LoadSprite(path);
}

Ref<Node> Instantiate(std::string_view path, const NodeRef& parent) {
    const auto found = App().GetResources().Common().LoadTemplate(path);
    // The parent is dereferenced once a template is found, so it must not be null.
    return found ? found->Instantiate(*parent) : nullptr;
}

}  // namespace hearthside
