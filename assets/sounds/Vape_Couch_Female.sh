# Three light coughs.
cough 0 0 330 245 780
cough 410 -2 270 232 750
cough 830 -3 500 215 700
saturate 3
room 15 -10
finish 1450 -17
