#pragma once
// The sponsor's banner on the loading screen comes from an address, not from
// the game's archive: this fetches one such picture and holds it once decoded.
#include <memory>
#include <string>

#include "Platform/Display.h"

// Loads one picture from an address; its owner polls `finished` once per frame.
class BitmapLoader {
 public:
  BitmapLoader();
  ~BitmapLoader();
  BitmapLoader(const BitmapLoader&) = delete;
  BitmapLoader& operator=(const BitmapLoader&) = delete;

  // Starts a load; false, changing nothing, while one is under way.
  bool load(const std::string& url);

  bool finished = false;
  bool loading = false;
  std::unique_ptr<platform::Container> bitmap;  // holds the picture once loaded
  std::string error;                            // why it failed, or empty

 private:
  std::shared_ptr<BitmapLoader*> self_;  // outcomes that arrive after destruction find null
  std::unique_ptr<platform::Image> image_;
};
