# Villager arrives: a reluctant mumble, "meh... okay", low and muffled.
# A compressor evens the word out, so that it is as loud as the others without higher peaks.
loudness -21
master   compand .002,.05 -70,-70,-30,-30,-10,-20 0 -90 .002 highpass 120 lowpass 1800 pad 0 .1 reverb 15 50 30

word    at 0   peak 0    say en+m1 28 150 meh okay               | tempo 1.3 tremolo 6 25
