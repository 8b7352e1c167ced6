#pragma once

/// The ad formats. NUM also stands for a format that the game does not know.
enum class AdsType { Banner, Interstitial, RewardedVideo, NUM };
