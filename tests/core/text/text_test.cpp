#include "core/text/json_helper.h"
#include "core/text/string_converter.h"
#include "support/engine_test.h"

using namespace StringConverter;

using StringConverterTest = EngineTest;

TEST_F(StringConverterTest, Formats) {
    const engine::DateTime date(2026, 3, 5, 14, 7);
    const std::pair<std::string, const char*> cases[] = {
        {GetDateTimeString(date, true), "05/03/26\n14h07'"},
        {GetDateTimeString2(86'460'999, false), "02/01/1970 00h01'"},
        {GetDateHoursString(date), "14:07 05/03/2026"},
        {GetDateString3(GetDateString2(date)), "05-03-2026"},
        {GetDateString3("1-2-3-4"), "1-2-3-4"},
        {ConvertToTime(3725.9), "01:02:05"},
        {FormatTimeHours(59), "00:59"},
        {FormatTimeHours(3600), "01:00:00"},
        {FormatTimeHours(-61), "-01:-01"},
        {KBMtoNumber(" 1.5K "), "15000"},
        {KBMtoNumber("2B k"), "2000000000 k"},
        {AddThreeDotAfter("Привет", 6), "Привет"},
        {AddThreeDotAfter("Привет", 2), "Пр..."},
        {UpperFirstChar("été"), "Été"},
        {FormatStringForJson(R"(a\"b)"), R"(a\\\"b)"},
        {MaskingEmailAddress("first.last@mail.org"), "f********t@mail.org"},
        {MaskingEmailAddress("me@mail.org"), "me@mail.org"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(StringConverterTest, Checks) {
    EXPECT_TRUE(IsValidEmail("O'Neil+x@mail-1.Example.org"));
    for (const char* address : {"", "a@b", "a..b@c.d", "a@-b.c", "a b@c.d"})
        EXPECT_FALSE(IsValidEmail(address)) << address;
    EXPECT_TRUE(IsOnlyCharOrNumberOrSpace("玩家 Ж_1@"));
    for (const char* name : {"", "a-b", "a€", "\xff"}) EXPECT_FALSE(IsOnlyCharOrNumberOrSpace(name)) << name;
}

TEST(JsonHelper, EachWrapperReadsOnlyItsOwnMember) {
    namespace Team = Kavrin::Core::JsonHelper;
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(numbers, true)), numbers);
    EXPECT_EQ(Team::getJsonArray<int>("[1, 2, 3]"), numbers);
    EXPECT_EQ(Team::getJsonArrayPure<int>(Team::arrayToJson(numbers)), numbers);
    EXPECT_EQ(JsonHelper::FromJson<int>(Team::arrayToJson(numbers)), std::nullopt);
    EXPECT_ANY_THROW(Team::getJsonArray<int>("[1,"));
}
