# A rider arrives: the horse whinnies, a nasal squeal shaking as it falls, then snorts.
loudness -21
master   highpass 200 pad 0 .2 reverb 25 50 40

squeal  at 0    peak 0    vibrato .75 11 .12 sawtooth 1150-620   | bandpass 1700 .8q equalizer 3000 1q 6 fade q .06 .75 .3
under   at 0    peak -8   vibrato .75 11 .12 square 575-310      | lowpass 1500 fade q .06 .75 .3
breath  at 0    peak -14  synth .8 pinknoise                     | bandpass 3500 1q fade q .1 .8 .4
snort   at .78  peak -6   synth .2 brownnoise                    | tremolo 45 80 bandpass 600 1q fade q .01 .2 .12
