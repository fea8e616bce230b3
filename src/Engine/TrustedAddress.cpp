/*
 * Decides whether the client may load from an address by reducing it to scheme, host and port and
 * comparing these with each listed origin, which goes through the same parser. parseOrigin()
 * lowers the case and fills in the default port, so an upper-case host or a written-out 443 on
 * https still matches. Path, query and fragment play no part, and an address that does not parse
 * matches nothing.
 */
#include "Engine/TrustedAddress.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower() is undefined for negative values other than EOF, so each byte goes in as unsigned
  // char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::optional<Origin> parseOrigin(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  Origin o;
  o.scheme = lower(url.substr(0, colon));
  if (o.scheme != "https" && o.scheme != "http") return std::nullopt;
  std::string_view rest = url.substr(colon + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Credentials before the host are refused: they make an address read as one
  // host and load from another.
  if (rest.find('@') != std::string_view::npos || rest.find('\\') != std::string_view::npos) return std::nullopt;
  std::string_view host = rest, port;
  // A bracketed IPv6 host has colons of its own, so the port is looked for only after the closing
  // bracket. The host keeps its brackets, the form isLoopbackHost() compares with.
  if (rest.starts_with("[")) {
    const auto close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = rest.substr(0, close + 1);
    const std::string_view after = rest.substr(close + 1);
    if (!after.empty()) {
      if (!after.starts_with(":")) return std::nullopt;
      port = after.substr(1);
    }
  } else if (const auto p = rest.rfind(':'); p != std::string_view::npos) {
    host = rest.substr(0, p);
    port = rest.substr(p + 1);
  }
  if (host.empty()) return std::nullopt;
  o.host = lower(host);
  // A colon with nothing after it counts as no port. The digit and length checks come before
  // stoi(), which throws on text it can't convert; five digits give at most 99999, and the range
  // check then refuses 0 and anything above 65535.
  if (!port.empty()) {
    if (!allDigits(port) || port.size() > 5) return std::nullopt;
    o.port = std::stoi(std::string(port));
    if (o.port <= 0 || o.port > 65535) return std::nullopt;
  } else {
    o.port = o.scheme == "https" ? 443 : 80;
  }
  return o;
}

bool isLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8, written as four decimal parts.
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  std::size_t at = 0;
  // The <= lets a trailing dot count as an empty part, which allDigits() refuses. With < the loop
  // would stop after the four parts of "127.0.0.1." and accept it.
  while (at <= host.size()) {
    const auto dot = host.find('.', at);
    const std::string_view part = host.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
    if (!allDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    at = dot + 1;
  }
  return parts == 4;
}

bool isTrustedClientAddress(std::string_view url, std::span<const std::string_view> trustedOrigins) {
  const auto origin = parseOrigin(url);
  if (!origin) return false;
  // This holds for listed origins too: a plain http entry can match only on a loopback host.
  if (origin->scheme != "https" && !isLoopbackHost(origin->host)) return false;
  return std::any_of(trustedOrigins.begin(), trustedOrigins.end(), [&](std::string_view trusted) {
    const auto listed = parseOrigin(trusted);
    return listed && *listed == *origin;
  });
}
