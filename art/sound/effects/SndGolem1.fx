# A golem arrives: a low stony groan, a slow moan of rock under grinding grit.
loudness -21
master   highpass 35 lowpass 3000 pad 0 .2 reverb 40 50 60

groan   at 0    peak 0    vibrato 1 5 .05 sawtooth 78-56         | lowpass 500 overdrive 10 0 gain -10 fade q .15 1 .4
grit    at .05  peak -8   synth .9 brownnoise                    | tremolo 9 70 bandpass 900 1q fade q .2 .9 .4
knock   at .1   peak -10  drum 41 90                             | lowpass 400
