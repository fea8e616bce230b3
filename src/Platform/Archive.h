#pragma once
// The game's assets travel as one tar archive: embedded in the desktop program,
// fetched by the browser build. This reads it in place, without copying.
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Archive {
 public:
  Archive() = default;
  // Indexes the archive's members. The bytes must outlive the archive. A damaged
  // archive gives the members before the damage and reports it through ok().
  explicit Archive(std::span<const std::byte> bytes);

  // The bytes of the member at this path ("units/ImgWarrior.png"), if present.
  std::optional<std::span<const std::byte>> find(std::string_view path) const;
  bool ok() const { return ok_; }
  std::size_t size() const { return members_.size(); }

 private:
  std::map<std::string, std::span<const std::byte>, std::less<>> members_;
  bool ok_ = true;
};

// The whole archive: carried by the desktop program; in the browser empty until
// it has arrived (see archiveArrival in Program.h).
std::span<const std::byte> embeddedArchiveBytes();
// The few pictures the loading screen shows, there from the very start.
std::span<const std::byte> bootArchiveBytes();

}  // namespace platform
