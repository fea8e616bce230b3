# Loot taken: a soft two-note blip, rounded so that it never tires.
loudness -27
master   highpass 300 lowpass 6000

low     at 0     peak -2   synth .06 sine 988                    | fade l .003 .06 .05
high    at .045  peak 0    synth .1 sine 1480                    | fade l .003 .1 .09
bell    at .045  peak -12  synth .1 sine 2960                    | fade l 0 .08 .08
