# The blade snaps out, flares, and settles to the pitch of its hum.
burst 0 -2 70 white highpass 1500
ping 0 -3 160 sine 260/40
whoosh 0 -4 450 700/4200 900 fade t 0.03 -0 0.36
tone 0 -1 200 sawtooth 55/230 lowpass 3200 fade t 0.02 -0 0.05
tone 150 -1 400 sawtooth 230/92 lowpass 2400 fade t 0.05 -0 0.25
hum 250 -3 450 fade t 0.22
saturate 4
finish 700 -17
