# Warrior arrives: a low growl, a rattling throat under a voiced "grr".
loudness -21
master   highpass 70 lowpass 2500 pad 0 .1 reverb 15 50 30

throat  at 0    peak 0   vibrato .5 4 .04 sawtooth 105-88        | tremolo 28 80 bandpass 450 1.2q fade q .06 .5 .2
voice   at .02  peak -4  say en+croak 0 130 grrr                 | pitch -300 overdrive 8 0 gain -9
rasp    at 0    peak -12 synth .5 brownnoise                     | tremolo 31 90 lowpass 900 fade q .05 .5 .25
