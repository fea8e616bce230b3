# The call to arms: a snare roll, then a trumpet call from 0.63 s to 1.6 s,
# as the villagers appear.
loudness -20
master   highpass 80 pad 0 .2 reverb 40 50 70

roll    at 0,.04,.08,.12,.16,.2,.24,.28,.32,.36,.4,.44,.48,.52,.56  peak -15 drum 38 90 | fade l 0 .04 .01
swell   at 0            peak -12  drum 38 60                   | fade t .5 .6 .02
timpani at .63          peak -2   gm 47 38 .5                  | fade l 0 .8 .6
call1   at .63          peak -1   gm 56 67 .12 120             | fade l 0 .16 .04
call2   at .78          peak -1   gm 56 72 .12 120             | fade l 0 .16 .04
call3   at .93          peak -1   gm 56 76 .12 120             | fade l 0 .16 .04
call4   at 1.08         peak 0    gm 56 79 .45 127             | fade l 0 .52 .08
call5   at 1.55         peak -3   gm 56 84 .05 110             | fade l 0 .3 .25
horns   at 1.08         peak -6   gm 61 60,64,67 .5 100        | fade l 0 .62 .15
