# The blizzard rises and thickens until the icy snap at 2 s, then the air clears.
loudness -20
master   highpass 100 pad 0 .3 reverb 45 40 80

wind    at 0            peak -8   synth 2 pinknoise            | bandpass 1500 .8q tremolo .7 40 fade t 1.8 2 .02
howl    at .3           peak -13  vibrato 1.7 .8 .02 sine 700:1400 | fade t 1.2 1.7 .02
gust    at 2            peak -9   synth .6 pinknoise           | bandpass 2000 1q fade l 0 .6 .55
snap    at 2            peak 0    synth .05 whitenoise         | highpass 2500 fade l 0 .05 .04
crack   at 2            peak -3   drum 37 127                  | highpass 800
frost   at 2.03,2.09,2.17,2.28  peak -8  synth .09 sine 5300 sine 7900 | fade l 0 .09 .09
