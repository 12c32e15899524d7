#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/records/Json.h"

namespace hearthside {
namespace {

enum class Size { Small, Large };

struct Parcel {
    int weight = 7;
    float price = 0;
    std::string label;
    Size size = Size::Small;
    std::array<int, 2> stamps{5, 5};
    std::vector<Vec2> route;
    bool secret = false;

    static Record Describe() {
        return {"Parcel",
                {{"weight", &Parcel::weight},
                 {"price", &Parcel::price},
                 {"label", &Parcel::label},
                 {"size", &Parcel::size},
                 {"stamps", &Parcel::stamps},
                 {"route", &Parcel::route},
                 {"secret", &Parcel::secret, {.inJson = false}}}};
    }
};

TEST(Json, WritesMembersInOrderAndCanLeaveOutDefaults) {
    const Parcel parcel{
        .weight = 0, .price = 0.99F, .size = Size::Large, .route = {{1, 2.5F}}, .secret = true};
    EXPECT_EQ(ToJsonText(parcel),
              R"({"weight":0,"price":0.99,"label":"","size":1,"stamps":[5,5],"route":[{"x":1.0,"y":2.5}]})");
    EXPECT_EQ(JsonText(ToJson(parcel, JsonForm::WithoutDefaults)),
              R"({"price":0.99,"size":1,"stamps":[5,5],"route":[{"x":1.0,"y":2.5}]})");
    EXPECT_THAT(ToJsonText(Parcel{.label = "\xFF"}), testing::HasSubstr("\xEF\xBF\xBD"));
}

TEST(Json, ReadingOverwritesOnlyWhatIsThere) {
    const auto parcel = FromJsonText<Parcel>(
        "\xEF\xBB\xBF"
        R"({"price":3,"weight":null,"stamps":[1],"secret":true,"new":{}})");
    ASSERT_TRUE(parcel) << parcel.Reason();
    EXPECT_EQ(parcel->price, 3);
    EXPECT_EQ(parcel->weight, 7);
    EXPECT_THAT(parcel->stamps, testing::ElementsAre(1, 0));
    EXPECT_FALSE(parcel->secret);
    EXPECT_THAT(FromJsonText<Parcel>(R"({"stamps":[1,2,3]})")->stamps, testing::ElementsAre(1, 2));
}

TEST(Json, RefusesWhatDoesNotFitAndSaysWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {"null", "no value"},
        {"[]", "not an object"},
        {R"({"weight":1.5})", "weight: not a whole number"},
        {R"({"weight":2147483648})", "weight: not within range"},
        {R"({"price":1e300})", "price: not within range"},
        {R"({"route":[{},{"y":"up"}]})", "route[1].y: not a number"},
        {R"({"weight":)", "parse error"},
        {R"({"weight":1e999})", "overflow"},
        {R"({"a":"\"",)"
         R"("b":)" +
             std::string(100'000, '['),
         "nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        const auto parcel = FromJsonText<Parcel>(text);
        ASSERT_FALSE(parcel) << reason;
        EXPECT_THAT(parcel.Reason(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace hearthside
