# An arc: mains buzz, sparks and three zaps.
tone 0 -4 950 square 120 highpass 500 lowpass 6000 tremolo 23 85 fade t 0 -0 0.5
crackle 0 0 950 2500 fade t 0 -0 0.4
ping 0 0 200 sawtooth 4200/120
ping 230 -2 180 sawtooth 5200/200
ping 520 -3 260 sawtooth 3400/90
saturate 8
room 35 -10
finish 1000 -17
