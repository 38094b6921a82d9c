# A soft, short pop.
ping 0 0 75 sine 480/1500 fade t 0.002
ping 0 -8 50 sine 260/160
burst 0 -20 12 white bandpass 3000 1q
finish 110 -25
