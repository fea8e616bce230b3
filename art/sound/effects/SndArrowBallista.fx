# A ballista shot: a heavy rope thrums and a long bolt whooshes off.
loudness -24
master   highpass 60 pad 0 .1 reverb 20 50 40

thrum   at 0     peak 0    synth .35 pluck 65                    | lowpass 1200 tremolo 24 50 fade l 0 .35 .3
rope    at 0     peak -6   vibrato .25 24 .08 sawtooth 98-80     | lowpass 900 fade l 0 .25 .22
whoosh  at .04   peak -7   synth .42 pinknoise                   | bandpass 900 1q fade q .08 .42 .3
clack   at 0     peak -5   drum 76 110                           | lowpass 3000
