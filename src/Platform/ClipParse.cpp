// Reads a clip file into ClipData. Every fault names the field it lies in, the
// way the file spells it ("layers[3].x: expected a number or keys"), so an
// artist can go straight to it. Nothing here throws: the reader checks every
// type before it reads.
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "Platform/ClipData.h"

namespace platform {
namespace {

using nlohmann::json;

// The order must follow CopyField: copyRules takes a name's place in this list as the index into
// ClipLayer::copies, so "start" at place 2 fills copies[2], the slot of CopyField::Start.
constexpr std::array<const char*, kCopyFields> kCopyNames{"x", "y", "start", "scale", "rotation", "reachX", "reachY"};
// "note" is accepted here and in kClipFields but read by nothing below, which leaves it free for
// remarks in the file. The array size must equal the number of names: a larger size would leave
// null pointers at the end, and listed would compare a key with them.
constexpr std::array<const char*, 25> kLayerFields{
    "pic",   "wash",   "layers", "use",      "frames", "name", "note", "rect", "start",  "life", "loop", "x",   "y",
    "scale", "scaleX", "scaleY", "rotation", "alpha",  "cell", "tint", "add",  "repeat", "each", "vary", "step"};
constexpr std::array<const char*, 7> kClipFields{"frames", "layers",    "parts", "filmstrip",
                                                 "loops",  "emptyEnds", "note"};
// Far more than any clip needs: the limits only stop a slip of the keyboard
// from making a clip that fills the memory.
constexpr int kMostFrames = 100000;
// Holds for one layer. Repeats inside repeats multiply, so this limit alone would let two nested
// layers reach 1000 x 1000 copies; kMostPictures bounds the product.
constexpr int kMostRepeats = 1000;
constexpr std::int64_t kMostPictures = 20000;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

template <std::size_t N>
bool listed(const std::array<const char*, N>& names, const std::string& key) {
  for (const char* name : names) {
    if (key == name) return true;
  }
  return false;
}

// Says where a file stops being JSON: a pass that accepts every value and keeps
// the parser's complaint.
class SyntaxFinder : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false ends the pass at the first fault, so the message tells of the earliest place
  // where the text breaks.
  bool parse_error(std::size_t, const std::string&, const json::exception& fault) override {
    message = fault.what();
    // Drop the library's own tag, "[json.exception.parse_error.101] ".
    if (const auto close = message.find("] "); message.starts_with("[") && close != std::string::npos) {
      message.erase(0, close + 2);
    }
    return false;
  }
  // Stays as it is only if the pass ends without a call to parse_error, so the caller gets some
  // text either way.
  std::string message = "not JSON";
};

// Walks the JSON tree and fills one ClipData. clip drives it: parts and top layers go through
// layers and layer, which calls kind, and kind calls layers again for nested groups. Each step
// returns false on a fault and its caller passes that straight up, so error_ holds the first fault
// met. One Reader serves one document, since partNames_ is not cleared, and after a failure the
// ClipData is only partly filled and must be dropped.
class Reader {
 public:
  explicit Reader(const PictureResolver& pictures) : pictures_(pictures) {}

  bool clip(const json& doc, ClipData& data);
  const std::string& error() const { return error_; }

 private:
  // Its result is false in every case, so a check can report and leave in one statement. An empty
  // path stands for the whole document and gives the message without a field in front.
  bool fail(const std::string& path, const std::string& message) {
    error_ = path.empty() ? message : path + ": " + message;
    return false;
  }
  bool number(const json& v, const std::string& path, float& out);
  bool whole(const json& v, const std::string& path, int low, int high, int& out);
  bool colour(const json& v, const std::string& path, std::uint32_t& out);
  bool layers(const json& v, const std::string& path, std::vector<ClipLayer>& out);
  bool layer(const json& node, const std::string& path, ClipLayer& out);
  bool kind(const json& node, const std::string& path, ClipLayer& out);
  bool applies(const json& node, const std::string& path, const ClipLayer& layer);
  bool timing(const json& node, const std::string& path, ClipLayer& out);
  bool track(const json& v, const std::string& path, ClipTrack& out);
  bool copyRules(const json& node, const std::string& path, ClipLayer& out);
  bool loops(const json& v, int frames, ClipData& data);
  bool acyclic(const ClipData& data);

  // A reference, so the resolver must outlive the Reader.
  const PictureResolver& pictures_;
  // The names in "parts", gathered before a single layer is read. kind tests "use" against them,
  // and that test is what lets acyclic and clip dereference data.parts.find(...) without looking
  // for end().
  std::set<std::string, std::less<>> partNames_;
  std::string error_;
};

bool Reader::number(const json& v, const std::string& path, float& out) {
  if (!v.is_number() || !std::isfinite(v.get<double>())) return fail(path, "expected a number");
  out = static_cast<float>(v.get<double>());
  return true;
}

// Judges the value and not its spelling: 3 and 3.0 both give 3, while 3.5 is refused. The range is
// tested on the double, before the cast, because casting a double that does not fit an int is
// undefined. Both ends of the range are allowed.
bool Reader::whole(const json& v, const std::string& path, int low, int high, int& out) {
  const bool isWhole =
      v.is_number() && std::isfinite(v.get<double>()) && std::floor(v.get<double>()) == v.get<double>();
  if (!isWhole || v.get<double>() < low || v.get<double>() > high) {
    return fail(path, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  out = static_cast<int>(v.get<double>());
  return true;
}

bool Reader::colour(const json& v, const std::string& path, std::uint32_t& out) {
  const auto bad = [&] { return fail(path, "expected a colour \"#rrggbb\""); };
  if (!v.is_string()) return bad();
  const std::string text = v.get<std::string>();
  if (text.size() != 7 || text[0] != '#') return bad();
  out = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return bad();
    // Each digit pushes the earlier ones up four bits: "#ff8000" grows through 0xF, 0xFF, 0xFF8,
    // 0xFF80 and 0xFF800 to 0xFF8000. Six digits fill 24 bits, so nothing is shifted out.
    out = out << 4 | static_cast<std::uint32_t>(digit);
  }
  return true;
}

// The order of the steps matters. The length comes first because filmstrip and loops are checked
// against it; the names of the parts precede their layers; acyclic precedes the count, which
// follows parts and would not return from a cycle; and linking comes after all lists have their
// final size, because it stores their addresses.
bool Reader::clip(const json& doc, ClipData& data) {
  if (!doc.is_object()) return fail("", "expected an object with frames and layers");
  for (const auto& [key, value] : doc.items()) {
    if (!listed(kClipFields, key)) return fail(key, "unknown field");
  }
  if (!doc.contains("frames")) return fail("frames", "missing");
  if (!whole(doc["frames"], "frames", 1, kMostFrames, data.frames)) return false;
  // Parts may use one another in any order, so their names come first.
  if (doc.contains("parts")) {
    if (!doc["parts"].is_object()) return fail("parts", "expected an object of named layer lists");
    for (const auto& [name, list] : doc["parts"].items()) partNames_.insert(name);
    for (const auto& [name, list] : doc["parts"].items()) {
      if (!layers(list, "parts." + name, data.parts[name])) return false;
    }
  }
  if (!doc.contains("layers")) return fail("layers", "missing");
  if (!layers(doc["layers"], "layers", data.layers)) return false;
  if (doc.contains("filmstrip")) {
    const json& strip = doc["filmstrip"];
    if (!strip.is_array()) return fail("filmstrip", "expected a list of frames");
    for (std::size_t i = 0; i < strip.size(); ++i) {
      int frame = 0;
      // Both ends count here: frame 0 and the frame equal to the clip's length are accepted.
      if (!whole(strip[i], "filmstrip[" + std::to_string(i) + "]", 0, data.frames, frame)) return false;
      data.filmstrip.push_back(frame);
    }
  }
  if (doc.contains("loops") && !loops(doc["loops"], data.frames, data)) return false;
  if (doc.contains("emptyEnds")) {
    if (!doc["emptyEnds"].is_boolean()) return fail("emptyEnds", "expected true or false");
    data.emptyEnds = doc["emptyEnds"].get<bool>();
  }
  if (!acyclic(data)) return false;

  // Every group now finds its layers: its own, or its part's (map nodes stay put).
  const auto link = [&data](auto& self, std::vector<ClipLayer>& list) -> void {
    for (ClipLayer& layer : list) {
      if (layer.kind != LayerKind::Group && layer.kind != LayerKind::ChildClip) continue;
      // The address is that of a vector inside another layer or inside the map, so no list of
      // layers may grow or be moved from here on. find cannot miss, since kind accepted only names
      // of parts.
      layer.group = layer.part.empty() ? &layer.layers : &data.parts.find(layer.part)->second;
      // Goes only into the layer's own list. The layers of a part are linked once, by the loop
      // over data.parts, however many groups use that part.
      self(self, layer.layers);
    }
  };
  link(link, data.layers);
  for (auto& [name, list] : data.parts) link(link, list);

  // Counts a layer once per copy, and a group as itself plus its contents: a group of three
  // pictures repeated 10 times gives 10 x (1 + 3) = 40. The total is cut off at one above the
  // limit, which is enough to know that it is too large and keeps the products small: at most 1000
  // x 20002 is added at a time, far inside 64 bits.
  const auto count = [](auto& self, const std::vector<ClipLayer>& list) -> std::int64_t {
    std::int64_t total = 0;
    for (const ClipLayer& layer : list) {
      const std::int64_t each = layer.group ? 1 + self(self, *layer.group) : 1;
      total = std::min(kMostPictures + 1, total + layer.repeat * each);
    }
    return total;
  };
  if (count(count, data.layers) > kMostPictures) {
    return fail("layers", "would make more than " + std::to_string(kMostPictures) + " pictures; repeat less");
  }
  return true;
}

bool Reader::loops(const json& v, int frames, ClipData& data) {
  if (!v.is_array()) return fail("loops", "expected a list of [first, last]");
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string path = "loops[" + std::to_string(i) + "]";
    if (!v[i].is_array() || v[i].size() != 2) return fail(path, "expected [first, last]");
    std::array<int, 2> loop{};
    // The frame after the last must exist: it is the one that has to match the first.
    if (!whole(v[i][0], path + "[0]", 1, frames - 1, loop[0])) return false;
    // The low end is the loop's own first frame, so a stretch cannot run backwards, though it may
    // be a single frame. With 30 frames, [5, 29] passes and [5, 30] does not.
    if (!whole(v[i][1], path + "[1]", loop[0], frames - 1, loop[1])) return false;
    data.loops.push_back(loop);
  }
  return true;
}

bool Reader::layers(const json& v, const std::string& path, std::vector<ClipLayer>& out) {
  if (!v.is_array()) return fail(path, "expected a list of layers");
  // Sized once before any layer is read, so the reference handed to layer stays valid while that
  // layer fills its own nested lists.
  out.resize(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!layer(v[i], path + "[" + std::to_string(i) + "]", out[i])) return false;
  }
  return true;
}

bool Reader::layer(const json& node, const std::string& path, ClipLayer& out) {
  if (!node.is_object()) return fail(path, "expected a layer (an object)");
  for (const auto& [key, value] : node.items()) {
    if (!listed(kLayerFields, key)) return fail(path + "." + key, "unknown field");
  }
  // kind must run first: it sets out.kind, which applies reads to tell which other fields make
  // sense. The steps below can then store a field without asking again what the layer is.
  if (!kind(node, path, out) || !applies(node, path, out) || !timing(node, path, out)) return false;
  if (node.contains("name")) {
    if (!node["name"].is_string() || node["name"].get<std::string>().empty()) {
      return fail(path + ".name", "expected a name");
    }
    out.name = node["name"].get<std::string>();
  }
  if (node.contains("add")) {
    if (!node["add"].is_boolean()) return fail(path + ".add", "expected true or false");
    out.add = node["add"].get<bool>();
  }
  // A wash already has its colour in out.tint, put there by kind. This line cannot overwrite it,
  // because applies has refused "tint" on everything but pictures.
  if (node.contains("tint") && !colour(node["tint"], path + ".tint", out.tint.emplace())) return false;
  if (node.contains("rect")) {
    const json& r = node["rect"];
    if (!r.is_array() || r.size() != 4) return fail(path + ".rect", "expected [x, y, width, height]");
    std::array<float, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!number(r[i], path + ".rect[" + std::to_string(i) + "]", v[i])) return false;
    }
    if (v[2] <= 0 || v[3] <= 0) return fail(path + ".rect", "width and height must be above 0");
    out.rect = {v[0], v[1], v[2], v[3]};
  }
  const std::pair<const char*, ClipTrack*> tracks[] = {{"x", &out.x},           {"y", &out.y},
                                                       {"scale", &out.scale},   {"scaleX", &out.scaleX},
                                                       {"scaleY", &out.scaleY}, {"rotation", &out.rotation},
                                                       {"alpha", &out.alpha},   {"cell", &out.cell}};
  // A field that is absent leaves its track as ClipLayer set it up, so scales and alpha stay at 1
  // and the others at 0.
  for (const auto& [field, target] : tracks) {
    if (node.contains(field) && !track(node[field], path + "." + field, *target)) return false;
  }
  return copyRules(node, path, out);
}

// Exactly one of pic, wash, layers and use says what the layer is; frames makes a group a child clip.
bool Reader::kind(const json& node, const std::string& path, ClipLayer& out) {
  const char* found = nullptr;
  // The whole list is tried even after a match, to catch a second one: a layer with "pic" and
  // "use" is refused instead of quietly losing one of them.
  for (const char* field : {"pic", "wash", "layers", "use"}) {
    if (!node.contains(field)) continue;
    if (found) return fail(path, std::string("has both ") + found + " and " + field + "; a layer is one thing");
    found = field;
  }
  if (!found) return fail(path, "needs one of pic, wash, layers or use");
  const std::string field = found;
  if (field == "pic") {
    if (!node["pic"].is_string()) return fail(path + ".pic", "expected a picture's name");
    const std::string name = node["pic"].get<std::string>();
    out.kind = LayerKind::Picture;
    // Without a resolver the picture has no pixels, so any "pic" fails just below as an unknown
    // picture does.
    out.picture = pictures_ ? pictures_(name) : ClipPicture{};
    const ClipPicture& p = out.picture;
    if (!p.pixels) {
      return fail(path + ".pic", "no picture " + inQuotes(name) + (p.problem.empty() ? "" : ": " + p.problem));
    }
    // The order guards the remainder: cells below 1 ends the test before it can divide by zero. An
    // empty picture needs its own check, since 0 divides evenly by any count. A strip 64 px wide
    // with 4 cells gives 16 px each; one 66 px wide is refused.
    if (p.cells < 1 || p.pixels->width() % p.cells != 0 || p.pixels->width() == 0) {
      return fail(path + ".pic", inQuotes(name) + " is " + std::to_string(p.pixels->width()) +
                                     " px wide, which does not split into " + std::to_string(p.cells) + " cells");
    }
  } else if (field == "wash") {
    out.kind = LayerKind::Wash;
    if (!colour(node["wash"], path + ".wash", out.tint.emplace())) return false;
  } else if (field == "layers") {
    out.kind = LayerKind::Group;
    if (!layers(node["layers"], path + ".layers", out.layers)) return false;
  } else {
    out.kind = LayerKind::Group;
    if (!node["use"].is_string()) return fail(path + ".use", "expected a part's name");
    out.part = node["use"].get<std::string>();
    if (!partNames_.contains(out.part)) return fail(path + ".use", "no part named " + inQuotes(out.part));
  }
  if (node.contains("frames")) {
    // Both "layers" and "use" have set Group by now, so a child clip may hold its own layers or
    // borrow those of a part.
    if (out.kind != LayerKind::Group) return fail(path + ".frames", "only a group can be a child clip");
    if (!whole(node["frames"], path + ".frames", 1, kMostFrames, out.frames)) return false;
    if (!node.contains("name")) return fail(path + ".frames", "a child clip needs a name, for code to find it");
    if (node.contains("repeat")) return fail(path + ".repeat", "a child clip is one of a kind");
    // Set last, because the check above still needs to see Group. With "repeat" refused, a child
    // clip keeps the default of one copy.
    out.kind = LayerKind::ChildClip;
  }
  return true;
}

// A field that would do nothing on this kind of layer is a mistake, not a choice.
bool Reader::applies(const json& node, const std::string& path, const ClipLayer& layer) {
  const bool picture = layer.kind == LayerKind::Picture, wash = layer.kind == LayerKind::Wash;
  if (node.contains("cell") && !picture) return fail(path + ".cell", "only a picture has cells");
  // A wash is turned away too: its colour is the value of "wash" itself, and a tint beside it
  // would be a second answer to the same question.
  if (node.contains("tint") && !picture) return fail(path + ".tint", "only a picture takes a tint");
  if (node.contains("rect") && !wash) return fail(path + ".rect", "only a wash has a rectangle");
  if (node.contains("add") && !picture && !wash) return fail(path + ".add", "only a picture or a wash blends");
  if (node.contains("rotation") && wash) return fail(path + ".rotation", "a wash never turns");
  return true;
}

// Absent fields keep their defaults, and for life and loop that is an empty optional, which
// differs from every value the file can give, as those begin at 1. A start may be negative.
bool Reader::timing(const json& node, const std::string& path, ClipLayer& out) {
  if (node.contains("start") && !whole(node["start"], path + ".start", -kMostFrames, kMostFrames, out.start)) {
    return false;
  }
  if (node.contains("life") && !whole(node["life"], path + ".life", 1, kMostFrames, out.life.emplace())) return false;
  if (node.contains("loop") && !whole(node["loop"], path + ".loop", 1, kMostFrames, out.loop.emplace())) return false;
  if (node.contains("repeat") && !whole(node["repeat"], path + ".repeat", 1, kMostRepeats, out.repeat)) return false;
  return true;
}

// Fills either the constant or the keys. An empty list is refused, so a track with no keys is one
// whose constant counts.
bool Reader::track(const json& v, const std::string& path, ClipTrack& out) {
  if (v.is_number()) return number(v, path, out.constant);
  if (!v.is_array() || v.empty()) return fail(path, "expected a number or keys [[frame, value, easing], ...]");
  out.keys.resize(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) {
    const std::string at = path + "[" + std::to_string(k) + "]";
    const json& key = v[k];
    if (!key.is_array() || key.size() < 2 || key.size() > 3) {
      return fail(at, "expected [frame, value] or [frame, value, easing]");
    }
    ClipKey& parsed = out.keys[k];
    if (!number(key[0], at + "[0]", parsed.frame) || !number(key[1], at + "[1]", parsed.value)) return false;
    // Without a third entry the key stays Linear, the default of ClipKey.
    if (key.size() == 3) {
      static const std::pair<const char*, Easing> kEasings[] = {{"linear", Easing::Linear},
                                                                {"in", Easing::In},
                                                                {"out", Easing::Out},
                                                                {"smooth", Easing::Smooth},
                                                                {"hold", Easing::Hold}};
      const auto bad = [&] { return fail(at + "[2]", "expected an easing: in, out, smooth or hold"); };
      if (!key[2].is_string()) return bad();
      const std::string name = key[2].get<std::string>();
      bool known = false;
      for (const auto& [word, easing] : kEasings) {
        if (name == word) parsed.easing = easing, known = true;
      }
      if (!known) return bad();
    }
    // Two keys may share a frame: [[0, 1], [5, 1], [5, 0]] passes, while a third key at frame 4 is
    // refused. The comparison holds for every pair because number has let only finite frames
    // through.
    if (k > 0 && parsed.frame < out.keys[k - 1].frame) return fail(at, "keys must run forward in time");
  }
  return true;
}

// The file groups by rule and then by field, and ClipLayer by field and then by rule, so this
// turns the table round: "each": {"x": [0, 5]} and "step": {"x": 2} both land in copies[0], one in
// each and the other in step. Rules for the same field add to one another instead of replacing
// what is there.
bool Reader::copyRules(const json& node, const std::string& path, ClipLayer& out) {
  for (const char* rule : {"each", "vary", "step"}) {
    if (!node.contains(rule)) continue;
    const std::string at = path + "." + rule;
    const json& fields = node[rule];
    if (!fields.is_object()) return fail(at, "expected an object such as {\"x\": ...}");
    for (const auto& [key, value] : fields.items()) {
      std::size_t index = 0;
      while (index < kCopyNames.size() && key != kCopyNames[index]) ++index;
      if (index == kCopyNames.size()) {
        return fail(at + "." + key, "unknown field; copies vary x, y, start, scale, rotation, reachX or reachY");
      }
      CopyRule& target = out.copies[index];
      const std::string field = at + "." + key;
      // Wrapped in a string_view to compare the letters; two plain char pointers would compare by
      // address.
      if (std::string_view(rule) == "step") {
        if (!number(value, field, target.step)) return false;
      } else if (std::string_view(rule) == "vary") {
        if (!value.is_array() || value.size() != 2) return fail(field, "expected [low, high]");
        auto& span = target.vary.emplace();
        if (!number(value[0], field + "[0]", span[0]) || !number(value[1], field + "[1]", span[1])) return false;
      } else {
        if (!value.is_array() || value.empty()) return fail(field, "expected a list of numbers");
        target.each.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
          if (!number(value[i], field + "[" + std::to_string(i) + "]", target.each[i])) return false;
        }
      }
    }
  }
  return true;
}

// A part that uses itself, however indirectly, would never end.
bool Reader::acyclic(const ClipData& data) {
  // Unseen must stay first: the map creates a missing mark with the value zero, and that has to
  // mean a part not visited yet. Open marks the parts on the path being followed, Done those known
  // to end.
  enum class Mark { Unseen, Open, Done };
  std::map<std::string, Mark, std::less<>> marks;
  const auto visit = [&](auto& self, const std::string& part) -> bool {
    Mark& mark = marks[part];
    if (mark == Mark::Done) return true;
    // Coming back to an Open part closes a circle. If a uses b and b uses a, the visit opens a,
    // opens b, then meets a again and reports "parts.a: uses itself". A part used twice side by
    // side is Done by the second time and passes.
    if (mark == Mark::Open) return fail("parts." + part, "uses itself");
    mark = Mark::Open;
    const auto walk = [&](auto& inner, const std::vector<ClipLayer>& list) -> bool {
      for (const ClipLayer& layer : list) {
        if (!layer.part.empty() && !self(self, layer.part)) return false;
        // Groups nested in the part can use parts as well, so their own lists are walked under the
        // same Open mark.
        if (!inner(inner, layer.layers)) return false;
      }
      return true;
    };
    if (!walk(walk, data.parts.find(part)->second)) return false;
    marks[part] = Mark::Done;
    return true;
  };
  // Starting from the parts is enough: no layer can refer to the clip's top list, so a circle can
  // only run through parts.
  for (const auto& [name, list] : data.parts) {
    if (!visit(visit, name)) return false;
  }
  return true;
}

}  // namespace

// Gives either the data and an empty error, or null and the error. The ClipData is made on the
// heap before it is filled, so moving the shared pointer out leaves the object, and the layer
// pointers into it, where they are.
ClipParseResult parseClip(std::span<const std::byte> bytes, const PictureResolver& pictures) {
  const auto* begin = reinterpret_cast<const char*>(bytes.data());
  // The last argument turns exceptions off: text that is not JSON, empty input included, comes
  // back as a discarded value.
  const json doc = json::parse(begin, begin + bytes.size(), nullptr, false);
  if (doc.is_discarded()) {
    SyntaxFinder finder;
    // A second pass over the same bytes, made only after a failure, because the discarded value
    // carries no reason. Its result is ignored; the finder's message is what counts.
    json::sax_parse(begin, begin + bytes.size(), &finder);
    return {nullptr, finder.message};
  }
  auto data = std::make_shared<ClipData>();
  Reader reader(pictures);
  if (!reader.clip(doc, *data)) return {nullptr, reader.error()};
  return {std::move(data), {}};
}

}  // namespace platform
