# An alarm: three harsh, rising blasts over a boom.
ping 0 0 700 sine 150/25
for at in 0 270 540; do
    tone $at -2 240 sawtooth 370/560 lowpass 3200 fade t 0.004 -0 0.07
    tone $at -6 240 square 523/792 lowpass 3200 fade t 0.004 -0 0.07
done
saturate 7
room 50 -8
finish 1050 -17
