#pragma once
// Which addresses the portal's client may be loaded from. The page names the
// address, so it is outside input: only origins listed in the settings are
// trusted, compared as parsed origins, and only over HTTPS (plain HTTP only for a
// loopback host, where the tests serve their own client).
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct Origin {
  std::string scheme;  // lower case
  std::string host;    // lower case
  int port = 0;        // the scheme's default when the address names none
  bool operator==(const Origin&) const = default;
};

// The origin of an absolute http or https address; none for anything else.
std::optional<Origin> parseOrigin(std::string_view url);
bool isLoopbackHost(std::string_view host);
bool isTrustedClientAddress(std::string_view url, std::span<const std::string_view> trustedOrigins);
