# Villager arrives: an eager "yes?" that rises at its end.
# A compressor evens the word out, so that it is as loud as the others without higher peaks.
loudness -21
master   compand .002,.05 -70,-70,-30,-30,-10,-20 0 -90 .002 highpass 150 equalizer 3000 1q 3 pad 0 .1 reverb 15 50 30

word    at 0   peak 0    say en+m1 60 190 Yes?                   | bend .1,250,.5
