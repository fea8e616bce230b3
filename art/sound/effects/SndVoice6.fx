# Archer arrives: a calm two-note "mm-hm", hummed with the mouth shut.
loudness -21
master   highpass 120 lowpass 2200 pad 0 .1 reverb 20 50 30

low     at 0    peak -2  gm 53 57 .16 90                         | fade q .03 .2 .06
high    at .2   peak 0   gm 53 62 .24 100                        | fade q .03 .3 .12
