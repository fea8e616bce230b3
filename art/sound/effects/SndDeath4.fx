# A unit falls: a high yelp, quick and thin.
loudness -21
master   highpass 250 equalizer 3200 1q 4 pad 0 .1 reverb 18 50 30

yelp    at 0     peak 0    say en+m4 99 260 Yip!              | pitch 300 fade l 0 .35 .15
squeak  at 0     peak -12  synth .14 sine 1300:2000           | fade q .01 .14 .08
