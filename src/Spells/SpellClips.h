#pragma once
// The code that three effect clips carry on their own timelines. Each is put
// on a clip once, when its spell is made; a spell that is only read has no
// clip and gets none. A clip whose drawing lacks a named child goes without
// that part.
#include "Platform/Clip.h"

namespace spells {

// Sword Punishment: frame 36 notes the strike in the log, frame 52 stops the
// clip's own timeline.
void attachSwordPunishmentScripts(platform::Clip& clip);

// Iron Skin: each showing of frame 2 starts the figure `brusken` afresh on its
// own timeline; frame 148 stops the clip's own timeline.
void attachIronSkinScripts(platform::Clip& clip);

}  // namespace spells

// The box of Jack in the Box: its child `jitbspell` holds one icon per
// sub-spell, and frames 60 to 180 show the icon of sub-spell `spellID`.
class SpellJackInTheBoxClip {
 public:
  static constexpr int ICON_FIRST_FRAME = 60;
  static constexpr int ICON_LAST_FRAME = 180;
  static constexpr int STOP_FRAME = 181;

  // Puts the scripts on the clip; with none, only the members remain.
  explicit SpellJackInTheBoxClip(platform::Clip* clip);
  SpellJackInTheBoxClip(const SpellJackInTheBoxClip&) = delete;
  SpellJackInTheBoxClip& operator=(const SpellJackInTheBoxClip&) = delete;

  platform::Clip* jitbspell = nullptr;
  unsigned spellID = 0;         // the sub-spell to show; frame 1 resets it
  unsigned spellNumFrames = 1;  // frames of jitbspell per icon
};
