# A golem arrives: a gravelly roar, a voice from a throat of rubble.
loudness -21
master   highpass 40 lowpass 4000 pad 0 .2 reverb 35 50 60

roar    at 0    peak 0    say en+croak 0 110 Raaargh            | pitch -900 overdrive 14 0 gain -12 fade q .05 .95 .3
gravel  at 0    peak -7   synth 1 brownnoise                     | tremolo 23 85 bandpass 1600 1q fade q .05 1 .4
chest   at 0    peak -10  synth .9 sawtooth 62-48                | lowpass 300 fade q .1 .9 .4
