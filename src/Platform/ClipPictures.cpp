/*
 * Turns a JSON table into a function that finds pictures by name. readPictureTable checks all
 * entries first and stops at the first bad one, without decoding anything. The resolver it returns
 * keeps the entries, calls the loader when a name is first asked for, and answers later calls from
 * the stored result.
 */
#include "Platform/ClipPictures.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>

namespace platform {
namespace {

using nlohmann::json;

struct Entry {
  int cells = 1;
  float pivotX = 0;
  float pivotY = 0;
  // Empty until the first lookup. A failed load is stored as well, with its problem text, so a
  // missing file is tried only once.
  std::optional<ClipPicture> loaded;
};

// A name becomes a path, so it may hold nothing that leaves the folder.
bool plainName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool finiteNumber(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

}  // namespace

PictureTable readPictureTable(std::span<const std::byte> bytes, PictureLoader load) {
  const auto* begin = reinterpret_cast<const char*>(bytes.data());
  const json doc = json::parse(begin, begin + bytes.size(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return {nullptr, "expected an object of NAME: [cells, pivotX, pivotY]"};
  auto entries = std::make_shared<std::map<std::string, Entry, std::less<>>>();
  for (const auto& [name, value] : doc.items()) {
    if (!plainName(name)) return {nullptr, name + ": a name may hold only letters, digits, _ and -"};
    const bool shaped = value.is_array() && value.size() == 3 && finiteNumber(value[0]) && finiteNumber(value[1]) &&
                        finiteNumber(value[2]);
    if (!shaped) return {nullptr, name + ": expected [cells, pivotX, pivotY]"};
    const double cells = value[0].get<double>();
    // Tested as a double, before the cast: 4 and 4.0 pass, 0, 4.5 and 1001 do not.
    if (cells < 1 || cells > 1000 || std::floor(cells) != cells) {
      return {nullptr, name + ": cells must be a whole number from 1 to 1000"};
    }
    entries->emplace(name, Entry{static_cast<int>(cells), value[1].get<float>(), value[2].get<float>(), std::nullopt});
  }
  // The map is held by shared pointer because copying a std::function copies its captures; this
  // way all copies share the decoded pictures.
  PictureResolver resolver = [entries, load = std::move(load)](std::string_view name) -> ClipPicture {
    const auto found = entries->find(name);
    if (found == entries->end()) return {};
    Entry& entry = found->second;
    if (!entry.loaded) {
      const std::string path = "parts/" + found->first + ".png";
      ClipPicture picture{load(path), entry.cells, entry.pivotX, entry.pivotY, {}};
      if (!picture.pixels) picture.problem = path + " is missing or not a PNG";
      entry.loaded = std::move(picture);
    }
    return *entry.loaded;
  };
  return {std::move(resolver), {}};
}

}  // namespace platform
