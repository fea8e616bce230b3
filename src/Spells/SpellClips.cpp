/*
 * Hooks callbacks onto numbered frames of effect clips, so they run as the clip plays rather than
 * from a spell's update.
 */
#include "Spells/SpellClips.h"

#include "Platform/Services.h"

namespace spells {

void attachSwordPunishmentScripts(platform::Clip& clip) {
  clip.addFrameScript(36, [] { platform::log("SOTP!"); });
  clip.addFrameScript(52, [&clip] { clip.stop(); });
}

void attachIronSkinScripts(platform::Clip& clip) {
  clip.addFrameScript(2, [&clip] {
    if (platform::Clip* brusken = clip.childClip("brusken")) brusken->gotoAndPlay(1);
  });
  clip.addFrameScript(148, [&clip] { clip.stop(); });
}

}  // namespace spells

SpellJackInTheBoxClip::SpellJackInTheBoxClip(platform::Clip* clip) {
  if (!clip) return;
  jitbspell = clip->childClip("jitbspell");
  // These callbacks keep `this`, so the object must stay alive and in place while the clip can run
  // them.
  clip->addFrameScript(1, [this] {
    spellID = 0;
    spellNumFrames = 1;
  });
  for (int frame = ICON_FIRST_FRAME; frame <= ICON_LAST_FRAME; ++frame) {
    clip->addFrameScript(frame, [this] {
      // With spellNumFrames 4, spellID 2 gives frame 1 + 2 * 4 = 9.
      if (jitbspell) jitbspell->gotoAndStop(static_cast<int>(1 + spellID * spellNumFrames));
    });
  }
  clip->addFrameScript(STOP_FRAME, [clip] { clip->stop(); });
}
