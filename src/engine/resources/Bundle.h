#pragma once

#include <map>

#include "engine/host/Host.h"
#include "engine/resources/Archive.h"
#include "engine/scene/Element.h"

namespace hearthside {

class Template;

/// Pictures, templates, sounds and texts by path, without extensions. Each is loaded once and kept
/// as long as the bundle; a picture that is still in use outlives it.
class Bundle {
public:
    /// `archives` are searched in order. A template's picture that the bundle lacks comes from `common`.
    Bundle(std::string name, std::vector<std::shared_ptr<const Archive>> archives, const Pieces& pieces,
           Bundle* common);

    /// These give null, and report a problem once, for what is missing.
    Sprite LoadSprite(std::string_view path);
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    std::optional<SoundFile> LoadSound(std::string_view path);

    /// These say nothing about what is missing.
    Sprite FindSprite(std::string_view path);
    /// A ".json" or ".txt" file, read afresh each time and without its byte-order mark.
    std::optional<std::string> FindText(std::string_view path) const;
    Result<std::vector<Element>> FindElements(std::string_view path) const;

    /// The pictures whose paths start with `prefix`.
    std::vector<Sprite> SpritesUnder(std::string_view prefix);
    /// The paths of the files with that extension, in `folder` and below it, or anywhere.
    std::vector<std::string> List(std::string_view extension, std::string_view folder = {}) const;

private:
    template <class T>
    using Cache = std::map<std::string, T, std::less<>>;

    std::optional<std::string> Read(const std::string& file) const;
    std::shared_ptr<const Template> Compile(std::string_view path);
    void ReadPictureIndex();

    std::string m_name;
    std::vector<std::shared_ptr<const Archive>> m_archives;
    const Pieces& m_pieces;
    Bundle* m_common;
    std::optional<Cache<Sprite>> m_sprites;
    Cache<std::shared_ptr<const Template>> m_templates;
    Cache<std::optional<SoundFile>> m_sounds;
};

/// A picture that isn't part of the content, such as a screen capture.
Sprite MakeSprite(std::string png, Vec2 size, const Rect& region = kUnitRect);

}  // namespace hearthside
