# Archer arrives: a bright, open "ho!".
loudness -21
master   highpass 160 equalizer 2800 1q 5 pad 0 .1 reverb 20 50 35

word    at 0   peak 0    say en+m5 82 190 Ho!                    | bend .05,-150,.5
