# An iron aura, or villagers called: a metallic shimmer that hangs and beats.
loudness -21
master   highpass 250 phaser .8 .74 3 .4 .6 -t pad 0 .2 reverb 40 50 60

bell    at 0     peak 0    gm 14 79 .5                        | fade l 0 .85 .7
metal   at 0     peak -5   synth .85 sine 1210 sine 1838 sine 2713 sine 3970 | tremolo 11 40 fade q .01 .85 .7
shimmer at .05   peak -12  synth .7 whitenoise                | bandpass 6500 2q tremolo 17 70 fade q .15 .7 .4
