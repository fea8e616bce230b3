# The armour draws in power: war drums gather faster and faster, and flame
# roars up at 1.42 s.
loudness -20
master   highpass 40 pad 0 .3 reverb 40 50 70

drum    at 0,.36,.66,.9,1.08,1.2,1.3,1.37  peak -3  gm 116 45 .2 | fade l 0 .3 .25
bass    at 0,.66,1.08,1.3  peak -6  drum 35 110                  | lowpass 300
rise    at .5           peak -8   gm 119 60 .92                  | fade t .1 .92 .02
flame   at 1.42         peak 0    synth .75 brownnoise pinknoise | lowpass 2200 tremolo 9 30 fade l 0 .75 .55
crackle at 1.5,1.56,1.63,1.71,1.78,1.9,2 peak -10 synth .01 whitenoise | highpass 2000
whump   at 1.42         peak -2   synth .3 sine 90:40          | fade l 0 .3 .28
