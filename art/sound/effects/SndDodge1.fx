# A miss: the blade cuts only air, a breathy swish that rises.
loudness -26
master   highpass 300 pad 0 .05 reverb 12 50 30

air     at 0     peak 0    synth .24 pinknoise                   | bandpass 1400 1.3q bend 0,900,.16 trim .046 fade q .03 .13 .07
whistle at 0     peak -14  synth .17 sine 700:1900               | fade q .06 .17 .07
