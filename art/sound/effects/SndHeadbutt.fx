# An elephant's butt: a wet snort, then a deep body thump at 0.45 s.
loudness -24
master   highpass 35 pad 0 .1 reverb 25 50 45

snort   at 0     peak -5   synth .22 pinknoise                   | tremolo 38 85 bandpass 700 1q fade q .02 .22 .12
thump   at .45   peak 0    drum 36 127                           | lowpass 300
boom    at .45   peak -3   synth .2 sine 62-34                   | fade l 0 .2 .18
hide    at .45   peak -8   synth .08 brownnoise                  | bandpass 700 1q fade l 0 .08 .07
