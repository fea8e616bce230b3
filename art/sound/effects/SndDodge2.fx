# A miss: two quick flutters of cloth, falling away.
loudness -26
master   highpass 250 pad 0 .05 reverb 12 50 30

flutter at 0     peak 0    synth .24 pinknoise                   | bandpass 2200 1q tremolo 42 90 bend 0,-800,.16 trim .046 fade q .01 .14 .08
drop    at .02   peak -10  synth .15 sine 1600:650               | fade q .02 .15 .1
