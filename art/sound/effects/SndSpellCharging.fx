# A power spell charges: magic gathers and rises to a peak at 1.5 s under the cut-in.
loudness -22
master   highpass 60 pad 0 .2 reverb 40 50 70

rise    at 0     peak 0    synth 1.55 sine 180:1400 sine 270:2100 | tremolo 9 30 fade t 1.45 1.55 .08
air     at 0     peak -6   synth 1.55 pinknoise               | bandpass 2500 .8q fade t 1.45 1.55 .08
choir   at .2    peak -5   gm 91 62,69,74 1.3                 | fade t 1.1 1.55 .1
flare   at 1.5   peak -3   drum 55 110                        | highpass 2000 fade l 0 .3 .28
