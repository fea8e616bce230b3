# The seal closes on magic: a hum winds down and down, and glass shatters at 1.33 s.
loudness -20
master   highpass 80 pad 0 .3 reverb 40 50 70

hum     at 0            peak -7   synth 1.35 sine 660:180 sine 990:270 | tremolo 12 40 fade t .2 1.35 .15
buzz    at 0            peak -15  synth 1.35 sawtooth 330:90   | lowpass 1500 fade t .2 1.35 .15
glass   at 1.33         peak 0    synth .08 whitenoise         | highpass 3000 fade l 0 .08 .07
shatter at 1.33         peak -3   drum 49 127                  | highpass 1500 fade l 0 .5 .45
shard1  at 1.38,1.5,1.66  peak -8 synth .12 sine 4300 sine 6350 | fade l 0 .12 .12
shard2  at 1.44,1.58,1.75 peak -9 synth .1 sine 5120 sine 7720 | fade l 0 .1 .1
