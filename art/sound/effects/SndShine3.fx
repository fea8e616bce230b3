# A flame aura, or the titan: a warm swell of power, rising and glowing.
loudness -21
master   highpass 60 pad 0 .2 reverb 35 50 60

swell   at 0     peak 0    gm 61 50,57,62,66 .75 100          | fade t .55 .85 .3 lowpass 3500
rush    at 0     peak -5   gm 119 60 .9                       | lowpass 5000 fade l 0 .9 .25
glow    at 0     peak -8   synth .85 sawtooth 110-165 sawtooth 165-247 | lowpass 900 fade t .6 .85 .25
