/*
 * Builds the season's reward track and plays the rise to the next level. OnStart copies the saved
 * level, experience and pass into members, and InitUi builds the columns from them. If the
 * experience suffices, DoExpLv runs the animation on those copies, and SaveNextLv writes them back
 * at its end. The buy and guide pages open in place of the track, and a purchase closes it.
 */
#include "popups/season/SeasonLayer.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "popups/ReturningPage.h"
#include "popups/season/BuyGoldPass.h"
#include "popups/season/GoldPassGuide.h"
#include "popups/season/SeasonPass.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<SeasonLayer> kRegistration("SeasonLayer");

constexpr float kColumnWidth = 145;
// Room in the content's width beyond the level columns.
constexpr float kTrackMargin = 600;
/// The track's content holds, before its columns, the row heads, the starting gift and the hidden
/// template column; the lock line follows the levels reached and its gap the next level.
constexpr int kLineOffset = 3;
// Two more than the line's offset: one place for the line itself and one for the next level's
// column.
constexpr int kGapOffset = 5;

void PlayClip(const Ref<Node>& node, std::string_view clip) {
    // A missing node or one without a player is passed over.
    if (const Ref<ClipPlayer> player = node ? node->Get<ClipPlayer>() : Ref<ClipPlayer>())
        player->PlayClip(clip, false);
}

bool Contains(const std::vector<int>& list, int level) {
    return std::ranges::count(list, level) > 0;
}

}  // namespace

void SeasonLayer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("scrollRect", &SeasonLayer::m_scrollRect);
    schema.Field("item", &SeasonLayer::m_item);
    schema.Field("suoLine", &SeasonLayer::m_suoLine);
    schema.Field("suoKong", &SeasonLayer::m_suoKong);
    schema.Field("panel", &SeasonLayer::m_panel);
    schema.Field("textLv", &SeasonLayer::m_textLv);
    schema.Field("textExp", &SeasonLayer::m_textExp);
    schema.Field("imgExpBar", &SeasonLayer::m_imgExpBar);
    schema.Field("imgLv", &SeasonLayer::m_imgLv);
    schema.Field("btnUpgrade", &SeasonLayer::m_btnUpgrade);
    schema.Field("btnGoldPass", &SeasonLayer::m_btnGoldPass);
    schema.Field("spIcon1", &SeasonLayer::m_spIcon1);
    schema.Field("spIcon2", &SeasonLayer::m_spIcon2);
    schema.Field("firstFreeItem", &SeasonLayer::m_firstFreeItem);
    schema.Field("firstGoldLock", &SeasonLayer::m_firstGoldLock);
    schema.Field("text_day", &SeasonLayer::m_text_day);
    schema.Handler("OnUpgradeClick", &SeasonLayer::OnUpgradeClick);
    schema.Handler("OnHowToClick", &SeasonLayer::OnHowToClick);
    schema.Handler("OnGuideClick", &SeasonLayer::OnGuideClick);
}

void SeasonLayer::OnStart() {
    Popup::OnStart();
    SingleData& single = Single();
    // Working copies: the animation changes them while the saved values stay as they were until
    // SaveNextLv.
    m_passLv = single.passLv;
    m_passExp = single.passExp;
    m_buyGoldPass = single.buyGoldPass;
    InitUi();
    m_text_day->SetText(SeasonPass::DaysLeftText());
    // Comes after InitUi, since the sibling indexes count the columns created there.
    PlaceLock();
    Listen(EventType::ON_BUY_GOLDPASS, this, &SeasonLayer::OnBuyGoldSuccess);
}

void SeasonLayer::PlaceLock() {
    // With two levels reached, the line goes to 5, behind their columns at 3 and 4, and the gap to
    // 7, behind level 3. The gap moves first, because taking it from in front of the line
    // afterwards would shift the line.
    m_suoKong->SetSiblingIndex(m_passLv + kGapOffset);
    m_suoLine->SetSiblingIndex(m_passLv + kLineOffset);
}

void SeasonLayer::InitUi() {
    m_passList = LoadSeasonTable();
    const int levels = static_cast<int>(m_passList.size());
    Node& content = *m_scrollRect->content;
    // Ten levels make a width of 145 * 10 + 600 = 2050.
    content.SetSize({kColumnWidth * levels + kTrackMargin, content.Size().y});
    const SingleData& single = Single();
    for (int k = 0; k < levels; ++k) {
        // Levels count from 1 and the table from 0, so level 3 is entry 2; the item lists filled
        // below follow the table.
        const int level = k + 1;
        const Ref<Node> column = m_item->CloneUnder(content);
        column->SetActive(true);
        const Ref<PassItem> gold = column->Get<PassItem>("gold");
        const Ref<PassItem> free = column->Get<PassItem>("free");
        gold->InitGold(m_passList[k].gold, level);
        free->InitFree(m_passList[k].free, level);
        column->Get<Text>("Image/level")->SetText(std::to_string(level));
        const Ref<Image> marker = column->Get<Image>("Image");
        if (m_buyGoldPass)
            gold->SetUnLock();
        // Claim states are set for reached levels alone, and in the paid row only with the pass.
        // Other cells keep the look of the template.
        if (m_passLv < level) {
            marker->sprite = m_spIcon2;
        } else {
            marker->sprite = m_spIcon1;
            if (m_buyGoldPass)
                gold->SetClaim(Contains(single.passGoldClaimList, level));
            free->SetClaim(Contains(single.passFreeClaimList, level));
        }
        m_goldPassItems.push_back(gold);
        m_freePassItems.push_back(free);
        m_levelImages.push_back(marker);
    }
    // Hidden but not removed: the template keeps its sibling place, which kLineOffset counts.
    m_item->SetActive(false);

    if (m_passLv < levels) {
        // The entry at the current level's index is the next level, so this is the experience
        // needed to reach it.
        m_curExp = m_passList[m_passLv].experience;
        ShowLevel();
        if (m_passExp < m_curExp) {
            m_imgLv->sprite = m_spIcon2;
        } else {
            // Over everything, the close button too.
            m_panel->BringToFront();
            // The panel lies over the popup until SaveNextLv hides it, so that nothing is pressed
            // during the rise.
            m_panel->SetActive(true);
            After(0.6, [this] { DoExpLv(); });
        }
    } else {
        // The last level is reached, so there is no further experience to count towards.
        m_imgExpBar->fill = 0;
        m_textExp->SetText("0/0");
        m_textLv->SetText(std::to_string(m_passLv + 1));
    }

    // The scroll position follows the level as a fraction of the track. If kLevels were 30, level
    // 14 would give 14 / 28.1, about 0.5, and level 29 would go straight to the end.
    const float last = SeasonPass::kLevels - 2;
    if (m_passLv > last)
        m_scrollRect->ScrollTo(1, 0.02);
    else if (m_passLv == 0)
        m_scrollRect->ScrollTo(0, 0.1);
    else
        m_scrollRect->ScrollTo(static_cast<float>(m_passLv) / (last + 0.1F), 0.02);

    // With the pass owned there is nothing left to buy, so the ways to the purchase are switched
    // off.
    if (m_buyGoldPass) {
        SetActive(m_btnUpgrade, false);
        m_btnGoldPass->interactable = false;
        SetActive(m_firstGoldLock, false);
    }
    // Level 0 in the free list is the starting gift.
    m_firstFreeItem->SetClaim(Contains(single.passFreeClaimList, 0));
}

void SeasonLayer::ShowLevel() {
    m_textExp->SetText(fmt::format("{}/{}", m_passExp, m_curExp));
    m_textLv->SetText(std::to_string(m_passLv + 1));
    // The cap matters when there is more experience than the level needs, and the test avoids
    // dividing by zero.
    m_imgExpBar->fill = m_curExp > 0 ? std::min(1.0F, static_cast<float>(m_passExp) / m_curExp) : 0;
}

void SeasonLayer::Effect(std::string_view path, Node& at, double seconds) const {
    Instantiate(path, at)->DestroyAfter(seconds);
}

/// One level a opening: the lock breaks, moves on past the new level, and its rewards can be claimed.
void SeasonLayer::DoExpLv() {
    Node& screen = GetNode();
    Effect("lizi/unlock", m_textLv->GetNode(), 1);
    const Ref<Node> trail = Instantiate("lizi/Trail 1", m_textLv->GetNode());
    trail->DestroyAfter(1);
    PlaySound("ui_goldPassUnlock1");
    Play(MoveToWorld(trail, m_suoLine->WorldPosition(), 0.4));
    // The first wait equals the trail's flight, so the lock breaks as the trail arrives. The steps
    // add up to 5.2 seconds. If the popup goes before the last one, the saved level is unchanged
    // and the next opening plays the rise again.
    Play(Sequence(Wait(0.4), Call([this] {
                      // Raised before the later steps, which use the new level to place the lock
                      // and find its column.
                      ++m_passLv;
                      PlayClip(m_suoLine, "unlock");
                      PlayClip(m_suoKong, "kongAni1");
                      Effect("lizi/unlock_3", *m_suoLine, 1);
                  }),
                  Wait(1.5), Call([this, &screen] {
                      Effect("lizi/bigLock", screen, 1.8);
                      Effect("Season/unlock", screen, 2);
                      PlaySound("ui_goldPassUnlock2");
                  }),
                  Wait(1.8), Call([this] {
                      PlaceLock();
                      PlayClip(m_suoLine, "unlock2");
                      PlayClip(m_suoKong, "kongAni2");
                      Effect("lizi/unlock_3", *m_suoLine, 1);
                  }),
                  Wait(1.2),
                  Call([this] { Effect("Season/saoguang", m_freePassItems.at(m_passLv - 1)->GetNode(), 1); }),
                  Wait(0.3), Call([this] {
                      // The level just reached, as a list index: level 3 is element 2.
                      const int index = m_passLv - 1;
                      Utils::popScale(m_freePassItems.at(index)->ClaimButton());
                      m_levelImages.at(index)->sprite = m_spIcon1;
                      // Without the pass the paid reward stays locked, so its claim button does
                      // not pop in.
                      if (m_buyGoldPass)
                          Utils::popScale(m_goldPassItems.at(index)->ClaimButton());
                      SaveNextLv();
                  })));
}

void SeasonLayer::SaveNextLv() {
    VendorAnalyticsSdk::Event("goldpass", "level", m_passLv);
    m_panel->SetActive(false);
    // Must come before m_curExp is replaced, as it takes off the cost of the level just reached.
    // With 25 points and a cost of 10, 15 stay; should the next level cost 12, the bar is full and
    // that rise waits for the next opening.
    m_passExp -= m_curExp;
    if (m_passLv < std::ssize(m_passList)) {
        m_curExp = m_passList[m_passLv].experience;
        Play(FillTo(m_imgExpBar, std::min(1.0F, static_cast<float>(m_passExp) / m_curExp), 0.5));
        m_textExp->SetText(fmt::format("{}/{}", m_passExp, m_curExp));
    } else {
        Play(FillTo(m_imgExpBar, 0, 0.5));
        m_textExp->SetText("0/0");
    }
    m_textLv->SetText(std::to_string(m_passLv + 1));
    m_imgLv->sprite = m_spIcon2;
    // From here on the new level counts as reached in the save; level and experience are written
    // together so that they match.
    Single().passLv = m_passLv;
    Single().passExp = m_passExp;
    RequestSave();
}

void SeasonLayer::OnUpgradeClick() {
    PlayButtonSound();
    // The page returns the track through ShowPreObj when it is closed.
    OpenInPlaceOf<BuyGoldPass>(GetNode(), "Season/BuyGoldPass");
}

void SeasonLayer::OnHowToClick() {
    PlayButtonSound();
    // A different prefab run by the same BuyGoldPass type, so it closes and gives the track back
    // in the same way.
    OpenInPlaceOf<BuyGoldPass>(GetNode(), "Season/howto");
}

void SeasonLayer::OnGuideClick() {
    PlayButtonSound();
    OpenInPlaceOf<GoldPassGuide>(GetNode(), "Season/guide");
}

void SeasonLayer::OnCloseClick() {
    PlaySound("button3");
    CloseAndShowNext();
}

void SeasonLayer::OnBuyGoldSuccess() {
    // BuyGoldPass has already shown this popup again when the event arrives. The list is emptied
    // first, and then the popup closes without asking for a next one.
    UIManager::Instance().ClearUIList();
    Close();
}

}  // namespace hearthside
