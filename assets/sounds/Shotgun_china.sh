# Both barrels, a hair apart, the second cracking a little under the first.
shotgun thump=88 body=450 length=560 tail=1300
burst 60 0 76 white highpass 1800 lowpass 7000 lowpass 7000
burst 60 2 480 pink highpass 100 lowpass 2400
ping 60 -2 420 sine 150/14
saturate 4
finish 1150 -13
