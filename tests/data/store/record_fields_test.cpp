/*
 * Pins down the JSON text that RecordFields writes for a record, and what it accepts when reading
 * one back. Sample names its members once, in ListFields, for both directions. Read starts from a
 * default Sample, so a member that is absent or refused shows as its default, and Write turns the
 * result into text that can be compared whole. The last test calls stored_text directly, under a
 * clock of its own.
 */
#include "data/store/record_fields.h"

#include "data/data_test.h"
#include "data/store/stored_date.h"

namespace Kavrin {
namespace {

using engine::DateTime;
using namespace testing;

struct Sample {
    int number = 7;
    double real = 0;
    float single = 0.1f;
    std::optional<std::string> text;
    DateTime date;
    GameMode mode = GameMode::Gem;
    TutorialMechanicFlags flags = TutorialMechanicFlags::None;
    std::vector<int> list{1, 2, 3};
    std::vector<int> array{1, 2, 3};
    GemLevelData gems;

    // The order of these calls is the order of the keys in the written text, so moving one changes
    // the expected strings.
    void ListFields(RecordFields& field) {
        field("number", number);
        field("real", real);
        field("single", single);
        field("text", text);
        field("date", date);
        field("mode", mode);
        field.Flags("flags", flags, {"IsTutBlock", "IsTutGem", "IsTutIce"});
        field("list", list);
        field.Array("array", array);
        field("gems", gems);
    }
};

Sample Read(std::string_view json) {
    Sample sample;
    EXPECT_TRUE(RecordFields::FromJson(json, sample)) << json;
    return sample;
}

// By value, since ListFields is not const and callers pass const samples and temporaries.
std::string Write(Sample sample) {
    return RecordFields::ToJson(sample, "Name.Sample");
}

using RecordFieldsTest = DataTest;

TEST_F(RecordFieldsTest, WritesTheStoredFormToTheByte) {
    EXPECT_EQ(
        Write({}),
        R"({"number":7,"real":0.0,"single":0.1,"text":null,"date":"0001-01-01T00:00:00.0000000","mode":"Gem",)"
        R"("flags":"","list":[1,2,3],"array":[1,2,3],"gems":{"GemData":null},"$type":"Name.Sample"})");

    // The NUL is appended by itself because a string made from a literal ends at the first one.
    // The closing backslash and letter must come back as two characters, not as a bell. The list
    // is as long as the default one: a shorter one would gain the default's tail when read back.
    const Sample full{.number = -1,
                      .real = 1e21,
                      .single = 12,
                      .text = std::string("\"\\/\b\f\n\r\t\a") + '\0' + "é😀\\a",
                      .date = clock->Now() + engine::TimeSpan{1234567},
                      .mode = GameMode::None,
                      .flags = TutorialMechanicFlags::IsTutIce | TutorialMechanicFlags::IsTutBlock,
                      .list = {4, 5, 6},
                      .array = {},
                      .gems = {GemLevelData::Counts{{2, 1}, {0, 3}}}};
    const std::string stored =
        R"({"number":-1,"real":1E+21,"single":12.0,"text":"\"\\/\b\f\n\r\t\a\0\u00e9\ud83d\ude00\\a",)"
        R"("date":"2026-03-05T10:00:00.1234567+00:00","mode":"Classic","flags":"IsTutBlock,IsTutIce",)"
        R"("list":[4,5,6],"array":[],"gems":{"GemData":[{"Key":2,"Value":1},{"Key":0,"Value":3}]},"$type":"Name.Sample"})";
    EXPECT_EQ(Write(full), stored);
    EXPECT_EQ(Write(Read(stored)), stored);
    // An empty map and an empty text stay empty, apart from the null that unset ones are written
    // as.
    EXPECT_THAT(Write(Read(R"({"gems":{"GemData":{}},"text":""})")),
                AllOf(HasSubstr(R"({"GemData":{}})"), HasSubstr(R"("text":"")")));
}

TEST_F(RecordFieldsTest, ListsAreReadOverTheirDefaultsAndArraysReplaceThem) {
    const Sample sample = Read(R"({"list":[9],"array":[9],"mode":"None"})");
    // The 9 takes the place of the 1, and the default's 2 and 3 stay.
    EXPECT_THAT(sample.list, ElementsAre(9, 2, 3));
    EXPECT_THAT(sample.array, ElementsAre(9));
    EXPECT_EQ(sample.mode, GameMode::Classic);
}

TEST_F(RecordFieldsTest, AMemberThatDoesNotFitCostsOnlyItsOwnField) {
    // The whole text must equal a default sample with real 2, so nothing of the bad member may
    // remain: [9,"x"] must not leave its 9 behind. 3000000000 is refused because an int ends at
    // 2147483647.
    for (const std::string member :
         {R"("number":"3")", R"("number":1.5)", R"("number":3000000000)", R"("number":null)",
          R"("single":1e300)", R"("text":5)", R"("date":"2026-02-30T00:00:00")",
          R"("date":"2026-02-03T00:00:00+7")", R"("mode":"Chess")", R"("flags":"IsTutGem,Other")",
          R"("list":[9,"x"])", R"("list":null)", R"("array":{})", R"("array":null)", R"("gems":[])",
          R"("gems":null)", R"("gems":{"GemData":3})", R"("retired":[{}])"}) {
        EXPECT_EQ(Write(Read("{" + member + R"(,"real":2})")), Write({.real = 2})) << member;
    }
    // Map entries are dropped one by one, unlike list elements: the key "x" and the bare 5 go, and
    // the pair 1, 2 stays.
    const Sample damaged = Read(R"({"gems":{"GemData":[{"Key":"x","Value":1},5,{"Key":1,"Value":2}]}})");
    EXPECT_EQ(damaged.gems.GemData, (GemLevelData::Counts{{1, 2}}));
}

TEST_F(RecordFieldsTest, AFlagListIsReadWholeOrNotAtAll) {
    using enum TutorialMechanicFlags;
    const std::vector<std::pair<std::string, TutorialMechanicFlags>> fitting = {
        {"", None},
        {"None", None},
        {"IsTutIce,IsTutBlock", IsTutIce | IsTutBlock},
        {" IsTutGem , None", IsTutGem}};
    for (const auto& [names, flags] : fitting) {
        Sample sample;
        const auto misfits = RecordFields::ReadNotingMisfits(nlohmann::json{{"flags", names}}.dump(), sample);
        // The optional must hold a list, and that list must be empty; an empty optional fails
        // here.
        EXPECT_THAT(misfits, Optional(IsEmpty())) << names;
        EXPECT_EQ(sample.flags, flags) << names;
    }
    // One unknown name discards the known one beside it, and case counts.
    for (const char* names : {"Bogus", "IsTutGem,Bogus", "isTutGem"}) {
        Sample sample;
        const auto misfits = RecordFields::ReadNotingMisfits(nlohmann::json{{"flags", names}}.dump(), sample);
        EXPECT_THAT(misfits, Optional(ElementsAre(R"(key "flags": unknown name)"))) << names;
        EXPECT_EQ(sample.flags, None) << names;
    }
}

TEST_F(RecordFieldsTest, DatesKeepTheirKindAndAnOffsetBecomesLocalTime) {
    struct WestClock : engine::Clock {
        DateTime Now() const override { return {}; }
        DateTime UtcNow() const override { return {}; }
        engine::TimeSpan UtcOffsetAt(DateTime /*utc*/) const override {
            return engine::TimeSpan::FromHours(-3.5);
        }
    };
    engine::Provide<engine::Clock>(std::make_shared<WestClock>());
    // 10:00 at +07:00 is 03:00 UTC, which at -03:30 is 23:30 on the day before. Texts with Z or no
    // offset keep their hour, and fractions are filled up to seven digits.
    const std::map<std::string, std::string> rewritten = {
        {"2026-03-05T10:00:00.5Z", "2026-03-05T10:00:00.5000000Z"},
        {"2026-03-05T10:00:00", "2026-03-05T10:00:00.0000000"},
        {"2026-03-05T10:00:00.0000001-03:30", "2026-03-05T10:00:00.0000001-03:30"},
        {"2026-03-05T10:00:00.0000000+07:00", "2026-03-04T23:30:00.0000000-03:30"},
    };
    for (const auto& [stored, expected] : rewritten) {
        EXPECT_EQ(stored_text::FromDate(stored_text::ToDate(stored).value()), expected);
    }
    // The earliest date stays the default one: converted like the others, it would become 04:30.
    EXPECT_EQ(stored_text::ToDate("0001-01-01T00:00:00.0000000-08:00"), DateTime());
}

}  // namespace
}  // namespace Kavrin
