# A belt-fed machine gun: a heavy thud and rattling links.
machine_gun
rattle 2100
finish 310 -16
