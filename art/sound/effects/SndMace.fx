# Warrior's swing: a whoosh that lands as a thud on armour at 0.25 s.
loudness -23
master   highpass 50 pad 0 .1 reverb 18 50 35

whoosh  at 0     peak -9   synth .27 pinknoise | bandpass 650 .9q fade q .2 .27 .05
thud    at .25   peak 0    drum 36 120         | lowpass 900
plate   at .25   peak -7   synth .15 brownnoise | bandpass 1400 2q fade l 0 .15 .14
clank   at .255  peak -12  gm 14 57 .08 90     | highpass 600 fade l 0 .2 .18
