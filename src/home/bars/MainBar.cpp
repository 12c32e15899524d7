#include "home/bars/MainBar.h"

#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<MainBar> kRegistration("MainBar");

}  // namespace

void MainBar::Describe(Schema& schema) {
    schema.Field("text_Energy", &MainBar::text_Energy);
    schema.Field("text_Diamond", &MainBar::text_Diamond);
    schema.Field("text_Gold", &MainBar::text_Gold);
    schema.Field("text_GiftBar", &MainBar::text_GiftBar);
    schema.Field("btn_GiftBar", &MainBar::btn_GiftBar);
    DescribeFestival(schema);
}

}  // namespace hearthside
