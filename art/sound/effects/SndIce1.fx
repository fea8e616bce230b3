# An ice block shatters: a bright crack and a spray of glassy bits.
loudness -21
master   highpass 300 pad 0 .15 reverb 25 40 40

crack   at 0     peak 0    synth .04 whitenoise               | highpass 2500 fade l 0 .04 .035
body    at 0     peak -5   synth .12 pinknoise                | bandpass 3500 1q fade l 0 .12 .1
bit1    at .03   peak -6   synth .08 sine 4200 sine 6130      | fade l 0 .08 .08
bit2    at .07   peak -8   synth .07 sine 5270 sine 7910      | fade l 0 .07 .07
bit3    at .11   peak -9   synth .09 sine 3650 sine 8420      | fade l 0 .09 .09
bit4    at .16   peak -11  synth .06 sine 6840 sine 9310      | fade l 0 .06 .06
bit5    at .22   peak -13  synth .07 sine 4730 sine 7050      | fade l 0 .07 .07
