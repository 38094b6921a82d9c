# The magazine drops out, a new one is slapped in, and the slide is racked.
clack 0 -5 3000
slide 25 -13 150 1700
clack 175 -13 1300
slide 340 -12 95 1400
clack 430 0 1500
ping 430 -2 110 sine 240/80
rack 630 0 2700
saturate 5
room 25 -10
finish 1050 -19
