# Armageddon: a rumble and a descending roar as the meteor bears down, a brief
# hush, and the vast blast at 3 s.
loudness -20
master   highpass 30 pad 0 .3 reverb 50 50 90

rumble  at 0            peak -6   synth 2.75 brownnoise        | lowpass 180 tremolo 4 40 fade t .3 2.75 .15
roar    at .5           peak -4   synth 2.25 pinknoise sine 1300:160 | lowpass 2400 fade t 1.8 2.25 .15
shake   at .33,.67,1,1.33,1.67  peak -8  drum 35 100           | lowpass 250
blast   at 3            peak 0    gm 127 36 .6                 | lowpass 2000 fade l 0 1.3 1.25
boom    at 3            peak -1   synth 1.3 sine 55:24         | fade l 0 1.3 1.25
debris  at 3            peak -4   synth 1.45 brownnoise        | lowpass 800 fade l 0 1.45 1.4
crash   at 3            peak -4   drum 49 127                  | fade l 0 1.2 1.1
