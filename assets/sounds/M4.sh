# A carbine: a bright punch and the twang of its spring.
rifle crack=3000 snap=2 thump=185 body=1800 length=170
ping 35 -15 200 triangle 1250/950 tremolo 55 70
finish 320 -17
