/*
 * Walks a tar archive header by header and maps each regular file's path to a span over the
 * caller's bytes. Other record types are stepped over, except long-name records, whose text
 * replaces the next header's name.
 */
#include "Platform/Archive.h"

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t kBlock = 512;

// Skips spaces and NULs and stops at any other non-octal character: "00000001750" gives 1000, a
// blank field 0.
std::uint64_t octal(std::span<const std::byte> field) {
  std::uint64_t value = 0;
  for (std::byte b : field) {
    const char c = static_cast<char>(b);
    if (c >= '0' && c <= '7') {
      value = value * 8 + static_cast<std::uint64_t>(c - '0');
    } else if (c != ' ' && c != '\0') {
      break;
    }
  }
  return value;
}

// A name that fills its field has no terminating NUL, so the field's end also stops it.
std::string text(std::span<const std::byte> field) {
  std::string out;
  for (std::byte b : field) {
    if (b == std::byte{0}) break;
    out.push_back(static_cast<char>(b));
  }
  return out;
}

}  // namespace

Archive::Archive(std::span<const std::byte> bytes) {
  std::size_t at = 0;
  std::string longName;  // a GNU long-name record names the member after it
  while (at + kBlock <= bytes.size()) {
    const auto header = bytes.subspan(at, kBlock);
    if (header[0] == std::byte{0}) return;  // the two zero blocks that end the archive
    const std::uint64_t size = octal(header.subspan(124, 12));
    const char type = static_cast<char>(header[156]);
    const std::size_t dataAt = at + kBlock;
    // The loop condition keeps dataAt within bytes.size(), so this subtraction cannot wrap,
    // whereas dataAt + size could.
    if (size > bytes.size() - dataAt) {
      ok_ = false;
      return;
    }
    const auto data = bytes.subspan(dataAt, size);
    std::string name = longName.empty() ? text(header.subspan(0, 100)) : longName;
    longName.clear();
    if (type == 'L') {
      longName = text(data);
    } else if (type == '0' || type == '\0') {
      const std::string prefix = text(header.subspan(345, 155));
      if (!prefix.empty() && text(header.subspan(257, 5)) == "ustar") name = prefix + "/" + name;
      if (name.starts_with("./")) name.erase(0, 2);
      // When a path occurs twice, the later member wins.
      members_.insert_or_assign(std::move(name), data);
    }
    // Data is padded to whole blocks: 1000 bytes advance by 1024, 0 bytes by none.
    at = dataAt + (size + kBlock - 1) / kBlock * kBlock;
  }
}

std::optional<std::span<const std::byte>> Archive::find(std::string_view path) const {
  const auto it = members_.find(path);
  if (it == members_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
