# A suppressed submachine gun: a spit of gas and the bolt cycling.
submachine_gun snap=-16 thump=230 body=800 length=75 tail=110 drive=3
burst 0 -5 110 white bandpass 3400 1.2q
clack 44 -6 2900
finish 180 -21
