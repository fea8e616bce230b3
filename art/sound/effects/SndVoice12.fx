# Crossbow man arrives: a clipped "hup", barely a breath long.
loudness -21
master   highpass 130 equalizer 1500 1q 3 pad 0 .1 reverb 12 50 25

word    at 0   peak 0    say en+m7 30 300 Hup!                   | fade l 0 .22 .05
puff    at 0   peak -16  synth .08 pinknoise                     | bandpass 1200 1q fade q .005 .08 .06
