# A golem arrives: a grinding rumble, stone scraping on stone.
loudness -21
master   highpass 30 pad 0 .2 reverb 30 50 50

rumble  at 0    peak 0    synth 1 brownnoise                     | lowpass 250 tremolo 6 60 fade q .1 1 .3
scrape  at 0    peak -5   synth 1 pinknoise                      | tremolo 17 90 bandpass 1300 1.5q flanger 0 2 40 70 1 fade q .15 1 .35
deep    at 0    peak -9   synth 1 sine 42-36                     | fade q .2 1 .3
