# A long, airy draw over a crackling coil.
burst 0 -12 25 white bandpass 2400 2q
noise 0 -2 2200 pink highpass 700 equalizer 1700 2q 7 lowpass 7500 fade q 0.25 -0 0.3
whoosh 0 -7 2200 1500/2900 260 fade q 0.6 -0 0.25
crackle 40 8 2100 700 fade t 0.1 -0 0.3
crackle 40 -10 2100 6000 fade t 0.3 -0 0.3
finish 2200 -23
