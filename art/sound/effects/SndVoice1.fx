# Crossbow man arrives: a gruff two-beat "ready", rough in the throat.
loudness -21
master   highpass 110 equalizer 2400 1q 4 pad 0 .1 reverb 15 50 30

word    at 0   peak 0    say en-gb-scotland+m3 22 150 Ready!     | tempo .95 overdrive 6 0 gain -8
breath  at 0   peak -20  synth .15 pinknoise                     | bandpass 1800 1q fade q .02 .15 .1
