# The old champion's order, an anvil clang at 0.75 s as the iron lands, and a
# long metallic ring.
loudness -20
master   highpass 80 pad 0 .3 reverb 40 50 70

order   at .1           peak -2   say en-gb-x-rp+m6 10 150 Hold fast!  | pitch -300 overdrive 6 0 gain -7
anvil   at .75          peak 0    synth 1.7 sine 987 sine 2349 sine 3821 sine 5380 | fade l 0 1.7 1.68
strike  at .75          peak -2   drum 53 127                  | fade l 0 1 .9
weight  at .75          peak -4   drum 36 120                  | lowpass 600
shimmer at .8           peak -12  synth 1.6 sine 1975 sine 1981 | tremolo 5 60 fade l 0 1.6 1.5
