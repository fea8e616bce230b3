# A unit falls: a low, long groan that trembles as it sinks.
loudness -21
master   highpass 80 lowpass 3500 pad 0 .15 reverb 25 50 40

groan   at 0     peak 0    say en+m6 0 90 Ohhh                | pitch -400 tremolo 7 35 fade q .05 .7 .3
throat  at 0     peak -12  vibrato .65 6 .04 sawtooth 96-80   | lowpass 600 fade q .08 .65 .3
