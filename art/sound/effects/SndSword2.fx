# A villager's jab: a light, short swish and a small clink of iron.
loudness -25
master   highpass 400 pad 0 .08 reverb 15 50 30

swish   at 0     peak -8   synth .14 pinknoise                   | bandpass 3200 2q fade q .1 .14 .03
clink   at .13   peak 0    drum 80 100                           | speed 1.2 fade l 0 .18 .17
tick    at .13   peak -6   synth .1 sine 3150 sine 4870 sine 6930 | fade l 0 .1 .1
