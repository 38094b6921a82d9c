# A revolver whose frame rings, and the cylinder turning on.
revolver
bell 5 -15 800 1870
clack 380 -22 3200
finish 850 -14
