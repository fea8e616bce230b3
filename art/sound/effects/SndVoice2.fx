# Crossbow man arrives: a low, curt "right", clipped short.
loudness -21
master   highpass 100 equalizer 900 1q 3 pad 0 .1 reverb 12 50 30

word    at 0   peak 0    say en+m2 8 175 Right.                  | pitch -200 fade l 0 .4 .12
