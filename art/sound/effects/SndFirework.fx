# A firework bursts: an instant pop and a crackle of sparks.
loudness -29
master   highpass 100 pad 0 .1 reverb 30 50 60

pop     at 0     peak 0    drum 39 127                        | lowpass 2500
thump   at 0     peak -3   synth .08 sine 110-45              | fade l 0 .08 .07
crackle at .07,.095,.13,.15,.19,.23,.26,.3,.34  peak -8  synth .007 whitenoise | highpass 2500
