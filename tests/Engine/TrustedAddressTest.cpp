/*
 * Checks which script addresses are accepted against a list of origins. Scheme, host and port must
 * all match one entry, whatever path or query follows, and plain http passes only for a loopback
 * host, even when listed. Text that merely contains a listed origin is refused.
 */
#include "Engine/TrustedAddress.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(TrustedAddress, OnlyListedOriginsOverHttpsOrLoopback) {
  constexpr std::array<std::string_view, 2> listed = {"https://api.portal.example", "http://127.0.0.1:8123"};
  struct Case {
    const char* url;
    bool trusted;
  };
  // Upper case makes no difference, and for https port 443 equals no port at all.
  const Case cases[] = {
      {"https://api.portal.example/client.js", true},
      {"HTTPS://API.Portal.Example:443/v1/client.js?x=1", true},
      {"http://127.0.0.1:8123/client.js", true},
      {"https://api.portal.example.evil.example/client.js", false},
      {"https://api.portal.example@evil.example/client.js", false},
      {"https://evil.example/?https://api.portal.example", false},
      {"http://api.portal.example/client.js", false},  // listed host, but plain HTTP
      {"https://api.portal.example:8443/client.js", false},
      {"http://127.0.0.1:9999/client.js", false},
      {"javascript:alert(1)", false},
      {"//api.portal.example/client.js", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isTrustedClientAddress(c.url, listed), c.trusted) << c.url;
}

TEST(TrustedAddress, PlainHttpIsTrustedOnlyForLoopbackEvenWhenListed) {
  constexpr std::array<std::string_view, 2> listed = {"http://portal.example", "http://localhost:3000"};
  EXPECT_FALSE(isTrustedClientAddress("http://portal.example/c.js", listed));
  EXPECT_TRUE(isTrustedClientAddress("http://localhost:3000/c.js", listed));
  // The first number must be exactly 127 and nothing may follow the fourth, so comparing only the
  // start of the text is not enough.
  EXPECT_TRUE(isLoopbackHost("127.10.0.1"));
  EXPECT_FALSE(isLoopbackHost("127.0.0.1.evil.example"));
  EXPECT_FALSE(isLoopbackHost("1270.0.0.1"));
}

}  // namespace
