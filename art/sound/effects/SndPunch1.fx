# A golem's punch: a heavy swing of air, and rock crunching at 0.3 s.
loudness -24
master   highpass 40 pad 0 .1 reverb 22 50 40

swing   at 0                   peak -9  synth .3 brownnoise       | bandpass 350 1q fade q .22 .3 .04
thump   at .3                  peak 0   drum 35 120               | lowpass 500
crunch  at .3,.312,.327,.345   peak -4  synth .03 brownnoise      | bandpass 1400 1q fade l 0 .03 .025
gravel  at .31                 peak -10 synth .12 whitenoise      | tremolo 60 90 bandpass 3000 1q fade l 0 .12 .11
