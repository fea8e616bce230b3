# A villager's jab: a duller clank, iron knocking on wood and hide.
loudness -25
master   highpass 150 lowpass 6000 pad 0 .08 reverb 15 50 30

swish   at 0     peak -10  synth .13 pinknoise                   | bandpass 1400 1.5q fade q .09 .13 .03
clank   at .12   peak 0    synth .16 sine 420 sine 1130 sine 1870 | fade l 0 .16 .15
knock   at .12   peak -3   drum 37 110                           | lowpass 2500
dust    at .12   peak -10  synth .06 brownnoise                  | bandpass 900 1q fade l 0 .06 .05
