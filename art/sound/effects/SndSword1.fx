# A rider's slash: a long swish that rings on steel at 0.25 s.
loudness -25
master   highpass 300 pad 0 .1 reverb 20 50 40

swish   at 0     peak -10  synth .26 pinknoise                   | bandpass 2200 1.5q fade q .2 .26 .04
edge    at .25   peak -2   synth .04 whitenoise                  | highpass 2000 fade l 0 .04 .04
ring    at .25   peak -4   synth .3 sine 1730 sine 2611 sine 2629 sine 3947 sine 5413 | fade l 0 .3 .29
bell    at .25   peak -5   drum 53 100                           | speed 1.25 highpass 900 fade l 0 .15 .14
