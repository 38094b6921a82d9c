# A plasma cannon: a tearing zap over a deep blast.
ping 0 0 330 sawtooth 2600/40 lowpass 6000
ping 0 -4 420 square 640/30 lowpass 2500 tremolo 48 70
ping 0 -4 480 sine 170/20
burst 0 -1 260 pink highpass 200
saturate 11
crackle 30 -14 380 3000 fade t 0 -0 0.35
room 50 -8
finish 600 -15
