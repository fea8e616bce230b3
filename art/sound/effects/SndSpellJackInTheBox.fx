# The jester's box: a music-box crank, the spring's boing at 0.75 s, a giggle,
# and the puff that takes it away.
loudness -20
master   highpass 80 pad 0 .2 reverb 30 50 50

tune1   at 0            peak -4   gm 10 84 .12                 | fade l 0 .2 .1
tune2   at .15          peak -4   gm 10 88 .12                 | fade l 0 .2 .1
tune3   at .3           peak -4   gm 10 91 .12                 | fade l 0 .2 .1
tune4   at .45          peak -4   gm 10 89 .12                 | fade l 0 .2 .1
tune5   at .6           peak -4   gm 10 93 .15                 | fade l 0 .3 .2
crank   at 0,.1,.2,.3,.4,.5,.6  peak -9  drum 75 80            | highpass 1500 fade l 0 .05 .04
boing   at .75          peak 0    vibrato .6 11 .18 sine 170:460 | fade l 0 .6 .55
pop     at .75          peak -4   drum 37 110
giggle  at 1.05         peak -2   say en+f4 95 230 hee hee hee | pitch 300 fade q .02 .8 .2
puff    at 2.7          peak -3   synth .3 pinknoise           | lowpass 2000 fade q .02 .3 .25
