# Three deep coughs.
cough 0 0 380 125 560
cough 450 -2 300 118 530
cough 860 -3 520 105 490
saturate 5
room 15 -10
finish 1500 -17
