# The messenger dashes past: wingbeats, and a rush of wind passing at 0.75 s.
loudness -20
master   highpass 80 pad 0 .2 reverb 25 50 50

wings   at 0,.16,.32,.47,.6  peak -3  synth .12 brownnoise     | bandpass 500 1q fade q .03 .12 .08
feather at 0,.16,.32,.47,.6  peak -10 synth .1 pinknoise       | bandpass 3000 1q fade q .02 .1 .07
rush    at .2           peak 0    synth 1.2 pinknoise          | bandpass 1600 .7q flanger 0 4 60 70 .8 fade t .55 1.2 .6
whistle at .35          peak -10  synth .8 sine 1900:700       | fade t .4 .8 .4
