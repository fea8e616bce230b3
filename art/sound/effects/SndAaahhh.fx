# A unit climbs out of its grave, or a bird is clicked: a comic wail that wobbles and droops.
loudness -22
master   highpass 140 equalizer 2000 1q 4 pad 0 .2 reverb 30 50 50

wail    at 0     peak 0    say en+m1 75 80 Waaaah             | tempo .75 tremolo 6 45 bend .1,350,.2 .35,-900,.45 trim .046 fade q .03 1 .3
swanee  at .05   peak -14  vibrato .9 6 .06 sine 900-450      | fade q .1 .9 .3
