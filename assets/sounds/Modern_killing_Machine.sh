# A rotary machine gun: two barrels to a beat, over the whine of the motor.
machine_gun thump=120 body=700 length=140 drive=18
burst 50 0 110 pink highpass 150 lowpass 2600
ping 50 -4 110 sine 190/30
tone 0 -19 170 sawtooth 880 lowpass 4000 fade t 0.02 -0 0.08
rattle 2500
finish 260 -17
