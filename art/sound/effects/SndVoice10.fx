# Villager arrives: a reluctant mumble, "meh... okay", low and muffled.
loudness -21
master   highpass 120 lowpass 1800 pad 0 .1 reverb 15 50 30

word    at 0   peak 0    say en+m1 28 150 meh okay               | tempo 1.3 tremolo 6 25
