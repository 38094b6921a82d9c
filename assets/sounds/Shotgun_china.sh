# Both barrels, a hair apart.
shotgun thump=88 body=450 length=560 tail=1300
burst 60 2 480 pink highpass 100 lowpass 2400
ping 60 -2 420 sine 150/14
saturate 4
finish 1150 -13
