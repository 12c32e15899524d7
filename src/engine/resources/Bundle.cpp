/*
 * Finds content by path in an ordered list of archives and keeps what it has loaded. Pictures come
 * from an index that is read whole at the first lookup, while their bytes are left to reader
 * functions that fetch them on demand. Templates are parsed, expanded with the shared pieces and
 * compiled, and take their pictures through FindSprite, which falls back to the common bundle.
 * Templates and sounds are cached even when missing, so a failed search isn't repeated.
 */
#include "engine/resources/Bundle.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"

namespace hearthside {
namespace {

Sprite Numbered(Picture picture) {
    // Ids start at 1 and are shared by indexed pictures and those from MakeSprite, so no two
    // pictures made here have the same one.
    static std::uint64_t lastId = 0;
    picture.id = ++lastId;
    return std::make_shared<const Picture>(std::move(picture));
}

std::function<std::string()> ReaderOf(std::shared_ptr<const Archive> archive, std::string file) {
    // The function owns a share of the archive, which keeps it mounted for a sprite that outlives
    // its bundle. A file that can't be read gives an empty string.
    return
        [archive = std::move(archive), file = std::move(file)] { return archive->Read(file).value_or(""); };
}

/// The pictures' files at twice the pixels a unit are named so beside their own.
std::function<std::string()> DenseReaderOf(std::shared_ptr<const Archive> archive, const std::string& path) {
    return [archive = std::move(archive), dense = path + "@2x.png", plain = path + ".png"] {
        if (auto bytes = archive->Read(dense))
            return std::move(*bytes);
        return archive->Read(plain).value_or("");
    };
}

}  // namespace

Bundle::Bundle(std::string name, std::vector<std::shared_ptr<const Archive>> archives, const Pieces& pieces,
               Bundle* common)
    : m_name(std::move(name)), m_archives(std::move(archives)), m_pieces(pieces), m_common(common) {
    // Archive::Open gives null for a missing source; dropping those here lets the loops below use
    // each archive unchecked.
    std::erase(m_archives, nullptr);
}

std::optional<std::string> Bundle::Read(const std::string& file) const {
    for (const auto& archive : m_archives) {
        // An archive that has the file but can't read it is passed over like one that lacks it.
        if (auto bytes = archive->Read(file))
            return bytes;
    }
    return std::nullopt;
}

void Bundle::ReadPictureIndex() {
    // Filling the optional first marks the index as read, so a bundle without any index file
    // doesn't search again at each lookup.
    m_sprites.emplace();
    for (const auto& archive : m_archives) {
        // A line is a path, a tab, and then the size and the four borders.
        const std::string index = archive->Read("pictures.index").value_or("");
        for (const std::string_view line : Split(index, "\n")) {
            // Without a tab, find gives npos and the whole line becomes the path, with no numbers
            // after it.
            const std::string path(line.substr(0, line.find('\t')));
            std::array<float, 6> numbers{};
            const std::vector<std::string_view> words = Split(line.substr(path.size()), "\t ");
            // Numbers that are absent or can't be parsed stay 0, and words after the sixth are
            // ignored.
            for (std::size_t i = 0; i < std::min(words.size(), numbers.size()); ++i)
                numbers[i] = ParseNumber<float>(words[i]).value_or(0);
            const auto [width, height, left, top, right, bottom] = numbers;
            // try_emplace keeps the first entry, so an earlier archive's picture hides a later one
            // with the same path. The hidden one still uses up an id.
            m_sprites->try_emplace(path, Numbered({.path = path,
                                                   .size = {width, height},
                                                   .slice = {left, top, right, bottom},
                                                   .readFile = ReaderOf(archive, path + ".png"),
                                                   .readDenseFile = DenseReaderOf(archive, path)}));
        }
    }
}

Sprite Bundle::FindSprite(std::string_view path) {
    if (!m_sprites)
        ReadPictureIndex();
    if (const auto found = m_sprites->find(path); found != m_sprites->end())
        return found->second;
    return m_common ? m_common->FindSprite(path) : nullptr;
}

Sprite Bundle::LoadSprite(std::string_view path) {
    Sprite sprite = FindSprite(path);
    if (!sprite)
        ReportProblem("missing picture {}/{}", m_name, path);
    return sprite;
}

std::vector<Sprite> Bundle::SpritesUnder(std::string_view prefix) {
    if (!m_sprites)
        ReadPictureIndex();
    std::vector<Sprite> sprites;
    // The map is sorted, so paths with the same prefix are neighbours: for "ui/a" the walk takes
    // "ui/a1" and "ui/ab" and stops at "ui/b". The common bundle isn't searched.
    for (auto at = m_sprites->lower_bound(prefix); at != m_sprites->end() && at->first.starts_with(prefix);
         ++at)
        sprites.push_back(at->second);
    return sprites;
}

Result<std::vector<Element>> Bundle::FindElements(std::string_view path) const {
    const std::string file = fmt::format("{}.xml", path);
    const auto xml = Read(file);
    if (!xml)
        return Failure{fmt::format("missing template {}/{}", m_name, path)};
    return ParseElements(*xml, fmt::format("{}/{}", m_name, file));
}

std::shared_ptr<const Template> Bundle::Compile(std::string_view path) {
    const Result<std::vector<Element>> file = FindElements(path);
    const Result<Element> root = file ? m_pieces.Expand(*file) : Failure{file.Reason()};
    if (!root) {
        ReportProblem("{}", root.Reason());
        return nullptr;
    }
    // The lookup holds a bare pointer to this bundle, so it may be called only while the bundle
    // lives. It uses FindSprite, which doesn't report a missing picture.
    return std::make_shared<const Template>(std::string(path), *root,
                                            [this](std::string_view sprite) { return FindSprite(sprite); });
}

std::shared_ptr<const Template> Bundle::LoadTemplate(std::string_view path) {
    if (const auto found = m_templates.find(path); found != m_templates.end())
        return found->second;
    // The right side runs first, so the entry is added once Compile has finished. A null result is
    // stored too.
    return m_templates[std::string(path)] = Compile(path);
}

std::optional<SoundFile> Bundle::LoadSound(std::string_view path) {
    if (const auto found = m_sounds.find(path); found != m_sounds.end())
        return found->second;
    // The slot is made before the search, so a sound that isn't found leaves an empty entry
    // behind.
    std::optional<SoundFile>& sound = m_sounds[std::string(path)];
    for (const auto& archive : m_archives) {
        // Archive order outranks the extension: an ".ogg" in the first archive wins over a ".wav"
        // in the second.
        for (const std::string_view extension : {".wav", ".ogg"}) {
            if (const std::string file = fmt::format("{}{}", path, extension); archive->Has(file))
                return sound = SoundFile{std::string(path), ReaderOf(archive, file)};
        }
    }
    ReportProblem("missing sound {}/{}", m_name, path);
    return sound;
}

std::optional<std::string> Bundle::FindText(std::string_view path) const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    for (const std::string_view extension : {".txt", ".json"}) {
        // Here the extension outranks archive order: a ".txt" in the last archive wins over a
        // ".json" in the first.
        if (auto text = Read(fmt::format("{}{}", path, extension)))
            return text->starts_with(kByteOrderMark) ? text->substr(kByteOrderMark.size()) : std::move(*text);
    }
    return std::nullopt;
}

std::vector<std::string> Bundle::List(std::string_view extension, std::string_view folder) const {
    std::vector<std::string> paths;
    for (const auto& archive : m_archives) {
        for (const std::string& file : archive->List(folder)) {
            // A file that several archives hold is listed once for each of them.
            if (file.ends_with(extension))
                paths.push_back(file.substr(0, file.size() - extension.size()));
        }
    }
    return paths;
}

Sprite MakeSprite(std::string png, Vec2 size, const Rect& region) {
    return Numbered({.size = size, .region = region, .readFile = [png = std::move(png)] { return png; }});
}

}  // namespace hearthside
