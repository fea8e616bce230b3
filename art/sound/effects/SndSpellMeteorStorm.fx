# Meteors: whistling falls, blasts from 0.42 s and the biggest at 0.9 s as the
# damage lands, then the fires burn out. Played at 1.5, so it peaks lower.
loudness -20
master   highpass 35 pad 0 .3 reverb 45 60 90

whistle at 0,.12,.24,.36  peak -10 synth .4 sine 2400:500      | fade q .3 .4 .03
fall    at 0,.12,.24,.36  peak -11 synth .42 pinknoise         | bandpass 1700 1.5q fade q .35 .42 .03
blast   at .42,.55,.68,.78  peak -4  gm 127 45 .5              | overdrive 8 0 gain -8 fade l 0 .5 .45
thump   at .42,.55,.68,.78  peak -6  synth .35 sine 130:38     | fade l 0 .35 .33
big     at .9           peak 0    gm 127 38 .8                 | lowpass 3000 fade l 0 .9 .85
bigboom at .9           peak -1   synth .8 sine 80:26          | fade l 0 .8 .78
burn    at .95          peak -10  synth .95 brownnoise         | lowpass 700 tremolo 7 40 fade l 0 .95 .8
