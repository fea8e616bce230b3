# An elephant arrives: a brassy trumpet that swoops up and sags, with breath behind it.
loudness -21
master   highpass 90 pad 0 .3 reverb 35 50 70

trunk   at 0    peak 0    gm 56 69,70 1.1                        | bend 0,700,.22 .45,-500,.5 tremolo 31 55 overdrive 22 0 gain -12 equalizer 1400 1q 6 lowpass 5500 fade t .04 1.15 .35
body    at 0    peak -9   gm 57 57 1.1                           | bend 0,700,.22 .45,-500,.5 overdrive 15 0 gain -10 fade t .04 1.15 .35
breath  at 0    peak -17  synth 1.1 pinknoise                    | bandpass 1800 1q tremolo 31 70 fade t .1 1.1 .4
