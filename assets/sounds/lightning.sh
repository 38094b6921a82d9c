# A forked strike and its thunder.
burst 0 0 130 white highpass 1500
burst 55 -2 110 white highpass 900
burst 125 0 420 pink highpass 250
crackle 0 -3 450 5000 fade t 0 -0 0.4
ping 125 -4 600 sine 130/20
noise 110 -4 1050 pink highpass 70 lowpass 520 tremolo 8 55 fade t 0.04 -0 0.9
saturate 11
room 70 -7
finish 1200 -15
