# A snake's strike: a snap, a long hiss and a slithering growl.
ping 0 -2 130 sawtooth 1900/120 lowpass 5000
whoosh 0 -1 950 4200/6800 1500 fade q 0.09 -0 0.6
tone 0 -6 900 sawtooth 170/70 equalizer 600 2q 9 lowpass 1400 tremolo 15 80 fade t 0.05 -0 0.55
room 40 -10
finish 1000 -17
