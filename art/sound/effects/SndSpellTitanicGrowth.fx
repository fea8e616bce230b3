# A flash at 0.25 s, a tone that swells and deepens to 0.9 s as the soldier
# grows, and the giant's roar.
loudness -20
master   highpass 40 pad 0 .3 reverb 40 50 70

flash   at .25          peak -4   synth .3 whitenoise          | highpass 4000 fade l 0 .3 .28
chime   at .25          peak -5   gm 98 84 .3                  | fade l 0 .6 .5
grow    at .25          peak -2   synth .7 sawtooth 320:70 sawtooth 480:105 | lowpass 1800 fade t .6 .7 .05
roar    at .9           peak 0    say en+croak 0 90 Raaawr     | pitch -1100 overdrive 12 0 gain -10 fade q .05 1.4 .5
rumble  at .9           peak -5   synth 1.4 brownnoise         | lowpass 300 fade q .05 1.4 .6
