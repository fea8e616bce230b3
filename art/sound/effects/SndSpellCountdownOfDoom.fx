# Death's hourglass: a clock ticks over a low drone; at 2.33 s the scythe sweeps
# and a funeral bell tolls.
loudness -20
master   highpass 40 pad 0 .3 reverb 45 50 80

drone   at 0            peak -6   synth 2.4 sawtooth 55 sawtooth 82.4 | lowpass 500 tremolo .7 30 fade t .3 2.4 .1
tick    at 0,.4,.8,1.2,1.6,2  peak -4   drum 76 100            | fade l 0 .06 .05
tock    at .2,.6,1,1.4,1.8,2.2 peak -6  drum 77 100            | fade l 0 .06 .05
sweep   at 2.03         peak -5   synth .3 pinknoise           | bandpass 2500 1q fade t .28 .3 .02
scythe  at 2.33         peak -3   synth .5 sine 3150 sine 4760 sine 6810 | fade l 0 .5 .48
bell    at 2.33         peak 0    gm 14 50 .8 127              | fade l 0 .87 .4
toll    at 2.33         peak -6   synth .9 sine 146.8 sine 293.7 sine 351 | fade l 0 .9 .88
