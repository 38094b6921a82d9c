# The hum swoops down as the blade is sucked back in.
hum 0 -3 140 fade t 0 -0 0.12
tone 0 0 450 sawtooth 210/34 lowpass 2200 fade t 0.03 -0 0.25
whoosh 0 -4 420 3800/350 600 fade t 0.04 -0 0.25
ping 370 -10 90 sine 220/60 fade t 0.003
saturate 4
finish 500 -18
