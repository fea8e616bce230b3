# The win: a crowd cheers, many voices high and low, drawn out, over clapping hands.
loudness -20
master   highpass 120 chorus .7 .9 55 .4 .25 2 -t pad 0 .2 reverb 50 50 90

clap    at 0     peak -6   gm 126 60 1.8                      | fade t .1 1.9 .6
cheer1  at 0     peak 0    say en+m3 40 130 Yaaay!            | tempo .6 fade q .02 1.3 .5
cheer2  at .06   peak -1   say en+m1 65 140 Hooray!           | tempo .7 fade q .02 1.3 .5
cheer3  at .13   peak -2   say en+f2 80 150 Yaaay!            | tempo .6 fade q .02 1.3 .5
cheer4  at .22   peak -2   say en+m6 20 130 Hurrah!           | tempo .7 fade q .02 1.3 .5
cheer5  at .45   peak -4   say en+f4 90 170 Woo!              | tempo .6 fade q .02 1 .4
cheer6  at .7    peak -4   say en+m4 55 150 Yay!              | tempo .6 fade q .02 1 .4
cheer7  at .95   peak -5   say en+m2 35 140 Hooray!           | tempo .7 fade q .02 1 .4
