# Dry wooden click: a small wood block, struck once and damped at once.
loudness -27
master   highpass 250

block   at 0   peak 0    drum 76 100          | fade l 0 .1 .09
tap     at 0   peak -12  synth .01 whitenoise | bandpass 3000 1q
