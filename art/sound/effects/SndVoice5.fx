# Warrior arrives: a hearty, chesty "hah!".
loudness -21
master   highpass 90 pad 0 .1 reverb 18 50 35

word    at 0   peak 0    say en+m3 32 150 Hah!                   | overdrive 8 0 gain -9 equalizer 250 1q 4
chest   at 0   peak -14  synth .2 brownnoise                     | lowpass 700 fade q .01 .2 .15
