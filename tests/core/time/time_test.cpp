/*
 * Pins the time helpers to a clock stopped at a known moment, and the executer to the order in
 * which its calls append letters to one string. A letter stands for one call, so the string shows
 * which calls ran and in what order.
 */
#include "core/time/executer.h"
#include "core/time/time_utils.h"
#include "support/engine_test.h"

using engine::DateTime;
using Kavrin::LateExe::Executer;

using TimeTest = EngineTest;

TEST_F(TimeTest, TimestampsCountLocalTime) {
    struct SevenHoursAhead final : engine::Clock {
        DateTime Now() const override { return UtcNow().AddHours(7); }
        DateTime UtcNow() const override { return DateTime(1970, 1, 1, 20).AddSeconds(0.5); }
    };
    engine::Provide<engine::Clock>(std::make_shared<SevenHoursAhead>());
    // This result is the UTC time, 20 hours, without its half second. The ones below use local
    // time, 27 hours after the epoch and so already Friday 2 January, and keep the fraction.
    EXPECT_EQ(Kavrin::TimeUtils::GetUnixTime(), 20 * 3600);
    EXPECT_EQ(Kavrin::TimeUtils::GetCurrentUnixTimestamp(), 27 * 3600 + 0.5);
    EXPECT_EQ(Kavrin::TimeUtils::GetCurrentDayName(), "Friday");
    EXPECT_EQ(Sorbel::TimeUtils::GetCurrentDayUnixTimestamp(), 24 * 3600 + 0.5);
    // 27 hours plus a week minus 27 hours leaves exactly seven days.
    EXPECT_EQ(Sorbel::TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 0, -27), 7 * 24 * 3600 + 0.5);
}

TEST_F(TimeTest, AnExecuterRunsEachCallWhenItIsDue) {
    std::string ran;
    const auto note = [&ran](char letter) { return [&ran, letter] { ran += letter; }; };
    const auto say = [&ran](const Executer::Parameters& given) { ran += std::any_cast<char>(given.at(0)); };
    const Executer executer(engine::Node::Create().Add<engine::Component>(), {{"Say", say}});

    executer.DelayExecuteByFrame(0, note('1'));
    executer.DelayExecuteByFrame(3, note('3'));
    executer.ConditionExecute([&] { return ran.size() >= 3; }, "Say", {'c'});
    // The second 0.2 s starts when the first step ends, so a comes at 0.2 s and b at 0.4 s, with s
    // between them at 0.3 s. The a is also the third letter, which releases c.
    executer.ExecuteSequences({{0.2f, note('a')}, {0.2f, note('b')}});
    executer.DelayExecute(0.3f, "Say", {'s'});
    // Still pending when StopAllExecute is called after about 1 s, so x must not appear.
    executer.DelayExecuteUnscale(2, {note('x')});
    Executer::StopExecute(executer.DelayExecute(0.1f, {note('x')}));
    EXPECT_FALSE(executer.DelayExecute(0.1f, "Shout").IsRunning());

    Frames(2);
    EXPECT_EQ(ran, "1");
    Frames();
    EXPECT_EQ(ran, "13");
    Wait(1);
    executer.StopAllExecute();
    Wait(2);
    EXPECT_EQ(ran, "13acsb");
}
