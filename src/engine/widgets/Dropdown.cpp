/*
 * Opens a list of options on a click and closes it on a pick, on a click outside it, when the
 * options change or when the dropdown is disabled. The open list is a copy of the hidden `m_list`
 * under a transparent backdrop the size of the canvas, so destroying the backdrop removes
 * everything at once. `Pick` tells the template and the listeners of a new value, while `SetValue`
 * only changes the value and the label.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

namespace hearthside {
namespace {

const Registration<Dropdown> kRegistration("Dropdown");

}  // namespace

void Dropdown::Describe(Schema& schema) {
    schema.Field("options", &Dropdown::m_options);
    schema.Field("value", &Dropdown::m_value);
    schema.Field("tallestList", &Dropdown::m_tallestList);
    schema.Field("change", &Dropdown::m_change);
    schema.Field("label", &Dropdown::m_label);
    schema.Field("list", &Dropdown::m_list);
}

void Dropdown::SetValue(int value) {
    // With no options the upper bound would be -1, so it is raised to 0, and the label is then
    // left blank.
    m_value = std::clamp(value, 0, std::max(0, static_cast<int>(m_options.size()) - 1));
    m_label->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list would still show the old options, and its buttons would pick by their old
    // indices.
    Close();
    m_options = std::move(options);
    SetValue(0);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (m_options.empty())
        return;
    Node& backdrop = Canvas().AddChild("dropdown");
    m_backdrop = backdrop;
    backdrop.SetSize(App().GetStage().CanvasSize());
    backdrop.Add<Image>().colour = kClear;
    Button& outside = backdrop.Add<Button>();
    outside.isFlat = true;
    outside.clicked.Connect(this, [this] { Close(); });

    Node& list = *m_list->CloneUnder(backdrop);
    list.SetActive(true);
    AddOptions(list);
    PlaceList(list);
}

void Dropdown::AddOptions(Node& list) {
    Node& model = *list.FindBelow("option");
    for (int i = 0; i < std::ssize(m_options); ++i) {
        Node& option = *model.CloneUnder(model.Parent());
        option.name = fmt::format("option{}", i);
        option.GetAll<Text>().at(0)->SetText(m_options[i]);
        // The background shows only behind the option that is chosen now.
        option.Get<Image>()->colour.a = i == m_value ? 1 : 0;
        option.Get<Button>()->clicked.Connect(this, [this, i] { Pick(i); });
    }
    // Hidden last, once every option has been copied from it.
    model.SetActive(false);
}

void Dropdown::PlaceList(Node& list) const {
    const Rect box = list.Parent().ToWorld().Inverse() * GetNode().ToWorld() * GetNode().Area();
    const Rect screen = list.Parent().Area();
    ScrollView& view = *list.GetAll<ScrollView>().at(0);
    // The list gets no height at first, so that the view's travel measures the content and can
    // serve as the height wanted, up to `m_tallestList` and the canvas.
    list.SetSize({box.Size().x, 0});
    const float height = std::min({view.Travel(), m_tallestList, screen.Size().y});
    list.SetSize({box.Size().x, height});
    // Below the box when there is room, and otherwise as low as it fits.
    const float bottom = std::max(box.min.y - height, screen.min.y);
    list.SetLocalPosition(Vec2{box.min.x, bottom} + list.Size() * list.pivot);
    // Brings the chosen option into view: the third of five gives 2 / 4 = 0.5. The divisor is at
    // least 1, so a single option gives 0.
    view.SetPosition(static_cast<float>(m_value) / std::max(1.0F, static_cast<float>(m_options.size()) - 1));
}

void Dropdown::Pick(int value) {
    Close();
    // Picking the current option closes the list but notifies nobody.
    if (value == m_value)
        return;
    SetValue(value);
    m_change();
    changed.Emit(m_value);
}

void Dropdown::Close() {
    if (m_backdrop)
        m_backdrop->Destroy();
}

}  // namespace hearthside
