# Archer arrives: a light, quick "aye".
loudness -21
master   highpass 160 equalizer 3200 1q 4 pad 0 .1 reverb 18 50 30

word    at 0   peak 0    say en-gb+m4 72 240 Aye!                | fade l 0 .35 .1
