// Bitmap-font text boxes: where each glyph lands, when the box redraws, tints,
// and the rising number and typewriter built on them.
#include "Engine/SpriteSheetText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/TimedText.h"
#include "Engine/UpMovingText.h"
#include "Support/HubFixture.h"

namespace {

constexpr const PictureAsset& kSmall = ResourcePool::ImgFontPressStart2PNoSpaceWhite;  // 7 x 8
constexpr const PictureAsset& kLarge = ResourcePool::ImgFontPressStart2PBlack;         // 9 x 10

class SpriteSheetTextTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    seedNumberedStrip(kSmall);
    seedNumberedStrip(kLarge);
  }
  static const platform::PixelBuffer& box(const SpriteSheetText& text) { return *text.frameHolder->pixels(); }
  // The character whose glyph covers this pixel of the box (each cell of the
  // seeded sheets is one flat colour), or 0 for an empty spot.
  static char glyphAt(const SpriteSheetText& text, int x, int y) {
    // Undoes the numbering of the cells: cell n has the colour 0xFF000000 + n + 1, so 0xFF000001
    // is cell 0, the character ASCII_OFFSET. This works only on an untinted box, since a tint
    // overwrites the number.
    const std::uint32_t p = box(text).pixel(x, y);
    return p == 0 ? '\0' : static_cast<char>(p - 0xFF000000u - 1 + SpriteSheetText::ASCII_OFFSET);
  }
};

TEST_F(SpriteSheetTextTest, GlyphsLandByAlignmentAndWrapWhereTheRowEnds) {
  struct Glyph {
    char c;
    int x, y;
  };
  struct Case {
    const char* what;
    const PictureAsset* sheet;
    int cells, rows;
    unsigned align;
    const char* text;
    std::vector<Glyph> glyphs;  // '\0': nothing there
  };
  // Places are counted in whole cells. Centring 7 characters in 5 cells starts at cell (5 - 7) / 2
  // = -1: '1' falls off the left edge, '2' lands at x 0, '6' at 36, and '7' would need a second
  // row that the box lacks. Rows stand 1 px apart unless told otherwise, so the second row of the
  // 10 px font begins at y 11 and y 10 is empty. The curly quote is three bytes in UTF-8 yet takes
  // one cell, which puts 'b' at 18.
  const std::vector<Case> cases = {
      {"a price, right-aligned",
       &kSmall,
       3,
       1,
       SpriteSheetText::ALIGN_RIGHT,
       "50",
       {{'\0', 6, 0}, {'5', 7, 0}, {'0', 14, 0}}},
      {"a full row", &kSmall, 3, 1, SpriteSheetText::ALIGN_RIGHT, "MAX", {{'M', 0, 0}, {'A', 7, 0}, {'X', 20, 7}}},
      {"too long to centre: the first is cut off, the last wraps out",
       &kLarge,
       5,
       1,
       SpriteSheetText::ALIGN_CENTER,
       "1234567",
       {{'2', 0, 0}, {'6', 36, 0}, {'6', 44, 9}}},
      {"a newline starts the next row",
       &kLarge,
       2,
       2,
       SpriteSheetText::ALIGN_LEFT,
       "ab\nc",
       {{'a', 0, 0}, {'b', 9, 0}, {'\0', 0, 10}, {'c', 0, 11}, {'\0', 9, 11}}},
      {"a row wraps in the middle of a word",
       &kLarge,
       4,
       2,
       SpriteSheetText::ALIGN_LEFT,
       "abcde",
       {{'d', 27, 0}, {'e', 0, 11}}},
      {"a character without a glyph keeps its cell",
       &kLarge,
       3,
       1,
       SpriteSheetText::ALIGN_LEFT,
       "a\u2019b",
       {{'a', 0, 0}, {'\0', 9, 0}, {'b', 18, 0}}},
  };
  for (const Case& c : cases) {
    SpriteSheetText text(nullptr);
    text.init();
    text.loadGraphicText(*c.sheet, c.cells, c.align, 0, 0, c.sheet->frameWidth, c.sheet->frameHeight, c.rows);
    // The alignment has to be passed again here: setText() without one starts from the left,
    // however the box was loaded.
    text.setText(c.text, c.align);
    for (const Glyph& g : c.glyphs) EXPECT_EQ(glyphAt(text, g.x, g.y), g.c) << c.what << " at " << g.x << "," << g.y;
  }
}

TEST_F(SpriteSheetTextTest, BoxIsItsCellsAndTakesNoMouse) {
  SpriteSheetText text(nullptr);
  text.loadGraphicText(kLarge, 5, SpriteSheetText::ALIGN_LEFT, -3, 4, 9, 10, 4, 2);
  EXPECT_EQ(box(text).width(), 45);
  // The gap counts only between rows: 4 rows of 10 and 3 gaps of 2 make 46.
  EXPECT_EQ(box(text).height(), 10 * 4 + 3 * 2);
  EXPECT_EQ(text.frameHolder->x(), -3);
  EXPECT_FALSE(text.sprite->mouseEnabled());
  EXPECT_FALSE(text.sprite->mouseChildren());
}

TEST_F(SpriteSheetTextTest, UnchangedTextIsNotRedrawn) {
  SpriteSheetText text(nullptr);
  text.loadGraphicText(kLarge, 5, SpriteSheetText::ALIGN_CENTER, 0, 0, 9, 10);
  text.setText("12", SpriteSheetText::ALIGN_CENTER);
  // The buffer's version changes when its pixels are written, so an equal version afterwards means
  // that no redraw took place.
  const auto drawn = box(text).version();
  text.setText("12", SpriteSheetText::ALIGN_CENTER);
  EXPECT_EQ(box(text).version(), drawn);
  text.setText("12");  // no alignment given: from the left
  EXPECT_NE(box(text).version(), drawn);
  EXPECT_EQ(glyphAt(text, 0, 0), '1');

  text.setText("12", 7);
  EXPECT_TRUE(log.contains("Error: ALINEAMIENTO NO ENCONTRADO."));
  EXPECT_EQ(glyphAt(text, 0, 0), '1');
}

TEST_F(SpriteSheetTextTest, TintStaysOnLaterTexts) {
  SpriteSheetText price(nullptr);
  price.loadGraphicText(kSmall, 3, SpriteSheetText::ALIGN_RIGHT, 0, 0, 7, 8);
  price.setText("50", SpriteSheetText::ALIGN_RIGHT);
  const auto grey = platform::ColorTransform::solid(0x999999);
  price.setColor(grey);
  EXPECT_EQ(box(price).pixel(7, 0), 0xFF999999u);
  const auto tinted = box(price).version();
  price.setColor(grey);  // the same tint again: nothing
  // Passing no colour does not take the tint off; it leaves the pixels alone.
  price.setColor(std::nullopt);
  EXPECT_EQ(box(price).version(), tinted);

  // New glyphs come from the white sheet, so setText() has to apply the kept tint again. The '0'
  // sits in the last of three cells, at x 14.
  price.setText("80", SpriteSheetText::ALIGN_RIGHT);
  EXPECT_EQ(box(price).pixel(14, 0), 0xFF999999u);
  EXPECT_EQ(box(price).pixel(0, 0) >> 24, 0u);  // transparent stays transparent
  price.setColor(platform::ColorTransform::solid(0xFFFFFF));
  EXPECT_EQ(box(price).pixel(14, 0), 0xFFFFFFFFu);
}

TEST_F(SpriteSheetTextTest, RisingNumberLivesOneSecondAndIsReused) {
  UpMovingText number(nullptr);
  number.init();
  number.loadGraphicText(ResourcePool::ImgFontPressStart2PRed, 5, SpriteSheetText::ALIGN_CENTER, 0, 0, 9, 10);
  for (int life = 0; life < 2; ++life) {
    // Each life must start its one second anew. init() also sets the motion to zero, so speed and
    // drag are given after it.
    number.init();
    number.velocityY = -50;
    number.dragY = 30;
    number.setX(100);
    number.setY(300);
    number.setText("12", SpriteSheetText::ALIGN_CENTER);
    // In one second the way is 50 - 30 / 2 = 35 px; 59 frames fall just short of that, within the
    // 1 px allowed. The two frames after the check, rather than one, carry the time past a full
    // second even if the sum of sixtieths is rounded.
    for (int i = 0; i < 59; ++i) frame(1.0 / 60, number);
    EXPECT_FALSE(number.recycleMe) << "life " << life;
    EXPECT_NEAR(number.y(), 300 - 35, 1);  // 50 px/s slowed by 30 px/s²
    frame(1.0 / 60, number);
    frame(1.0 / 60, number);
    EXPECT_TRUE(number.recycleMe);
    EXPECT_FALSE(number.alive);
    EXPECT_FALSE(number.visible());
  }
}

class TimedTextTest : public SpriteSheetTextTest {
 protected:
  void SetUp() override {
    SpriteSheetTextTest::SetUp();
    text.init();
    text.loadGraphicText(kLarge, 34, SpriteSheetText::ALIGN_LEFT, 0, 0, 9, 10, 4);
  }
  TimedText text{nullptr};
};

TEST_F(TimedTextTest, TypesOneCharacterPerUpdateThenHoldsThenEmpties) {
  const std::string message(66, 'x');
  text.startWritting(message, 1, 0.5);
  EXPECT_TRUE(text.startedText);
  EXPECT_TRUE(text.writtingText);
  EXPECT_FALSE(text.waitingText);
  for (int update = 1; update <= 66; ++update) {
    frame(1.0 / 60, text);
    ASSERT_EQ(text.settedText.size(), static_cast<std::size_t>(update));
    EXPECT_TRUE(text.waitingText);
  }
  EXPECT_EQ(text.state, TimedText::State::Typing);
  frame(1.0 / 60, text);  // the 67th update ends the typing
  EXPECT_EQ(text.state, TimedText::State::Holding);
  EXPECT_FALSE(text.writtingText);
  // 30 updates of 1/60 s are the 0.5 s hold. It must be exceeded, so the update after them ends
  // the message and empties the box.
  for (int i = 0; i < 30; ++i) frame(1.0 / 60, text);
  EXPECT_FALSE(text.textFinished);  // exactly the hold: not yet
  frame(1.0 / 60, text);
  EXPECT_TRUE(text.textFinished);
  EXPECT_FALSE(text.startedText);
  EXPECT_EQ(text.state, TimedText::State::Idle);
  EXPECT_EQ(glyphAt(text, 0, 0), '\0');
}

TEST_F(TimedTextTest, OneClickFinishesTheTypingAndTheNextEndsTheMessage) {
  text.skipWait();  // nothing to end yet
  text.startWritting("", 1, 1);
  EXPECT_FALSE(text.startedText);

  // The hold of 60 s is far longer than the test runs, so only the clicks can end the message.
  text.startWritting("Two\nlines", 10, 60);
  text.skipWait();  // no character shows yet
  EXPECT_TRUE(text.writtingText);
  frame(0.01, text);
  // Shows the rest at once and moves on to the hold; from there it is skipWait() that ends the
  // message and empties the box.
  text.finishText();
  EXPECT_EQ(text.state, TimedText::State::Holding);
  EXPECT_TRUE(text.waitingText);
  EXPECT_EQ(glyphAt(text, 0, 11), 'l');  // newlines are kept
  text.finishText();                     // not typing any more: nothing
  text.skipWait();
  EXPECT_TRUE(text.textFinished);
  EXPECT_EQ(text.state, TimedText::State::Idle);
  EXPECT_EQ(glyphAt(text, 0, 11), '\0');
}

}  // namespace
