# A unit falls: a short cry that drops away.
loudness -21
master   highpass 130 equalizer 2400 1q 5 pad 0 .15 reverb 22 50 40

cry     at 0     peak 0    say en+m3 70 120 Aagh              | tempo .8 bend 0,-700,.5 trim .046 overdrive 6 0 gain -7 fade q .02 .55 .2
