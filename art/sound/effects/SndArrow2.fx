# A crossbow or turret shot: a sharp, dry snap with a short thrum.
loudness -26
master   highpass 200 pad 0 .05 reverb 10 50 25

snap    at 0     peak 0    drum 75 127                           | highpass 800 fade l 0 .06 .05
latch   at 0     peak -4   synth .015 whitenoise                 | bandpass 3800 1.5q
thrum   at .005  peak -7   synth .14 pluck 330                   | lowpass 3500 fade l 0 .14 .12
hiss    at .03   peak -12  synth .18 pinknoise                   | bandpass 5200 2q fade h .01 .18 .15
