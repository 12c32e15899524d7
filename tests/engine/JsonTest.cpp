/*
 * Checks the path from described structs to JSON text and back, along with the range checks on
 * single numbers and the test for valid UTF-8. Parcel is the sample: its Describe table ties JSON
 * names to members, and both directions follow that table. Reading gives a result that holds
 * either a parcel or a reason, and the reason names the place in the text where the value didn't
 * fit.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/records/Json.h"

namespace hearthside {
namespace {

enum class Size { Small, Large };

// Some members start with values other than zero, so that a test can tell a member left alone from
// one that was cleared.
struct Parcel {
    int weight = 7;
    float price = 0;
    std::string label;
    Size size = Size::Small;
    std::array<int, 2> stamps{5, 5};
    std::vector<Vec2> route;
    bool secret = false;

    // The order of this table is the order of the members in the written text.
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
    // The price is written as 0.99 and not with the extra digits that a float shows when widened
    // to double. The enum goes out as its number.
    EXPECT_EQ(ToJsonText(parcel),
              R"({"weight":0,"price":0.99,"label":"","size":1,"stamps":[5,5],"route":[{"x":1.0,"y":2.5}]})");
    // The defaults left out are zero and empty values, not the initialisers of Parcel: weight 0 is
    // dropped though Parcel starts it at 7, while stamps are written though they are still 5 and
    // 5.
    EXPECT_EQ(JsonText(ToJson(parcel, JsonForm::WithoutDefaults)),
              R"({"price":0.99,"size":1,"stamps":[5,5],"route":[{"x":1.0,"y":2.5}]})");
    // A lone 0xFF is not UTF-8, so the replacement character U+FFFD is written in its place.
    EXPECT_THAT(ToJsonText(Parcel{.label = "\xFF"}), testing::HasSubstr("\xEF\xBF\xBD"));
}

TEST(Json, ReadingOverwritesOnlyWhatIsThere) {
    // The text starts with a byte order mark, which is skipped.
    const auto parcel = FromJsonText<Parcel>(
        "\xEF\xBB\xBF"
        R"({"price":3,"weight":null,"stamps":[1],"secret":true,"new":{}})");
    ASSERT_TRUE(parcel) << parcel.Reason();
    EXPECT_EQ(parcel->price, 3);
    // A null counts as absent, so the initial value stays.
    EXPECT_EQ(parcel->weight, 7);
    // An array that is present is replaced as a whole: the missing second stamp becomes 0 and
    // doesn't keep its 5.
    EXPECT_THAT(parcel->stamps, testing::ElementsAre(1, 0));
    EXPECT_FALSE(parcel->secret);
    // Elements beyond the size of a fixed array are dropped without an error.
    EXPECT_THAT(FromJsonText<Parcel>(R"({"stamps":[1,2,3]})")->stamps, testing::ElementsAre(1, 2));
}

TEST(Json, RefusesWhatDoesNotFitAndSaysWhere) {
    // The last case opens 100,000 brackets after a string with an escaped quote in it, and must
    // end in a refusal, not in exhausting the stack.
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

TEST(Json, ANumberFromOutsideIsTakenOnlyWithinItsRange) {
    const struct {
        const char* text;
        std::optional<std::int64_t> whole;
        std::optional<double> number;
    } cases[] = {
        {"7", 7, 7},
        {"-10", -10, -10},
        {"11", std::nullopt, std::nullopt},
        {"-11", std::nullopt, std::nullopt},
        {"2.5", std::nullopt, 2.5},
        {"7.0", std::nullopt, 7},
        {"1e300", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"-9223372036854775808", std::nullopt, std::nullopt},
        {R"("7")", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"[7]", std::nullopt, std::nullopt},
    };
    // With limits of -10 and 10, "7.0" is taken as a number but not as an integer, because the way
    // it is written counts and not just its value.
    for (const auto& [text, whole, number] : cases) {
        const Json json = *ParseJson(text);
        EXPECT_EQ(ReadInteger(json, -10, 10), whole) << text;
        EXPECT_EQ(ReadNumber(json, -10, 10), number) << text;
    }
    // Without limits the range of the requested type applies, so one more than its largest value
    // is refused.
    EXPECT_EQ(ReadInteger<int>(*ParseJson("2147483647")), INT32_MAX);
    EXPECT_EQ(ReadInteger<int>(*ParseJson("2147483648")), std::nullopt);
    EXPECT_EQ(ReadInteger<std::int64_t>(*ParseJson("9223372036854775807")), INT64_MAX);
    EXPECT_EQ(ReadInteger<std::int64_t>(*ParseJson("9223372036854775808")), std::nullopt);
}

TEST(Json, CarriesOnlyUtf8AsItIs) {
    // The last entry would decode to U+110000, one past the end of Unicode.
    const std::pair<std::string_view, bool> cases[] = {
        {"Sofa", true},
        {"Café 桌 \xF0\x9F\x8E\x81", true},
        {"", true},
        {"a\xFF", false},
        {"\xC3", false},
        // The long form of "/", and half of a surrogate pair.
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
    };
    for (const auto& [text, isCarried] : cases)
        EXPECT_EQ(IsJsonText(text), isCarried) << testing::PrintToString(std::string(text));
}

}  // namespace
}  // namespace hearthside
