# Ice cracks, lower and slower, and shards tinkle down after it.
loudness -21
master   highpass 150 pad 0 .15 reverb 25 40 45

crack   at 0     peak 0    synth .09 brownnoise               | bandpass 1100 1.5q fade l 0 .09 .08
split   at 0,.03 peak -4   drum 37 110                        | highpass 600 speed .8
creak   at .04   peak -8   vibrato .12 40 .2 sawtooth 520-430 | bandpass 1300 2q fade q .01 .12 .06
shard1  at .14   peak -8   drum 81 80                         | speed 1.3 fade l 0 .2 .19
shard2  at .21   peak -10  gm 112 96 .1 90                    | fade l 0 .2 .19
shard3  at .28   peak -11  drum 81 70                         | speed 1.6 fade l 0 .15 .14
