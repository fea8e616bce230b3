# Gaia wakes: the earth groans, five ever louder root cracks from 1.42 s,
# 0.17 s apart, and the crash at 2.25 s.
loudness -20
master   highpass 30 pad 0 .3 reverb 40 50 70

groan   at 0            peak -4   vibrato 2.3 2 .03 sawtooth 52-40 | lowpass 400 fade t 1 2.3 .2
earth   at 0            peak -6   synth 2.3 brownnoise         | lowpass 200 tremolo 3 50 fade t .8 2.3 .2
root1   at 1.42         peak -12  drum 37 100                  | speed .7 lowpass 2500
root2   at 1.59         peak -9   drum 37 110                  | speed .7 lowpass 2500
root3   at 1.76         peak -7   drum 37 120                  | speed .7 lowpass 2500
root4   at 1.93         peak -5   drum 37 127                  | speed .7 lowpass 2500
root5   at 2.1          peak -3   drum 37 127                  | speed .65 lowpass 2500
splint  at 1.42,1.59,1.76,1.93,2.1  peak -8  synth .06 brownnoise | bandpass 1300 1q fade l 0 .06 .05
crash   at 2.25         peak 0    gm 127 40 .5                 | lowpass 2500 fade l 0 .75 .7
boom    at 2.25         peak -2   synth .6 sine 60:30          | fade l 0 .6 .58
