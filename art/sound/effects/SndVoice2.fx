# Crossbow man arrives: a low, curt "right", clipped short.
# A compressor evens the word out, so that it is as loud as the others without higher peaks.
loudness -21
master   compand .002,.05 -70,-70,-30,-30,-10,-20 0 -90 .002 highpass 100 equalizer 900 1q 3 pad 0 .1 reverb 12 50 30

word    at 0   peak 0    say en+m2 8 175 Right.                  | pitch -200 fade l 0 .4 .12
