# Swords rain down: blades whistle as they fall, clang into the ground from
# 0.38 s and strike hardest at 0.62 s, when the damage lands.
loudness -20
master   highpass 90 pad 0 .2 reverb 35 50 60

whistle at 0,.06,.13    peak -15  synth .38 sine 3400:1100     | fade q .1 .38 .03
air     at 0            peak -17  synth .4 pinknoise           | bandpass 2600 1q fade q .3 .4 .03
clang   at .38,.44,.5,.56 peak -9 synth .25 sine 1730 sine 2611 sine 3947 sine 5413 | fade l 0 .25 .24
hit     at .38,.44,.5,.56 peak -7 drum 37 110                  | highpass 500
strike  at .62          peak 0    synth .55 sine 1210 sine 1795 sine 2630 sine 3950 sine 6110 | fade l 0 .55 .54
crash   at .62          peak -2   drum 49 127                  | fade l 0 .58 .45
thud    at .62          peak -3   drum 36 127                  | lowpass 500
