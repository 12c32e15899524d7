#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "framework/ui/Popup.h"
#include "popups/season/PassItem.h"

namespace hearthside {

/// The season's track: a column for each pass level with its paid and its free reward, a lock line after
/// the levels reached, and the experience toward the next. Experience that pays for a level raises it by
/// one each time the screen opens, as one animation that a blocker guards.
class SeasonLayer : public Popup {
public:
    static void Describe(Schema& schema);

    void OnCloseClick() override;

protected:
    void OnStart() override;

private:
    void InitUi();
    void PlaceLock();
    void DoExpLv();
    void SaveNextLv();
    void ShowLevel();
    void OnUpgradeClick();
    void OnHowToClick();
    void OnGuideClick();
    void OnBuyGoldSuccess();

    /// The effect at a node, gone after its time.
    void Effect(std::string_view path, Node& at, double seconds) const;

    Ref<ScrollView> m_scrollRect;
    Ref<Node> m_item;
    Ref<Node> m_suoLine;
    Ref<Node> m_suoKong;
    Ref<Node> m_panel;
    Ref<Text> m_textLv;
    Ref<Text> m_textExp;
    Ref<Image> m_imgExpBar;
    Ref<Image> m_imgLv;
    Ref<Button> m_btnUpgrade;
    Ref<Button> m_btnGoldPass;
    Sprite m_spIcon1;
    Sprite m_spIcon2;
    Ref<PassItem> m_firstFreeItem;
    Ref<Node> m_firstGoldLock;
    Ref<Text> m_text_day;

    std::vector<PassLevel> m_passList;
    std::vector<Ref<PassItem>> m_freePassItems;
    std::vector<Ref<PassItem>> m_goldPassItems;
    std::vector<Ref<Image>> m_levelImages;
    int m_passLv = 0;
    int m_passExp = 0;
    int m_curExp = 0;
    bool m_buyGoldPass = false;
};

}  // namespace hearthside
