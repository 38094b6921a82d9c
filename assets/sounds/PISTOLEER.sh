# A service pistol: one short, sharp crack.
pistol
finish 450 -16
