# The dead rise: the earth thuds at 0.33, 0.67 and 0.92 s, then they moan.
loudness -20
master   highpass 40 pad 0 .3 reverb 40 50 70

thud    at .33,.67,.92  peak 0    drum 35 127                  | lowpass 300
soil    at .33,.67,.92  peak -6   synth .2 brownnoise          | lowpass 900 fade l 0 .2 .18
moan1   at 1            peak -3   say en+m6 0 80 Ooohhh        | pitch -500 tremolo 5 40 fade q .1 .9 .4
moan2   at 1.15         peak -5   say en+m2 20 80 Uuuhhh       | pitch -300 tremolo 4 40 fade q .1 .75 .4
fog     at .2           peak -14  synth 1.7 pinknoise          | lowpass 1200 fade q .5 1.7 .5
