# The wave: surf surges in by 0.2 s, roars across the field to about 2.4 s and drains.
loudness -20
master   highpass 35 pad 0 .3 reverb 45 50 80

surge   at 0            peak -2   synth .4 pinknoise           | lowpass 3000 fade t .2 .4 .2
roar    at .1           peak 0    synth 2.4 brownnoise         | lowpass 900 tremolo .8 30 fade t .15 2.4 .3
spray   at .15          peak -6   synth 2.3 pinknoise          | bandpass 3500 .7q tremolo 1.3 40 fade t .2 2.3 .4
drain   at 2.3          peak -8   synth .6 pinknoise           | lowpass 1500 fade t .05 .6 .55
bubble  at 2.35,2.47,2.6,2.71  peak -12  synth .05 sine 420:900 | fade l 0 .05 .04
