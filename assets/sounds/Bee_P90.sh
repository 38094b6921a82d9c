# A submachine gun with a bee in it.
submachine_gun
ping 0 -5 240 sawtooth 290/190 highpass 500 lowpass 5000 tremolo 70 60
finish 240 -18
