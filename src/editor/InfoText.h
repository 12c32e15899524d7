#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// The developer's on-screen log console: a strip at the right edge of the screen, or folded only its button,
/// that lists the lines of `DebugMgr`, all of them or one kind, oldest first. One lives for the whole run,
/// above every scene.
///
/// It keeps every line, so it draws only the rows in sight: a small pool of labels is moved along the list
/// as it scrolls and given the texts of the lines behind it, whatever the list's length.
class InfoText : public Component {
public:
    enum class Filter { All, Logs, Warnings, Errors };

    static void Describe(Schema& schema);

    /// The console of this run, when a template has made one.
    static Ref<InfoText> Instance();
    /// Makes the console from its template when there is none yet.
    static Ref<InfoText> Show();
    static void Destroy();

    /// The handler of `DEBUG_ADD_LOG`: files a line of `DebugMgr` under its kind.
    void AddLog(const std::string& line);
    const std::vector<std::string>& Lines(Filter filter) const;
    Filter Selected() const { return m_selectedIndex; }
    bool IsCollapsed() const;

    void Arrange() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnToggleClick();
    void OnFilterClick(int index);
    void OnClearClick();

    void ShowState();
    /// Gives the labels of the pool the lines that lie behind them now.
    void PlaceRows();

    Ref<Node> m_panel;
    Ref<Node> m_toggle;
    std::vector<Ref<Button>> m_filterButtons;
    Ref<ScrollView> m_list;
    Ref<Node> m_row;
    Ref<Node> m_bar;
    Ref<Node> m_handle;
    float m_rowHeight = 54;

    std::vector<std::string> m_debugList;
    std::vector<std::string> m_logs;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
    std::vector<Ref<Text>> m_rows;
    Filter m_selectedIndex = Filter::All;
    bool m_isAddLog = false;
    bool m_isShown = false;
};

}  // namespace hearthside
