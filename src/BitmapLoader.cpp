/*
 * Fetches a picture through the platform's loader and turns the outcome into state that the owner
 * can poll. A load ends either in bitmap or in error, and finished is raised in both cases. The
 * callbacks reach the object through a weak pointer to the cell in self_, so an answer may come
 * later than the object lives.
 */
#include "BitmapLoader.h"

#include <span>
#include <string_view>

#include "Platform/Services.h"

BitmapLoader::BitmapLoader() : self_(std::make_shared<BitmapLoader*>(this)) {}

BitmapLoader::~BitmapLoader() { *self_ = nullptr; }

bool BitmapLoader::load(const std::string& url) {
  if (loading) return false;
  platform::Loader* loader = platform::services().loader;
  finished = false;
  loading = true;
  bitmap.reset();
  image_.reset();
  error.clear();
  // Without a loader the load still counts as started: it returns true and ends at once with
  // finished and an error, so the owner needs no separate path.
  if (!loader) {
    error = "ioErrorHandler: nothing can be loaded here";
    loading = false;
    finished = true;
    return true;
  }
  std::weak_ptr<BitmapLoader*> weak = self_;
  // Wraps a handler so that it runs only while the loader object exists. The generic argument lets
  // one wrapper serve both picture bytes and error texts.
  auto with = [weak](auto fn) {
    return [weak, fn](auto arg) {
      if (auto self = weak.lock(); self && *self) fn(**self, arg);
    };
  };
  loader->load(url, {.complete = with([](BitmapLoader& me, std::span<const std::byte> bytes) {
                       me.finished = true;
                       me.loading = false;
                       auto picture = platform::PixelBuffer::decodePng(bytes);
                       if (!picture) {
                         me.error = "Error on complete: the banner is not a picture";
                         return;
                       }
                       me.image_ = std::make_unique<platform::Image>(
                           std::make_shared<const platform::PixelBuffer>(std::move(*picture)));
                       me.bitmap = std::make_unique<platform::Container>();
                       me.bitmap->addChild(*me.image_);
                     }),
                     .ioError = with([](BitmapLoader& me, std::string_view text) {
                       me.error = "ioErrorHandler: " + std::string(text);
                       me.loading = false;
                       me.finished = true;
                     }),
                     .securityError = with([](BitmapLoader& me, std::string_view text) {
                       me.error = "Security error: " + std::string(text);
                       me.loading = false;
                       me.finished = true;
                     })});
  return true;
}
