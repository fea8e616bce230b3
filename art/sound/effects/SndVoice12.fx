# Crossbow man arrives: a clipped "hup", barely a breath long.
# A compressor evens the word out, so that it is as loud as the others without higher peaks.
loudness -21
master   compand .002,.05 -70,-70,-30,-30,-10,-20 0 -90 .002 highpass 130 equalizer 1500 1q 3 pad 0 .1 reverb 12 50 25

word    at 0   peak 0    say en+m7 30 300 Hup!                   | fade l 0 .22 .05
puff    at 0   peak -16  synth .08 pinknoise                     | bandpass 1200 1q fade q .005 .08 .06
