#include "editor/InfoText.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "framework/core/EventMgr.h"

namespace hearthside {
namespace {

const Registration<InfoText> kRegistration("InfoText");

constexpr std::string_view kTemplate = "InfoText";
/// 1 while the console is folded to its button, 0 while its list shows.
constexpr std::string_view kCollapsedKey = "DEBUG_INFO";
constexpr std::string_view kViewKey = "DEBUG_VIEW";
constexpr float kFoldedWidth = 260;
constexpr float kShareOfScreen = 1.0F / 3;
/// The folded button's place, from the middle of the screen's bottom edge, and its height with its margin.
constexpr Vec2 kFoldedPlace{220, 0};
constexpr float kFoldedHeight = 68;
constexpr std::string_view kLevelScene = "game";
/// In a level, from the screen's bottom left corner.
constexpr Vec2 kFoldedPlaceInLevel{8, 0};
/// Rows beyond those in sight, so that a row half in view at each end is drawn.
constexpr int kSpareRows = 2;
constexpr std::string_view kChosenLook = "ui/button_coral";
constexpr std::string_view kOtherLook = "ui/button_teal";

/// The line of `DebugMgr` has the character that tells its kind at this index.
bool HasAt(const std::string& line, std::size_t index, char kind) {
    return line.size() > index && line[index] == kind;
}

struct TheConsole : BaseSingleton<TheConsole> {
    Ref<InfoText> console;
};

}  // namespace

void InfoText::Describe(Schema& schema) {
    schema.Field("panel", &InfoText::m_panel);
    schema.Field("toggle", &InfoText::m_toggle);
    schema.Field("filterButtons", &InfoText::m_filterButtons);
    schema.Field("list", &InfoText::m_list);
    schema.Field("row", &InfoText::m_row);
    schema.Field("bar", &InfoText::m_bar);
    schema.Field("handle", &InfoText::m_handle);
    schema.Field("rowHeight", &InfoText::m_rowHeight);
    schema.Handler("OnToggleClick", &InfoText::OnToggleClick);
    schema.Handler("OnFilterClick", &InfoText::OnFilterClick);
    schema.Handler("OnClearClick", &InfoText::OnClearClick);
}

Ref<InfoText> InfoText::Instance() {
    return TheConsole::Instance().console;
}

Ref<InfoText> InfoText::Show() {
    if (!Instance()) {
        if (const Ref<Node> node = hearthside::Instantiate(kTemplate, App().GetStage().Overlay()))
            TheConsole::Instance().console = node->Get<InfoText>();
    }
    return Instance();
}

void InfoText::Destroy() {
    if (const Ref<InfoText> console = Instance())
        console->GetNode().Destroy();
}

void InfoText::OnCreate() {
    // Scenes carry the console's template so that it is there whichever scene the run starts in; only the
    // first one made in a developer's run stays.
    if (!App().Config().isDev || (Instance() && Instance().Get() != this)) {
        GetNode().Destroy();
        return;
    }
    TheConsole::Instance().console = this;
    Listen(EventType::DEBUG_ADD_LOG, this, &InfoText::AddLog);
    for (const std::string_view key : {kCollapsedKey, kViewKey}) {
        if (!Prefs().Has(key))
            Prefs().Set(key, 1);
    }
    m_row->SetActive(false);
    m_isShown = true;
}

void InfoText::OnStart() {
    // Above every scene, and left alone by scene loads.
    GetNode().SetParent(App().GetStage().Overlay());
}

void InfoText::OnDestroy() {
    if (Instance().Get() == this)
        TheConsole::Instance().console = nullptr;
}

bool InfoText::IsCollapsed() const {
    return Prefs().GetInt(kCollapsedKey) == 1;
}

void InfoText::AddLog(const std::string& line) {
    m_debugList.push_back(line);
    if (HasAt(line, 1, 'L'))
        m_logs.push_back(line);
    else if (HasAt(line, 15, 'W'))
        m_warnings.push_back(line);
    else if (HasAt(line, 12, 'E'))
        m_errors.push_back(line);
    else
        LogError("无法添加log信息: {}", line);
    m_isAddLog = true;
}

const std::vector<std::string>& InfoText::Lines(Filter filter) const {
    switch (filter) {
    case Filter::Logs: return m_logs;
    case Filter::Warnings: return m_warnings;
    case Filter::Errors: return m_errors;
    case Filter::All: break;
    }
    return m_debugList;
}

void InfoText::OnToggleClick() {
    Prefs().Set(kCollapsedKey, IsCollapsed() ? 0 : 1);
}

void InfoText::OnFilterClick(int index) {
    m_selectedIndex = static_cast<Filter>(std::clamp(index, 0, 3));
}

void InfoText::OnClearClick() {
    for (std::vector<std::string>* lines : {&m_debugList, &m_logs, &m_warnings, &m_errors})
        lines->clear();
}

void InfoText::Arrange() {
    if (!m_isShown)
        return;
    ShowState();
    if (!IsCollapsed())
        PlaceRows();
}

void InfoText::ShowState() {
    const bool isCollapsed = IsCollapsed();
    Node& strip = GetNode();
    if (isCollapsed) {
        // Folded, the console is only its button, which sits low beside the middle: the screens keep their
        // corners for their own buttons (a settings gear, a close button), which it must not cover.
        // In a level the bottom middle is the board's, so there it keeps to the corner below the goals.
        const bool isLevel = App().GetStage().SceneName() == kLevelScene;
        strip.anchorMin = strip.anchorMax = isLevel ? Vec2{0} : Vec2{0.5F, 0};
        strip.pivot = isLevel ? Vec2{0} : Vec2{0.5F, 0};
        strip.anchoredPosition = isLevel ? kFoldedPlaceInLevel : kFoldedPlace;
        strip.sizeDelta = Vec2{kFoldedWidth, kFoldedHeight};
    } else {
        // Any value but 0 keeps the narrow strip; only 1 folds the list away.
        const float width = Prefs().GetInt(kCollapsedKey) != 0
                                ? kFoldedWidth
                                : std::floor(App().GetStage().CanvasSize().x * kShareOfScreen);
        strip.anchorMin = Vec2{1, 0};
        strip.anchorMax = Vec2{1, 1};
        strip.pivot = Vec2{1, 0.5F};
        strip.anchoredPosition = Vec2{0};
        strip.sizeDelta = Vec2{width, 0};
    }
    if (const Ref<Text> label = m_toggle->Get<Text>("Text"))
        label->SetText(isCollapsed ? "显示Log" : "隐藏Log");
    m_panel->SetActive(!isCollapsed);
    for (int i = 0; i < std::ssize(m_filterButtons); ++i) {
        if (const Ref<Image> look = m_filterButtons[i]->GetNode().Get<Image>())
            look->SetSprite(i == static_cast<int>(m_selectedIndex) ? kChosenLook : kOtherLook);
    }
}

void InfoText::PlaceRows() {
    const std::vector<std::string>& lines = Lines(m_selectedIndex);
    Node& content = *m_list->content;
    content.SetSize({content.Size().x, m_rowHeight * static_cast<float>(lines.size())});
    if (m_isAddLog && m_selectedIndex == Filter::All) {
        m_list->SetPosition(1);
        m_isAddLog = false;
    }
    m_list->Arrange();

    const float viewHeight = m_list->GetNode().Size().y;
    const int inSight = static_cast<int>(std::ceil(viewHeight / m_rowHeight)) + kSpareRows;
    while (std::ssize(m_rows) < inSight) {
        const Ref<Node> row = m_row->CloneUnder(content);
        m_rows.push_back(row->Get<Text>());
    }
    const float travel = m_list->Travel();
    const float offset = travel * m_list->Position();
    const int first = static_cast<int>(std::floor(offset / m_rowHeight));
    for (int i = 0; i < std::ssize(m_rows); ++i) {
        const int index = first + i;
        Node& row = m_rows[i]->GetNode();
        const bool isUsed = index >= 0 && index < std::ssize(lines);
        row.SetActive(isUsed);
        if (!isUsed)
            continue;
        row.anchoredPosition = {0, -m_rowHeight * static_cast<float>(index)};
        if (m_rows[i]->GetText() != lines[index])
            m_rows[i]->SetText(lines[index]);
    }

    // The bar's handle shows the share of the list in sight, and where it lies.
    const float barHeight = m_bar->Size().y;
    const float total = std::max(content.Size().y, viewHeight);
    const float handleHeight = std::max(barHeight * viewHeight / total, 24.0F);
    m_handle->SetSize({m_handle->Size().x, std::min(handleHeight, barHeight)});
    m_handle->anchoredPosition = {0, -(barHeight - m_handle->Size().y) * m_list->Position()};
}

}  // namespace hearthside
