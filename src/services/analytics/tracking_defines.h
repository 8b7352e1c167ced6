/*
 * Holds the texts that the analytics code sends as event names, and the reasons given for
 * interstitial requests. Code refers to the constants, while the services see the text on the
 * right: renaming a constant changes nothing outside, but editing its text starts a new event
 * there and separates it from the data already collected. As inline constexpr views of literals
 * they need no construction at start-up and can be used from any static initialiser.
 */
#pragma once

#include <string_view>

namespace TrackingDefines {

// Event names.
inline constexpr std::string_view LEVEL_START = "level_start";
// Shared by journey and special-event levels, which are told apart by "level_mode". The "success"
// parameter is "true" or "false" for journeys and "True" or "False" for special events, so a query
// over both has to accept either spelling.
inline constexpr std::string_view LEVEL_END = "level_end";
inline constexpr std::string_view FINISH_STAGE = "finish_stage";
// A prefix in Milestones, which appends the stage: stage 5 is sent as "complete_stage_5". A change
// here also changes the names looked up in the token map.
inline constexpr std::string_view COMPLETE_STAGE = "complete_stage";
// Also a prefix, followed by level and then journey, as in "complete_level_3_2".
inline constexpr std::string_view COMPLETE_LEVEL = "complete_level";
inline constexpr std::string_view FIRST_OPEN_LANGUAGE = "first_open_language";
inline constexpr std::string_view CLASSIC_FIRST_WINSTAGE = "classic_first_winstage";
inline constexpr std::string_view CLASSIC_END = "classic_end";
inline constexpr std::string_view DAILY_CHALLENGE_WIN = "dailychallenge_win";
inline constexpr std::string_view DAILY_CHALLENGE_FIRST_START = "dailychallenge_first_start";
inline constexpr std::string_view DAILY_CHALLENGE_FIRST_WIN = "dailychallenge_first_win";
inline constexpr std::string_view DAILY_CHALLENGE_PLAY_PREV_DAY = "dailychallenge_play_previous_day";
inline constexpr std::string_view DAILY_CHALLENGE_PLAY = "dailychallenge_play";
inline constexpr std::string_view DAILY_CHALLENGE_END = "dailychallenge_end";
inline constexpr std::string_view TODAY_DAILY_CHALLENGE_HOME = "today_dailychallenge_home";
inline constexpr std::string_view TODAY_DAILY_CHALLENGE_MAIN = "today_dailychallenge_main";
// The text ends in "complete", without the final d of the constant.
inline constexpr std::string_view DAILY_CHALLENGE_COMPLETED = "dailychallenge_complete";
inline constexpr std::string_view JOURNEY_JOIN_POPUP = "journey_join_popup";
inline constexpr std::string_view JOURNEY_JOIN_HOME = "journey_join_home";
inline constexpr std::string_view JOURNEY_CLOSE_POPUP = "journey_close_popup";
inline constexpr std::string_view JOURNEY_SHOW = "journey_show";
inline constexpr std::string_view JOURNEY_COMPLETE = "journey_complete";
inline constexpr std::string_view JOURNEY_FAIL_RETRY = "journey_fail_retry";
inline constexpr std::string_view JOURNEY_FAIL_BACK = "journey_fail_back";
inline constexpr std::string_view JOURNEY_HIGHEST_WIN_STREAK = "journey_highest_winstreak";
inline constexpr std::string_view PLAY_ADD_ROW_FIRST_MOVE = "play_add_row_first_move";
inline constexpr std::string_view BUTTON_CLICK = "button_click";
inline constexpr std::string_view TOTAL_PUSH_NOTIFICATION = "total_push_notification";
inline constexpr std::string_view SUCCESS_PUSH_NOTIFICATION = "success_push_notification";
inline constexpr std::string_view OPEN_NOTIFICATION = "open_notification";
inline constexpr std::string_view PLAYJOURNEY_NOTIFICATION = "playjourney_notification";
// SendProfile uses the same words as parameter keys, for this and for the highest score, but
// writes them as literals; editing these two constants leaves those keys as they are.
inline constexpr std::string_view HIGHEST_STAGE = "highest_stage";
inline constexpr std::string_view HIGHEST_SCORE = "highest_score";
inline constexpr std::string_view TUTORIAL_MECHANIC_SHOW = "tutorial_mechanic_show";
inline constexpr std::string_view TUTORIAL_MECHANIC_CLOSE = "tutorial_mechanic_close";
inline constexpr std::string_view TUTORIAL_MECHANIC_CONTINUE = "tutorial_mechanic_continue";
// Goes with a "name" parameter made of "theme_" and the theme's lower-case name.
inline constexpr std::string_view THEME_SELECT = "theme_select";
// Like the popup's opening event, sent with an empty parameter list.
inline constexpr std::string_view THEME_POPUP_CLOSE = "theme_popup_close";
inline constexpr std::string_view THEME_POPUP_OPEN = "theme_popup_open";
inline constexpr std::string_view THEME_UNLOCK = "theme_unlock";
inline constexpr std::string_view REVIVE_CANCEL = "revive_cancel";
inline constexpr std::string_view REVIVE_SUCCESS = "revive_success";
inline constexpr std::string_view REVIVE_RESULT = "revive_result";
// The fb_mobile_ texts are predefined event names of the Facebook SDK, so their spelling is not
// free to choose. Their word order differs from that of the constants.
inline constexpr std::string_view FB_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
inline constexpr std::string_view FB_INITIATED_CHECKOUT = "fb_mobile_initiated_checkout";
inline constexpr std::string_view FB_UNLOCKED_ACHIEVEMENT = "fb_mobile_achievement_unlocked";
// The leaderboard events sent by TrackingUtils begin with the user, device and timestamp
// parameters, followed by their own.
inline constexpr std::string_view LEADERBOARD_VIEWED = "leaderboard_viewed";
inline constexpr std::string_view LEADERBOARD_SUBMIT_SCORE = "leaderboard_submit_score";
inline constexpr std::string_view LEADERBOARD_SYNC_START = "leaderboard_sync_start";
// Success and failure have separate names here, and the "result" parameter repeats the outcome.
// Score submission instead uses one name for both and relies on "result".
inline constexpr std::string_view LEADERBOARD_SYNC_SUCCESS = "leaderboard_sync_success";
inline constexpr std::string_view LEADERBOARD_SYNC_FAIL = "leaderboard_sync_fail";
inline constexpr std::string_view LEADERBOARD_LOGIN_SUCCESS = "leaderboard_login_success";
inline constexpr std::string_view LEADERBOARD_LOGIN_FAIL = "leaderboard_login_fail";
// Its "error_code" is sent even when empty, whereas the result events leave the parameter out for
// an empty error.
inline constexpr std::string_view LEADERBOARD_ERROR = "leaderboard_error";
inline constexpr std::string_view USER_PROFILE_SET_UP = "user_profile_set_up";
// Carries the same five parameters as the set-up event, so the name alone separates them.
inline constexpr std::string_view USER_PROFILE_UPDATE = "user_profile_update";
// Not a prefix: the stage travels in the "value" parameter. A search for names starting with
// "complete_stage_" finds this event as well as the numbered ones.
inline constexpr std::string_view COMPLETE_STAGE_VALUE = "complete_stage_value";

// Placement reasons of interstitial requests.
inline constexpr std::string_view NEW_GAME_CLASSIC_FROM_HOME = "new game classic from home";
// Reasons are phrases with spaces and event names use underscores, so no text belongs to both
// groups.
inline constexpr std::string_view PLAY_LEVEL_FROM_JOURNEY = "play level from journey";
inline constexpr std::string_view CONTINUE_CLASSIC_FROM_HOME = "continue classic from home";
inline constexpr std::string_view PLAY_DC_FROM_HOME = "play dc from home";
inline constexpr std::string_view PLAY_PRE_DC_FROM_MAIN_DAILY = "play pre dc from main daily";
// Distinct from "continue from win journey" below; reports treat the two as different reasons.
inline constexpr std::string_view NEXT_LEVEL_FROM_WIN_JOURNEY = "next level from win journey";
inline constexpr std::string_view CONTINUE_DC_FROM_MAIN_DAILY = "continue dc from main daily";
inline constexpr std::string_view PLAY_LEVEL_FROM_SPECIAL_EVENT = "play level from special event";
inline constexpr std::string_view RETRY_FROM_LOSE_CLASSIC = "retry from lose classic";
inline constexpr std::string_view CONTINUE_FROM_WIN_DC = "continue from win dc";
inline constexpr std::string_view CONTINUE_DC_FROM_HOME = "continue dc from home";
inline constexpr std::string_view RETRY_FROM_LOSE_JOURNEY = "retry from lose journey";
inline constexpr std::string_view RETRY_FROM_LOSE_LOSE_DC = "retry from lose dc";
inline constexpr std::string_view BACK_FROM_LOSE_CLASSIC = "back from lose classic";
inline constexpr std::string_view NEW_GAME_CLASSIC_FROM_SCORE = "new game classic from score";
inline constexpr std::string_view SHOW_ADS_INTER_BEFORE_SHOW_POPUP = "show ads inter before show popup";
inline constexpr std::string_view CONTINUE_FROM_WIN_JOURNEY = "continue from win journey";
inline constexpr std::string_view RETRY_FROM_LOSE_EVENT = "retry from lose event";
inline constexpr std::string_view CONTINUE_CLASSIC_FROM_SCORE = "continue classic from score";
inline constexpr std::string_view BACK_FROM_LOSE_JOURNEY = "back from lose journey";
inline constexpr std::string_view BACK_FROM_LOSE_DC = "back from lose dc";
inline constexpr std::string_view BACK_FROM_WIN_JOURNEY = "back from win journey";
inline constexpr std::string_view CONTINUE_FROM_WIN_EVENT = "continue from win event";

}  // namespace TrackingDefines
