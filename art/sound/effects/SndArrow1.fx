# A bow shot: the string twangs and the arrow hisses away.
loudness -26
master   highpass 150 pad 0 .05 reverb 12 50 30

twang   at 0     peak 0    synth .22 pluck 196                   | lowpass 2500 fade l 0 .22 .18
hiss    at .02   peak -8   synth .25 pinknoise                   | bandpass 4200 2q fade h .02 .25 .2
