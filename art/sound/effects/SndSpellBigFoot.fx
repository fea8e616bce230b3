# The giant's foot: three whooshes, each into a huge stomp at 0.7, 1.4 and 2.08 s.
loudness -20
master   highpass 30 pad 0 .3 reverb 40 50 70

whoosh  at .35,1.05,1.73  peak -6  synth .35 pinknoise        | lowpass 1200 fade t .32 .35 .02
stomp   at .7,1.4,2.08    peak 0   drum 35 127                | lowpass 250
boom    at .7,1.4,2.08    peak -1  synth .4 sine 58:28        | fade l 0 .4 .38
dust    at .7,1.4,2.08    peak -7  synth .4 brownnoise        | lowpass 600 fade l 0 .4 .38
