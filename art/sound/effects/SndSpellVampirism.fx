# Red gloom: bats flit over an organ chord; the bite at 1.79 s and a draining slurp.
loudness -20
master   highpass 60 pad 0 .3 reverb 45 50 80

organ   at 0            peak -6   gm 19 50,53,57,62 1.9 90     | fade t .3 2 .5
bat1    at .1,.45,.9,1.3      peak -10 synth .05 sine 7200:5400 | fade l 0 .05 .04
bat2    at .25,.7,1.1,1.5     peak -11 synth .04 sine 8100:6300 | fade l 0 .04 .03
wings   at .15,.6,1.05,1.45   peak -12 synth .14 brownnoise    | tremolo 18 90 bandpass 700 1q fade q .02 .14 .08
bite    at 1.79         peak 0    drum 37 127                  | speed .8
crunch  at 1.79         peak -1   synth .07 brownnoise         | bandpass 1500 1q fade l 0 .07 .06
slurp   at 1.84         peak -7   synth .45 sine 720:180       | tremolo 14 70 bandpass 500 1q fade q .03 .45 .2
