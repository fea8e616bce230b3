/*
 * Shows the lines of a battle script in a balloon and lets clicks hurry them. beginMessage or
 * beginLesson sets the pieces up and starts the typing, update moves the typing on, and runMessage
 * is asked again and again until the text has finished. A click does not touch the text itself: it
 * only raises msgFixerButtonReady, which the next runMessage acts on.
 */
#include "Castles/Dialogue.h"

#include "Engine/Defines.h"
#include "Platform/Stage.h"

namespace {

constexpr double kBalloonX = 87, kBalloonY = 137;
constexpr double kAllyTailX = 92, kEnemyTailX = 705, kTailY = 116;
constexpr double kTextX = 101, kTextY = 144;
// Two rows of 33 cells at double size fill the balloon's plain area.
constexpr int kTextCells = 33, kTextRows = 2;
// A 9 by 10 glyph doubled is 18 by 20, so spacing aside a full row is 33 * 18 = 594 wide, from x
// 101 to 695.
constexpr int kGlyphWidth = 9, kGlyphHeight = 10;
constexpr double kTextScale = 2;

void placePicture(SpriteText& picture, const PictureAsset& image, double x, double y, platform::Container* layer) {
  picture.init();
  picture.loadGraphic(image);
  picture.setX(x);
  picture.setY(y);
  picture.sprite->setMouseEnabled(false);
  picture.sprite->setMouseChildren(false);
  if (layer) layer->addChild(*picture.sprite);
}

}  // namespace

Dialogue::Dialogue(platform::Container* mainMC, platform::Container* uiLayer, platform::Container* gameLayer)
    : textBallon(mainMC),
      textBallonPointerAlly(mainMC),
      textBallonPointerEnemy(mainMC),
      textBallonText(mainMC),
      msgFixer(mainMC) {
  placePicture(textBallon, ResourcePool::ImgTextArea, kBalloonX, kBalloonY, uiLayer);
  placePicture(textBallonPointerAlly, ResourcePool::ImgTextPointer, kAllyTailX, kTailY, uiLayer);
  placePicture(textBallonPointerEnemy, ResourcePool::ImgTextPointer, kEnemyTailX, kTailY, uiLayer);
  // Both tails use the same picture, so the one on the right is mirrored.
  textBallonPointerEnemy.setFacing(SpriteBitmap::FACING_LEFT);
  textBallonText.init();
  textBallonText.loadGraphicText(ResourcePool::ImgFontPressStart2PBlack, kTextCells, SpriteSheetText::ALIGN_LEFT, 0, 0,
                                 kGlyphWidth, kGlyphHeight, kTextRows);
  textBallonText.setScaleX(kTextScale);
  textBallonText.setScaleY(kTextScale);
  textBallonText.setX(kTextX);
  textBallonText.setY(kTextY);
  if (uiLayer) uiLayer->addChild(*textBallonText.sprite);
  setDialogVisible(false);

  msgFixer.init();
  msgFixer.loadGraphic(ResourcePool::ImgTransparentButton);
  platform::Container& catcher = *msgFixer.sprite;
  catcher.on(platform::MouseEventType::Click, [this](const platform::MouseEvent&) { onMSGHandler(); });
  Defines::handCursorOver(catcher);
  if (gameLayer) gameLayer->addChild(catcher);
  setMSGFixerEnabled(false);
}

Dialogue::~Dialogue() = default;

void Dialogue::setDialogVisible(bool value) {
  for (SpriteText* piece : {&textBallon, &textBallonPointerAlly, &textBallonPointerEnemy}) piece->setVisible(value);
  textBallonText.setVisible(value);
  textBallonText.setText("", textBallonText.align);
}

void Dialogue::setMSGFixerEnabled(bool enabled) {
  if (!msgFixer.sprite) return;
  msgFixer.setVisible(enabled);
  msgFixer.sprite->setMouseEnabled(enabled);
  msgFixer.sprite->setMouseChildren(enabled);
  // The hand cursor comes from the catcher, so taking the catcher away also puts the arrow back.
  if (!enabled) Defines::showCursor(platform::Cursor::Arrow);
}

void Dialogue::armCatcher(bool enabled) {
  setMSGFixerEnabled(enabled);
  msgFixerButtonReady = false;
}

// The catcher goes off at the click, so a second click cannot come before runMessage has dealt
// with the first and armed it again.
void Dialogue::onMSGHandler() {
  setMSGFixerEnabled(false);
  msgFixerButtonReady = true;
}

void Dialogue::type(const ScriptCommand& command) {
  textBallonText.startWritting(command.text(), command.typingSeconds(), command.holdSeconds());
}

// Hiding everything first clears the last speaker's tail and text; then only the pieces this
// speaker needs come back.
void Dialogue::beginMessage(const ScriptCommand& command, Speaker speaker) {
  setDialogVisible(false);
  textBallon.setVisible(true);
  if (speaker == Speaker::Ally) textBallonPointerAlly.setVisible(true);
  if (speaker == Speaker::Enemy) textBallonPointerEnemy.setVisible(true);
  textBallonText.setVisible(true);
  if (command.clickable()) armCatcher(true);
  type(command);
}

// A click during typing completes the text and arms the catcher again for a second click; a click
// during the hold skips the rest of it and leaves the catcher off. The finish test comes after
// both, so a message whose hold simply runs out closes the same way.
bool Dialogue::runMessage(const ScriptCommand& command) {
  const bool clickable = command.clickable();
  if (clickable && msgFixerButtonReady) {
    if (textBallonText.writtingText) {
      textBallonText.finishText();
      armCatcher(true);
    } else if (textBallonText.waitingText) {
      textBallonText.skipWait();
      armCatcher(false);
    }
  }
  if (!textBallonText.textFinished) return false;
  setDialogVisible(false);
  if (clickable) armCatcher(false);
  return true;
}

void Dialogue::beginLesson(const ScriptCommand& command) {
  setDialogVisible(false);
  textBallon.setVisible(true);
  textBallonText.setVisible(true);
  type(command);
}

// Disarming also drops a click that was caught but not yet handled, so it cannot hurry a later
// message.
void Dialogue::silence() {
  setDialogVisible(false);
  armCatcher(false);
}

void Dialogue::update() {
  textBallon.update();
  textBallonPointerAlly.update();
  textBallonPointerEnemy.update();
  textBallonText.update();
}

void Dialogue::destroy() {
  textBallon.destroy();
  textBallonPointerAlly.destroy();
  textBallonPointerEnemy.destroy();
  textBallonText.destroy();
  msgFixer.destroy();
}
