/*
 * Lays out a fixed table of heroes as two rows of tiles and reports a press through the pick
 * callback. The constructor first refreshes the roster's availability, then decides for each tile
 * whether it is live, and only live tiles get a listener. It closes nothing itself: picking and
 * cancelling are left to the callbacks. The owner calls update() for the button and destroy() at
 * the end.
 */
#include "GameStates/HeroChooser.h"

#include "Engine/Defines.h"
#include "GUI/Pictures.h"
#include "GUI/TitleButton.h"
#include "LevelDatas/HeroRoster.h"
#include "LevelDatas/HeroTable.h"
#include "LevelDatas/PersistentData.h"

namespace {

using L = LevelIdentifiers;

constexpr int kTileWidth = 102, kTileHeight = 104;
constexpr double kTileStep = kTileWidth + 5;
constexpr double kRow1X = 193, kRow1Y = 150;
// Row 2 starts half a tile step further right, as 107 / 2 is about 54, so its three offered tiles
// sit centred under the four above. Its y is 150 + 104 + 5 = 259, which puts CANCEL at 368.
constexpr double kRow2X = kRow1X + 54, kRow2Y = kRow1Y + kTileHeight + 5;
constexpr int kRow1Tiles = 4;
constexpr double kTitleX = 199, kTitleY = 25;
constexpr double kCancelY = kRow2Y + kTileHeight + 5;

struct TileSpec {
  L::CharacterId hero;
  bool offered;  // false: made like the others, then hidden and closed to the mouse
};

// In order: row 1 from the left, then row 2.
constexpr TileSpec kTiles[] = {
    {L::CHARACTER_LEX_PALADIN, true},
    {L::CHARACTER_MAGNUS_STEELBLADE, true},
    {L::CHARACTER_PETER_ELF_GREEN, true},
    {L::CHARACTER_DARK_BLOOD_III, true},
    {L::CHARACTER_ROSE_MAGMA_HEART, true},
    {L::CHARACTER_ANAKYN_ROCK, true},
    {L::CHARACTER_SHARK_WATERFALLS_STUART, true},
    {L::CHARACTER_LOUIS_LOONY_JOCKER, false},
    {L::CHARACTER_ALEXANDER_RED_DEVIL, false},
};

// A missing roster or a hero that is not in it counts as not playable.
bool playable(unsigned hero) {
  const HeroDefinition* entry = Defines::heroDefinitions ? Defines::heroDefinitions->find(hero) : nullptr;
  return entry && entry->canUse;
}

}  // namespace

HeroChooser::HeroChooser(platform::Container* mainMC, platform::Container* layer,
                         std::function<void(unsigned hero)> pick, std::function<void()> cancel) {
  // This has to come before the tiles are made, because playable() reads the canUse flags it
  // updates.
  if (Defines::heroDefinitions) {
    Defines::heroDefinitions->updateAvailability(static_cast<int>(PersistentData::currentLevel));
  }
  selectOverlay = makePicture(layer, ResourcePool::ImgBackgroundSelectOverlay, 0, 0);
  int index = 0;
  for (const TileSpec& entry : kTiles) {
    const bool row1 = index < kRow1Tiles;
    // Index 5 is past the four tiles of row 1, so it becomes column 1 of row 2, at x 247 + 107 =
    // 354.
    const int column = row1 ? index : index - kRow1Tiles;
    const double x = (row1 ? kRow1X : kRow2X) + column * kTileStep;
    const double y = row1 ? kRow1Y : kRow2Y;
    ++index;
    const HeroTable::Row* row = HeroTable::find(entry.hero);
    // The hax build offers the two heroes that are never playable.
    const bool offered = entry.offered || (Defines::DEBUG_MODE && Defines::DEBUG_HAX);
    // The row is part of the test because a live tile dereferences it for its portrait just below.
    const bool live = offered && playable(entry.hero) && row;
    Tile tile{entry.hero, live,
              makePicture(layer, live ? *row->portrait : ResourcePool::ImgUnknown, x, y, kTileWidth, kTileHeight)};
    if (live) {
      // The callback and the hero are captured by value, since the press comes long after this
      // constructor's arguments are gone.
      tile.picture->sprite->on(platform::MouseEventType::Down,
                               [pick, hero = entry.hero](const platform::MouseEvent&) { pick(hero); });
    }
    if (!offered) {
      tile.picture->setVisible(false);
      tile.picture->sprite->setMouseEnabled(false);
      tile.picture->sprite->setMouseChildren(false);
    }
    tiles.push_back(std::move(tile));
  }
  selectYourCharacter = makePicture(layer, ResourcePool::ImgSelectYOurCharacter, kTitleX, kTitleY);
  overlayCancelButton = makeTitleButton(mainMC, layer, "CANCEL", std::move(cancel));
  overlayCancelButton->setX(Defines::stageWidth / 2 - overlayCancelButton->width() / 2);
  overlayCancelButton->setY(kCancelY);
  overlayCancelButton->setVisible(PersistentData::tutorialFinished);
}

void HeroChooser::update() { overlayCancelButton->update(); }

// Each picture is destroyed explicitly before clear() frees the tiles that own them.
void HeroChooser::destroy() {
  selectOverlay->destroy();
  for (Tile& tile : tiles) tile.picture->destroy();
  tiles.clear();
  selectYourCharacter->destroy();
  overlayCancelButton->destroy();
}
