# A speed aura: a quick rising sparkle.
loudness -21
master   highpass 500 pad 0 .3 reverb 40 40 60

sweep   at 0     peak -6   synth .45 sine 900:5200            | tremolo 28 70 fade q .05 .45 .1
note1   at 0     peak -3   gm 9 84 .15                        | fade l 0 .5 .45
note2   at .07   peak -3   gm 9 88 .15                        | fade l 0 .5 .45
note3   at .14   peak -2   gm 9 91 .15                        | fade l 0 .5 .45
note4   at .21   peak 0    gm 9 96 .2                         | fade l 0 .55 .5
glitter at .2    peak -14  synth .4 whitenoise                | highpass 7000 tremolo 40 90 fade q .02 .4 .35
