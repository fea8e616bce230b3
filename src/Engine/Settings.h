#pragma once
// The addresses the game reaches out to, all in one place. The defaults are
// placeholders on reserved example hosts; a release sets the real ones here.
#include <array>
#include <string_view>

namespace settings {

// The maker's site, the portal's site (with its referral keys), the ad service's
// page of further games, and the game's page in the Android store.
inline constexpr std::string_view kMardovenUrl = "https://mardoven.example/";
inline constexpr std::string_view kOstravelleUrl = "https://ostravelle.example/?haref=vornholm&src=vornholm";
inline constexpr std::string_view kMarketUrl = "https://games.adservice.example/more?link=vornholm";
inline constexpr std::string_view kVornAndroidUrl = "https://store.example/apps/details?id=example.mardoven.vornholm";

// The sponsor's banner on the loading screen and where a click on it leads.
inline constexpr std::string_view kBannerImageUrl = "https://ads.ostravelle.example/banner/vornholm.png";
inline constexpr std::string_view kBannerClickUrl = "https://ostravelle.example/sponsor?src=vornholm";

// The portal's client, loaded as a script in the portal build: the default
// address, and the only origins it may come from (an address named by the page
// must be one of them). An empty hash skips the integrity check.
inline constexpr std::string_view kOstravelleClientUrl = "https://api.ostravelle.example/client/v1/client.js";
// A test build adds the loopback origin on which its tests serve their own client.
#ifdef VORNHOLM_TEST_CLIENT_ORIGIN
inline constexpr std::array<std::string_view, 2> kOstravelleClientOrigins = {"https://api.ostravelle.example",
                                                                             VORNHOLM_TEST_CLIENT_ORIGIN};
#else
inline constexpr std::array<std::string_view, 1> kOstravelleClientOrigins = {"https://api.ostravelle.example"};
#endif
inline constexpr std::string_view kOstravelleClientIntegrity = "";

// The ad service's identifier for this game; nothing in the game reads it.
inline constexpr std::string_view kAdServiceGameId = "vornholm-0000";

}  // namespace settings
