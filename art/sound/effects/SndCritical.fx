# A double-damage hit: a hard, bright crack over a punch of weight.
loudness -22
master   highpass 80 pad 0 .1 reverb 18 50 35

crack   at 0     peak 0    synth .025 whitenoise                 | highpass 1800 fade l 0 .025 .02
whip    at 0     peak -4   drum 39 127                           | highpass 900
stab    at 0     peak -5   gm 55 72 .12 120                      | fade l 0 .25 .2
ping    at 0     peak -8   synth .2 sine 2400 sine 3610          | fade l 0 .2 .19
weight  at 0     peak -3   drum 36 127                           | lowpass 400
