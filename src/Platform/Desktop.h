#pragma once
// The desktop's own services: records as files, links in the user's browser, a
// loader that has nothing to load from, and the steady clock.
#include <memory>
#include <string>

#include "Platform/Services.h"

namespace platform {

// Records as `<name>.json` files in one folder (the user's data folder for the game).
class FileStorage final : public Storage {
 public:
  explicit FileStorage(std::string folder);  // ends with a separator
  ReadResult read(std::string_view name, std::string& out) override;
  bool write(std::string_view name, std::string_view data) override;
  bool setAside(std::string_view name) override;
  std::string pathOf(std::string_view name) const;

 private:
  std::string folder_;
};

// Installs the desktop's clock, storage, links and loader into services().
class DesktopServices {
 public:
  DesktopServices();
  ~DesktopServices();

 private:
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Links> links_;
  std::unique_ptr<Loader> loader_;
};

}  // namespace platform
