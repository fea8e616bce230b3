/*
 * Builds and refreshes the fixed parts of the battle display. createUI loads each piece, places it
 * and adds it to one of the layers; some pieces take their position from earlier ones, so its
 * order matters. After that updateButtons and setClock refresh what changes, and destroy drops the
 * listeners and the pieces. Unknown background and hero ids are logged and get a default picture.
 */
#include "GameStates/BattleHud.h"

#include <string>

#include "Engine/Defines.h"
#include "Engine/ESound.h"
#include "GameStates/BattleLayers.h"
#include "LevelDatas/HeroTable.h"
#include "Platform/Services.h"
#include "Platform/Stage.h"
#include "Utils/Math/NumberUtils.h"

namespace {

using L = LevelIdentifiers;
using R = ResourcePool;

constexpr int kGlyph = 9, kGlyphHeight = 10;
constexpr int kClockCells = 8, kClockRows = 2;
constexpr int kButtonWidth = 47, kButtonHeight = 23;
constexpr int kPortraitWidth = 102, kPortraitHeight = 104;  // anchored at the bottom centre

struct Backdrop {
  L::BackgroundId id;
  const PictureAsset& picture;
};
constexpr Backdrop kBackdrops[] = {
    {L::BACKGROUND_MAGNUS_STEELBLADE, R::ImgBackgroundMagnus},
    {L::BACKGROUND_PETER_ELF_GREEN, R::ImgBackgroundElf},
    {L::BACKGROUND_DARK_BLOOD_III, R::ImgBackgroundDarkBlood},
    {L::BACKGROUND_ROSE_MAGMA_HEART, R::ImgBackgroundMagmaHearth},
    {L::BACKGROUND_ANAKYN_ROCK, R::ImgBackgroundAnakyn},
    {L::BACKGROUND_SHARK_WATERFALLS_STUART, R::ImgBackgroundSharkWaterfall},
    {L::BACKGROUND_LOUIS_LOONY_JOCKER, R::ImgBackgroundJocker},
    {L::BACKGROUND_ALEXANDER_RED_DEVIL, R::ImgBackgroundAlexander},
    {L::BACKGROUND_TUTORIAL, R::ImgBackgroundTutorial},
};

// For pieces that need no offset or frame size. Strips, portraits and the clock need more
// arguments and are loaded one by one in createUI().
void place(SpriteBitmap& piece, const PictureAsset& picture, double x, double y, platform::Container& layer) {
  piece.init();
  piece.loadGraphic(picture);
  piece.setX(x);
  piece.setY(y);
  layer.addChild(*piece.sprite);
}

// Takes the piece out of hit testing, so a press on it can reach what lies beneath.
void ignoreMouse(SpriteBitmap& piece) {
  piece.sprite->setMouseEnabled(false);
  piece.sprite->setMouseChildren(false);
}

}  // namespace

BattleHud::BattleHud(platform::Container* mainMC, std::function<void()> pauseHandler)
    : background(mainMC),
      playerSpellsFrame(mainMC),
      statusPlayerUI(mainMC),
      unitButtonBar(mainMC),
      stock(mainMC),
      timeLabel(mainMC),
      portraitAlly(mainMC),
      magicBar(mainMC),
      backgroundHealthPlayer(mainMC),
      portraitEnemy(mainMC),
      enemySpellFrame(mainMC),
      backgroundHealthIA(mainMC),
      hearthAlly(mainMC),
      hearthEnemy(mainMC),
      manaIcon(mainMC),
      pauseButton(mainMC, std::move(pauseHandler), R::ImgPauseButton, kButtonWidth, kButtonHeight),
      soundButton(mainMC) {}

void BattleHud::createUI(const LevelData& level, BattleLayers& layers) {
  // Shuts off the whole layer, children included. Anything that must take clicks has to go on
  // another one, as the pause and sound buttons do on uiMCBack.
  layers.uiMCTop.setMouseEnabled(false);
  layers.uiMCTop.setMouseChildren(false);

  place(playerSpellsFrame, R::ImgUIPlayerSpellsFrame, 135, 0, layers.uiMCTop);
  // Hangs off the spells frame: 135 - 7 = 128 across and 0 + 76 = 76 down. The stock below is
  // given this position in turn.
  place(statusPlayerUI, R::ImgStatusPlayerFrame, playerSpellsFrame.x() - 7, playerSpellsFrame.y() + 76,
        layers.uiMCBack);
  place(unitButtonBar, R::ImgUnitButtonBar, 45, 425, layers.uiMCTop);
  ignoreMouse(unitButtonBar);
  stock.create({.foodX = 48, .woodX = 126, .mineralX = 204, .populationX = 264, .y = 11, .populationCells = 6},
               statusPlayerUI.x(), statusPlayerUI.y(), &layers.uiMCTop);
  timeLabel.init();
  timeLabel.loadGraphicText(R::ImgFontPressStart2PWhite, kClockCells, SpriteSheetText::ALIGN_LEFT, 0, 0, kGlyph,
                            kGlyphHeight, kClockRows);
  timeLabel.setScaleX(2);
  timeLabel.setScaleY(2);
  // Each row has 8 cells: two spaces put the four letters of TIME in the middle, and the time
  // fills its row. setClock() replaces this text.
  timeLabel.setText("  TIME\n99:99:99");
  timeLabel.setX(470);
  timeLabel.setY(6);
  layers.uiMCTop.addChild(*timeLabel.sprite);

  portraitAlly.init();
  loadPortrait(portraitAlly, level.allyCharacter);
  // Anchored at the bottom centre, the 102 x 104 bust starts at x = 67 - 51 = 16 and y = 103 - 103
  // = 0. The magic bar then goes to x = 16 - 6 = 10 and y = 104, just under the bust.
  portraitAlly.setX(67);
  portraitAlly.setY(103);
  layers.uiMCTop.addChild(*portraitAlly.sprite);
  place(magicBar, R::ImgUIMagicBar, portraitAlly.topLeftCornerX() - 6, portraitAlly.y() + 1, layers.uiMCBack);
  place(backgroundHealthPlayer, R::ImgBackgroundHealth, 10, 204, layers.gameMC);

  portraitEnemy.init();
  loadPortrait(portraitEnemy, level.enemyCharacter);
  portraitEnemy.setFacing(SpriteBitmap::FACING_LEFT);
  portraitEnemy.setX(733);
  portraitEnemy.setY(103);
  layers.uiMCTop.addChild(*portraitEnemy.sprite);
  // The corner leaves the mirroring out, so it is the mirrored bust's left edge.
  place(enemySpellFrame, R::ImgEnemySpellFrame, 0, portraitEnemy.topLeftCornerY(), layers.uiMCTop);
  // The width is known only once the picture is loaded, so x is set after place(): the frame ends
  // 10 pixels left of the bust, whose left edge is 733 - 51 = 682.
  enemySpellFrame.setX(portraitEnemy.topLeftCornerX() - 10 - enemySpellFrame.width());
  place(backgroundHealthIA, R::ImgBackgroundHealth, 676, 204, layers.gameMC);

  place(hearthAlly, R::ImgHearthIcon, 5, 203, layers.gameUnsortedMC);
  ignoreMouse(hearthAlly);
  place(hearthEnemy, R::ImgHearthIcon, 672, 203, layers.gameUnsortedMC);
  ignoreMouse(hearthEnemy);
  place(manaIcon, R::ImgManaIcon, 5, 104, layers.uiMCTop);
  ignoreMouse(manaIcon);

  pauseButton.init();
  pauseButton.setX(689);
  pauseButton.setY(113);
  layers.uiMCBack.addChild(*pauseButton.sprite);

  soundButton.init();
  soundButton.loadGraphic(R::ImgSoundButton, 0, 0, kButtonWidth, kButtonHeight);
  soundButton.setX(738);
  soundButton.setY(113);
  soundButton.setFrame(ESound::mute() ? 1 : 0, true);
  platform::Container& sound = *soundButton.sprite;
  sound.on(platform::MouseEventType::Click, [](const platform::MouseEvent&) { Defines::muteSound(); });
  // Captures this, so destroy() has to remove it before the HUD goes.
  sound.on(platform::MouseEventType::Over, [this](const platform::MouseEvent&) { onSoundOverHandler(); });
  sound.on(platform::MouseEventType::Out,
           [](const platform::MouseEvent&) { Defines::showCursor(platform::Cursor::Arrow); });
  layers.uiMCBack.addChild(sound);
}

void BattleHud::onSoundOverHandler() {
  const platform::Container* container = soundButton.sprite.get();
  if (container && container->mouseEnabled()) Defines::showCursor(platform::Cursor::Hand);
}

void BattleHud::updateButtons() {
  pauseButton.update();
  // The mute can be changed from outside the HUD, so the frame is set from it at each call: 1 for
  // muted, 0 for sounding.
  soundButton.setFrame(ESound::mute() ? 1 : 0);
}

void BattleHud::setClock(double seconds) { timeLabel.setText("  TIME\n" + NumberUtils::clockText(seconds)); }

void BattleHud::loadBackground(SpriteBitmap& back, const LevelData& level) {
  for (const Backdrop& b : kBackdrops) {
    if (b.id == level.background) {
      back.loadGraphic(b.picture);
      return;
    }
  }
  // No row matched; a picture is loaded all the same, so the battle still has a background.
  platform::log("INVALID BACKGROUND: " + std::to_string(level.background));
  back.loadGraphic(R::ImgBackgroundMagnus);
}

void BattleHud::markLimits(platform::Container& layer) {
  // Unless both debug flags are set at compile time, nothing is drawn and limitLines stays empty.
  if constexpr (!(Defines::DEBUG_MODE && Defines::DEBUG_OTHER)) return;
  constexpr std::uint32_t kLineColor = 0xFF00FF;
  // Drawn for the debug layer, then laid on the battlefield, beneath the units.
  auto line = [&](double x1, double y1, double x2, double y2) {
    std::unique_ptr<platform::Image> mark = Defines::createLine(x1, y1, x2, y2, kLineColor);
    if (!mark) return;
    layer.addChild(*mark);
    // The HUD owns the marks and has to keep them for as long as the layer shows them; destroy()
    // clears the list.
    limitLines.push_back(std::move(mark));
  };
  // Coordinates start at 0, so the last column and row are one less than the size.
  const double right = Defines::stageWidth - 1, bottom = Defines::stageHeight - 1;
  for (unsigned y : {Defines::TOP_LIMIT, Defines::BOT_LIMIT, Defines::TOP_SPAWN_LIMIT, Defines::BOT_SPAWN_LIMIT}) {
    line(0, y, right, y);
  }
  for (unsigned x : {Defines::LEFT_LIMIT_DEFENCE, Defines::RIGHT_LIMIT_DEFENCE, Defines::LEFT_LIMIT_ATTACK,
                     Defines::RIGHT_LIMIT_ATTACK, Defines::LEFT_LIMIT_TURRET, Defines::RIGHT_LIMIT_TURRET,
                     Defines::LEFT_LIMIT_CASTLE, Defines::RIGHT_LIMIT_CASTLE}) {
    line(x, 0, x, bottom);
  }
}

void BattleHud::loadPortrait(SpriteBitmap& portrait, unsigned heroId) {
  const HeroTable::Row* hero = HeroTable::find(heroId);
  const PictureAsset* picture = hero ? hero->portrait : nullptr;
  // Covers both an unknown hero and a known one without a portrait.
  if (!picture) {
    platform::log("INVALID PORTRAIT: " + std::to_string(heroId));
    picture = &R::ImgUnknown;
  }
  // The offsets are -51 and -103, which puts the bottom pixel row at the sprite's own y.
  portrait.loadGraphic(*picture, -kPortraitWidth / 2.0, -(kPortraitHeight - 1), kPortraitWidth, kPortraitHeight);
}

void BattleHud::destroy() {
  stock.destroy();
  limitLines.clear();
  if (soundButton.sprite) soundButton.sprite->offAll();
  // The casts give the list one element type; with mixed pointer types the loop would not compile.
  for (SpriteBitmap* piece :
       {&playerSpellsFrame, &statusPlayerUI, &unitButtonBar, static_cast<SpriteBitmap*>(&timeLabel), &portraitAlly,
        &magicBar, &backgroundHealthPlayer, &portraitEnemy, &enemySpellFrame, &backgroundHealthIA, &hearthAlly,
        &hearthEnemy, &manaIcon, static_cast<SpriteBitmap*>(&pauseButton), &soundButton, &background}) {
    piece->destroy();
  }
}
