# A unit falls: a winded grunt, the breath knocked out, and the body down.
loudness -21
master   highpass 90 pad 0 .1 reverb 18 50 30

grunt   at 0     peak 0    say en+m2 20 170 Oof!              | pitch -300 overdrive 5 0 gain -6 fade l 0 .3 .12
breath  at .18   peak -9   synth .25 pinknoise                | lowpass 1600 fade q .02 .25 .2
fall    at .3    peak -8   drum 41 80                         | lowpass 300
