# Warrior arrives: a short war cry, "yah!", pushed hard.
loudness -21
master   highpass 100 equalizer 2000 1q 4 pad 0 .1 reverb 22 50 40

cry     at 0   peak 0    say en+m3 50 210 Yah!                   | bend .04,200,.1 overdrive 12 0 gain -10
rasp    at 0   peak -16  synth .3 pinknoise                      | bandpass 2500 1q fade q .02 .3 .2
