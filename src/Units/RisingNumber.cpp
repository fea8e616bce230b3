/*
 * Hands out rising texts from a pool: a new object is registered and given its font once, then new
 * and reused ones alike are restarted with the same motion and their own text.
 */
#include "Units/RisingNumber.h"

#include "Engine/Defines.h"
#include "Engine/GenericPooler.h"
#include "Engine/UpMovingText.h"

namespace {

// Screen y grows downwards, so the negative speed is a rise, which the drag then slows.
constexpr double kRise = -50, kDrag = 30;
constexpr int kGlyphWidth = 9, kGlyphHeight = 10;

}  // namespace

UpMovingText* takeRisingNumber(GenericPooler* pool, platform::Container* mainMC, unsigned owner,
                               const PictureAsset& font, int cells, std::string_view text) {
  if (!pool) return nullptr;
  auto [made, number] = pool->recycle<UpMovingText>(mainMC, owner);
  // Reused numbers skip this block, or the same pointer would enter the lists twice.
  if (made) {
    if (Defines::textGameMC && number->sprite) Defines::textGameMC->addChild(*number->sprite);
    if (Defines::entitiesGame) Defines::entitiesGame->push_back(number);
    if (Defines::sortMeText) Defines::sortMeText->push_back(number);
    number->init();
    number->loadGraphicText(font, cells, SpriteSheetText::ALIGN_CENTER, 0, 0, kGlyphWidth, kGlyphHeight);
  }
  // Speed, drag and text are set after init(), so nothing from a reused number's last showing
  // carries over into them.
  number->init();
  number->velocityY = kRise;
  number->dragY = kDrag;
  number->setText(text, SpriteSheetText::ALIGN_CENTER);
  return number;
}
