# Warrior arrives: a deep, firm "sir!".
loudness -21
master   highpass 80 equalizer 200 1q 3 pad 0 .1 reverb 15 50 30

word    at 0   peak 0    say en-gb-x-rp+m6 4 150 Sir!            | pitch -250 overdrive 4 0 gain -5
