/*
 * Holds analytics events against a list of the forms they may take. Catalogue writes the forms as
 * short texts, Forms compiles them into a pattern for the name and a set of parameters, and
 * CatalogueFault looks for one form that fits an event in both. The type of a parameter is part of
 * its name here, as a mark at the end, so one comparison of sets finds a missing, an extra and a
 * wrongly typed parameter alike.
 */
#include "support/event_catalogue.h"

#include <array>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace {

// A parameter is a text unless its name ends in "#" (an integer) or "." (a double).
struct Entry {
    // A regular expression that has to match the whole name of an event, so one entry can serve
    // several events.
    std::string names;
    // Parted by spaces. Left out, it means that the event has no parameters, not that they are
    // unchecked.
    std::string parameters{};
};

std::vector<Entry> Catalogue() {
    // The shared parts carry a space at the end where they are joined to others. Spaces too many
    // do no harm, one too few would fuse two names into one.
    const std::string counters = " pair_matched# hint_used# addrow_left# time_taken.";
    const std::string common = "user_id device_id timestamp ";
    const std::string submitted = common + "leaderboard_type score_value# result";
    // Entries with the same name are alternatives, and an event must fit one of them completely.
    // So level_start takes a text level_mode together with parameter_internet, or an integer
    // level_mode without it, but no mixture of the two.
    std::vector<Entry> entries{
        {"level_start", "level_mode level# parameter_internet"},
        {"level_start", "level_mode# level#"},
        {"level_end", "level_mode level# success current_stage#" + counters},
        {"level_end", "level_mode# level# success"},
        {"classic_start", "current_stage# current_score# parameter_internet"},
        {"classic_end", "current_stage# success current_score#" + counters},
        {"classic_end|classic_first_winstage|classic_play|play_add_row_first_move"},
        {"complete_stage_(1|2|3|4|5|10|15|20|25|30|40|50)|complete_level_[0-9]+_[123]"},
        {"finish_stage", "stage# add_row_left#"},
        {"complete_stage", "param_placement# value#"},
        {"highest_stage|highest_score|journey_highest_winstreak", "value#"},
        {"use_add_row", "level_mode# row_added# time_distance#"},
        {"use_add_row", "level_mode row_added# time_distance#"},
        {"use_add_row|use_hint|get_hint_with_reward"},

        {"tutorial_(begin|complete_step[0-9]+|skip|restart|settings_begin)"},
        {"tutorial_complete", "time_taken."},
        {"tutorial_mechanic_(show|close|continue)", "name"},

        {"dailychallenge_play", "target_score# parameter_today parameter_internet"},
        {"dailychallenge_(play_previous_day|first_start|win|first_win)|today_dailychallenge_(home|main)"},
        {"dailychallenge_end", "target_score# success current_stage# current_score#" + counters},
        {"dailychallenge_complete", "date"},

        {"journey_(show|join_popup|close_popup|join_home)|playjourney_notification|open_notification",
         "name"},
        {"journey_complete", "name time_taken."},
        {"journey_fail_(retry|back)|(total|success)_push_notification"},

        {"revive_(success|cancel)|theme_popup_(open|close)|popuprate_(show|click|feedback)|popupjoinfb_"
         "click"},
        {"revive_result", "value"},
        {"theme_select", "name"},
        {"theme_unlock", "theme_name"},
        {"button_click", "param_placement"},
        {"first_open_language", "language"},

        {"leaderboard_login_success", common + "result"},
        {"leaderboard_login_fail", common + "result error_code"},
        {"leaderboard_sync_start", common + "leaderboard_type"},
        {"leaderboard_sync_(success|fail)", common + "leaderboard_type result"},
        {"leaderboard_sync_fail", common + "leaderboard_type result error_code"},
        {"leaderboard_submit_score", submitted},
        {"leaderboard_submit_score", submitted + " error_code"},
        {"leaderboard_error", common + "error_code"},
        {"leaderboard_viewed", common},
        {"user_profile_(set_up|update)",
         "highest_score# highest_stage# gem_badge# block_badge# daily_badge#"},

        {"ADS_INTERSTITIAL_(SHOW|SHOW_FORCED|COMPLETE|CLICK|LOAD_FAILED_SHOWING)"},
        {"ADS_(REWARD|AUDIO_ICON)_(SHOW|COMPLETE|CLICK)|ad_view_(5|10|15)|ad_click_(3|5|10|15|20)"},
        {"ad_impression", "ad_platform ad_source ad_unit_name ad_format currency value."},
    };

    const std::string revenue =
        " mediation_type ad_unit ad_network country instance_id valuemicros. value. currency";
    const std::string mediated = revenue + " ad_unit_name ad_unit_id instance_name placement precision ab" +
                                 " encrypted_cpm segment_name lifetime_revenue. conversion_value#";
    // The level mode is a text in one round and an integer in the other. Each round adds three
    // entries, as ad_revenue_sdk may come with or without a placement, which makes six in all.
    for (const char* level : {" level_mode level#", " level_mode# level#"}) {
        entries.push_back({"ad_revenue_addition", revenue + level + " adFormat"});
        entries.push_back({"ad_revenue_sdk", mediated + level});
        entries.push_back({"ad_revenue_sdk", mediated + level + " param_placement"});
    }
    return entries;
}

// An entry made ready for comparing. In a set, the order in which parameters were written does not
// matter.
struct Form {
    std::regex names;
    std::set<std::string> parameters;
};

std::vector<Form> Forms() {
    std::vector<Form> forms;
    for (const Entry& entry : Catalogue()) {
        std::istringstream words(entry.parameters);
        // Reading words from the stream splits at any run of spaces, and an empty text gives an
        // empty set.
        forms.push_back({std::regex(entry.names), {std::istream_iterator<std::string>(words), {}}});
    }
    return forms;
}

}  // namespace

std::optional<std::string> CatalogueFault(const engine::TraceEntry& event) {
    // Built at the first call and kept, as compiling the patterns for every event would be slow.
    static const std::vector<Form> FORMS = Forms();
    // The place of a mark is the index of the type that the value holds: text, integer, double,
    // flag. No catalogue word can contain a space, so an event with a flag never fits.
    static constexpr std::array TYPE_MARKS{"", "#", ".", " (a flag)"};
    if (event.name.starts_with("test_")) return std::nullopt;

    // A level_mode of 2 and a level of 5, both integers, give "level#" and "level_mode#", which
    // the second level_start entry accepts. With the text "classic" as the mode the set has
    // "level_mode" instead, and no level_start entry fits.
    std::set<std::string> parameters;
    for (const auto& [name, value] : event.params) parameters.insert(name + TYPE_MARKS.at(value.index()));
    for (const Form& form : FORMS) {
        // The sets are compared first, which spares most forms the slower match of the name.
        if (form.parameters == parameters && std::regex_match(event.name, form.names)) return std::nullopt;
    }
    // The parameters are listed with their marks, so a wrong type shows in the message.
    std::string fault = "The event catalogue has no " + event.name + " with these parameters:";
    for (const std::string& parameter : parameters) fault += " " + parameter;
    return fault;
}
