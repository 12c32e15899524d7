/*
 * Passes a click on a board cell, with the cell's coordinates, to the live editor scene, or drops
 * it when there is none.
 */
#include "editor/DataObject.h"

#include "editor/EditorScene.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Chess> kRegistration("Chess");

}  // namespace

void Chess::Describe(Schema& schema) {
    schema.Handler("OnClick", &Chess::OnClick);
}

void Chess::OnClick() {
    if (const Ref<EditorScene> editor = EditorScene::Live())
        editor->OnClick(x, y);
}

}  // namespace hearthside
