# Villager arrives: an eager "yes?" that rises at its end.
loudness -21
master   highpass 150 equalizer 3000 1q 3 pad 0 .1 reverb 15 50 30

word    at 0   peak 0    say en+m1 60 190 Yes?                   | bend .1,250,.5
