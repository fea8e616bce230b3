# The black hole: a deep, whirling suction that thins out from 4.2 s.
loudness -20
master   highpass 30 phaser .8 .7 4 .5 .35 -t pad 0 .3 reverb 45 50 80

core    at 0            peak 0    synth 5.4 sine 48 sine 51.5  | fade t .5 5.4 1.2 tremolo 2.2 30
whirl   at 0            peak -4   synth 5.4 brownnoise         | lowpass 500 tremolo 3.1 70 fade t .8 5.4 1.3
suck    at .3           peak -2   synth 5 pinknoise            | bandpass 1200 .8q flanger 2 5 50 70 .6 fade t 1 5 1.1
fall    at 0            peak -7   synth 5.4 sine 900:140       | tremolo 5 60 fade t 1 5.4 1.3
