# A ballista arrives: the wheels creak round and a ratchet clicks as it is wound.
loudness -21
master   highpass 120 pad 0 .15 reverb 20 50 40

creak   at 0,.36       peak -3   vibrato .32 23 .25 sawtooth 330-270 | bandpass 950 2q fade q .05 .32 .12
rumble  at 0           peak -9   synth .8 brownnoise                 | lowpass 300 tremolo 5 40 fade q .05 .8 .2
ratchet at .44,.5,.56,.62,.68,.74 peak 0  drum 75 100               | highpass 1200 fade l 0 .05 .04
pawl    at .44,.56,.68 peak -6   synth .02 whitenoise                | bandpass 2600 2q
